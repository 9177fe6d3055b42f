// What one user action costs in a sizing model, for each building, through
// a view that only reproduces the screens' nesting rules (sizing_view.h):
// no widget is drawn, so each figure is the model's own share of the action.
//
//   FirstCalculate     CALCULAR on a screen just opened (the bar at 0): the
//                      calculation and the one step nested in it as the bar
//                      moves to the volume proposed.
//   RepeatedCalculate  CALCULAR again with the same data: the bar is already
//                      there, no step runs.
//   AcceptedStep       one click on an arrow of the bar to a volume that is
//                      accepted (up and down by turns).
//   RefusedStep        one click down to a volume under the minimum: the
//                      warning, and the nested step that puts the bar back.
//   Drag               a drag of the bar across the accepted volumes: one
//                      change, raised on release (up and down by turns).
//   UnitChange         a choice in the unit list, kcal/h and kW by turns.
//
// Counters, per iteration: `warnings` (warnings shown) and `steps`
// (step_volume runs, nested ones included). A run whose counts differ from
// what the action should do stops with an error instead of a figure.
//
//   cmake --build build --target sizing_bench && build/bench/sizing_bench
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "zoltera/sizing/hotel_sizing.h"
#include "zoltera/sizing/housing_sizing.h"
#include "zoltera/sizing/sports_centre_sizing.h"

namespace {

using namespace zoltera;

// Holds what the screen would hold and runs what a change would run: a
// changed text box its check (N1), a moved bar its step (N2).
class NestingView : public SportsCentreView {
public:
    std::function<void(TextBox, std::string_view)> on_text_changed;
    std::function<void(int)> on_bar_moved;
    int bar = 0;
    std::int64_t warnings = 0;

    void warn(std::string_view) override { ++warnings; }
    void show_text(TextBox box, std::string_view text) override {
        std::string& held = texts_[static_cast<std::size_t>(box)];
        if (held == text) return;
        held.assign(text);
        on_text_changed(box, text);
    }
    void show_choice(ComboBox, std::string_view) override {}
    void show_position(int position) override { move_bar(position); }
    void enable_bar(bool) override {}
    void show_notice(std::span<const std::string_view>) override {}
    void hide_notice() override {}

    // A screen just opened: empty boxes, the bar at 0.
    void clear() {
        for (std::string& text : texts_) text.clear();
        bar = 0;
    }
    // What the user typed before: its check has already run.
    void hold(TextBox box, std::string_view text) { texts_[static_cast<std::size_t>(box)] = text; }
    void move_bar(int position) {
        if (position == bar) return;
        bar = position;
        on_bar_moved(position);
    }

private:
    std::array<std::string, static_cast<std::size_t>(TextBox::txtp) + 1> texts_;
};

// Where a building's worked case puts the bar after CALCULAR, and the
// lowest and highest positions a step from there accepts.
struct Stops {
    int proposed, lowest, highest;
};

// 100 dwellings: 1500 litres; 1000 to 15000 litres accepted.
struct Housing {
    using Model = HousingSizing;
    static constexpr Stops stops{5, 4, 20};
    HousingInputs inputs{.count_text = "100", .temperatures = {}};

    void type_counts(NestingView& view) const { view.hold(TextBox::txtnv, inputs.count_text); }
    void calculate(Model& model, NestingView& view) const { model.calculate(inputs, view); }
    static void check(Model& model, TextBox, std::string_view text, NestingView& view) {
        model.validate_count_text(text, view);
    }
};

// 40 double and 10 single rooms with bath, five stars: 2500 litres; 1000 to
// 15000 litres accepted.
struct Hotel {
    using Model = HotelSizing;
    static constexpr Stops stops{7, 4, 20};
    HotelInputs inputs{.room_texts = {"40", "10", "", ""}, .temperatures = {}};

    void type_counts(NestingView& view) const {
        for (const RoomType room : ROOM_TYPES) {
            view.hold(room_box(room), inputs.room_texts[static_cast<std::size_t>(room)]);
        }
    }
    void calculate(Model& model, NestingView& view) const { model.calculate(inputs, view); }
    static void check(Model& model, TextBox box, std::string_view text, NestingView& view) {
        for (const RoomType room : ROOM_TYPES) {
            if (box == room_box(room)) model.validate_room_text(room, text, view);
        }
    }
};

// 12 showers, 60 persons an hour: 750 litres; 500 to 4000 litres accepted.
struct SportsCentre {
    using Model = SportsCentreSizing;
    static constexpr Stops stops{3, 2, 8};
    SportsCentreInputs inputs{.showers_text = "12", .persons_text = "60", .temperatures = {}};

    void type_counts(NestingView& view) const {
        view.hold(TextBox::txtnd, inputs.showers_text);
        view.hold(TextBox::txtmdh, inputs.persons_text);
    }
    void calculate(Model& model, NestingView& view) const { model.calculate(inputs, view); }
    static void check(Model& model, TextBox box, std::string_view text, NestingView& view) {
        if (box == TextBox::txtnd || box == TextBox::txtmdh)
            model.validate_count_text(box, text, view);
    }
};

// A building's model behind the nesting view, wired as its screen wires it.
template <class Building>
class Screen {
public:
    typename Building::Model model;
    NestingView view;
    PowerUnit unit = PowerUnit::kW;  // what cboun shows
    std::int64_t steps = 0;

    Screen() {
        view.on_text_changed = [this](TextBox box, std::string_view text) {
            Building::check(model, box, text, view);
        };
        view.on_bar_moved = [this](int position) {
            ++steps;
            model.bar_changed(position, unit, view);
        };
        open();
    }

    // The screen as first opened, with the counts typed in.
    void open() {
        model = {};
        view.clear();
        unit = PowerUnit::kW;
        building_.type_counts(view);
    }
    void calculate() { building_.calculate(model, view); }
    void move_bar(int position) { view.move_bar(position); }
    void choose_unit(PowerUnit chosen) {
        unit = chosen;
        model.set_power_unit(chosen, view);
    }
    void consume() const {
        benchmark::DoNotOptimize(std::as_const(model.volume()));
        benchmark::DoNotOptimize(std::as_const(model.power()));
    }

    // Counting starts here, after the setting up.
    void start_counting() {
        view.warnings = 0;
        steps = 0;
    }
    // Reports the counters and stops with an error unless each iteration
    // showed `warnings` warnings and ran `steps` steps, and a result stands.
    void report(benchmark::State& state, int warnings, int steps_expected) const {
        const auto per_iteration = benchmark::Counter::kAvgIterations;
        state.counters["warnings"] = benchmark::Counter(double(view.warnings), per_iteration);
        state.counters["steps"] = benchmark::Counter(double(steps), per_iteration);
        const std::int64_t n = state.iterations();
        if (view.warnings != warnings * n || steps != steps_expected * n) {
            state.SkipWithError("the action did not show the warnings or run the steps it should");
        } else if (!(model.volume() > 0 && model.power() > 0)) {
            state.SkipWithError("no result stands after the action");
        }
    }

private:
    Building building_;
};

template <class Building>
void FirstCalculate(benchmark::State& state) {
    Screen<Building> screen;
    screen.start_counting();
    for (auto _ : state) {
        screen.open();
        screen.calculate();
        screen.consume();
    }
    screen.report(state, 0, 1);
}

template <class Building>
void RepeatedCalculate(benchmark::State& state) {
    Screen<Building> screen;
    screen.calculate();
    screen.start_counting();
    for (auto _ : state) {
        screen.calculate();
        screen.consume();
    }
    screen.report(state, 0, 0);
}

// Moves the bar to `first` and `second` by turns, one change per iteration.
template <class Building>
void alternate(benchmark::State& state, Screen<Building>& screen, int first, int second) {
    int to = first;
    for (auto _ : state) {
        to = to == first ? second : first;
        screen.move_bar(to);
        screen.consume();
    }
}

template <class Building>
void AcceptedStep(benchmark::State& state) {
    constexpr Stops stops = Building::stops;
    Screen<Building> screen;
    screen.calculate();
    screen.start_counting();
    alternate(state, screen, stops.proposed, stops.proposed + 1);
    screen.report(state, 0, 1);
}

template <class Building>
void RefusedStep(benchmark::State& state) {
    constexpr Stops stops = Building::stops;
    Screen<Building> screen;
    screen.calculate();
    screen.move_bar(stops.lowest);
    screen.start_counting();
    for (auto _ : state) {
        screen.move_bar(stops.lowest - 1);  // refused: the bar goes back to `lowest`
        screen.consume();
    }
    screen.report(state, 1, 2);
}

template <class Building>
void Drag(benchmark::State& state) {
    constexpr Stops stops = Building::stops;
    Screen<Building> screen;
    screen.calculate();
    screen.move_bar(stops.lowest);
    screen.start_counting();
    alternate(state, screen, stops.lowest, stops.highest);
    screen.report(state, 0, 1);
}

template <class Building>
void UnitChange(benchmark::State& state) {
    Screen<Building> screen;
    screen.calculate();
    screen.start_counting();
    PowerUnit unit = PowerUnit::kW;
    for (auto _ : state) {
        unit = unit == PowerUnit::kW ? PowerUnit::kcal_per_h : PowerUnit::kW;
        screen.choose_unit(unit);
        screen.consume();
    }
    screen.report(state, 0, 0);
}

#define ZOLTERA_FOR_EVERY_BUILDING(action) \
    BENCHMARK_TEMPLATE(action, Housing);   \
    BENCHMARK_TEMPLATE(action, Hotel);     \
    BENCHMARK_TEMPLATE(action, SportsCentre)

ZOLTERA_FOR_EVERY_BUILDING(FirstCalculate);
ZOLTERA_FOR_EVERY_BUILDING(RepeatedCalculate);
ZOLTERA_FOR_EVERY_BUILDING(AcceptedStep);
ZOLTERA_FOR_EVERY_BUILDING(RefusedStep);
ZOLTERA_FOR_EVERY_BUILDING(Drag);
ZOLTERA_FOR_EVERY_BUILDING(UnitChange);

}  // namespace
