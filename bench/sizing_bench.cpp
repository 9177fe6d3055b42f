// Cost of a CALCULAR and of a drag of the bar, through a view that does
// nothing but honour the nesting rules.
#include <benchmark/benchmark.h>

#include "zoltera/housing_sizing.h"

namespace {

using namespace zoltera;

struct NestingView : SizingView {
    HousingSizing* model = nullptr;
    int bar = 0;
    void warn(std::string_view) override {}
    void show_text(TextBox box, std::string_view text) override {
        if (box == TextBox::txtnv && text != count) {
            count = std::string(text);
            model->validate_count_text(text, *this);
        }
    }
    void show_choice(ComboBox, std::string_view) override {}
    void show_position(int position) override {
        if (position == bar) return;
        bar = position;
        model->position = static_cast<std::int16_t>(position);
        model->step_volume(position, PowerUnit::kW, *this);
    }
    void enable_bar(bool) override {}
    std::string count;
};

void BM_HousingCalculate(benchmark::State& state) {
    HousingSizing model;
    NestingView view;
    view.model = &model;
    HousingInputs inputs;
    inputs.count_text = "100";
    for (auto _ : state) {
        view.show_position(0);
        model.calculate(inputs, view);
        benchmark::DoNotOptimize(model.power);
    }
}
BENCHMARK(BM_HousingCalculate);

void BM_HousingDragAcrossTheSeries(benchmark::State& state) {
    HousingSizing model;
    NestingView view;
    view.model = &model;
    HousingInputs inputs;
    inputs.count_text = "100";
    model.calculate(inputs, view);
    for (auto _ : state) {
        for (int p = 0; p <= 20; ++p) view.show_position(p);
        benchmark::DoNotOptimize(model.power);
    }
}
BENCHMARK(BM_HousingDragAcrossTheSeries);

}  // namespace
