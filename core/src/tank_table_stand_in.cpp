// Stand-in for the tank table until the core's own version is merged: each
// tank priced and judged on a copy of the model, through a view that shows
// nothing. Replaced by the core's implementation.
#include <type_traits>

#include "zoltera/hotel_sizing.h"
#include "zoltera/housing_sizing.h"
#include "zoltera/sports_centre_sizing.h"
#include "zoltera/tank_table.h"

namespace zoltera {

namespace {

class SilentView : public SportsCentreView {
public:
    void warn(std::string_view) override {}
    void show_text(TextBox, std::string_view) override {}
    void show_choice(ComboBox, std::string_view) override {}
    void show_position(int) override {}
    void enable_bar(bool) override {}
    void show_notice(std::span<const std::string_view>) override {}
    void hide_notice() override {}
};

StepOutcome verdict_of(StepOutcome outcome) { return outcome; }
StepOutcome verdict_of(std::optional<StepOutcome> outcome) { return outcome.value_or(StepOutcome::accepted); }

}  // namespace

bool SizingModel::has_result() const { return volume > 0; }

std::optional<TankTable> SizingModel::tank_table() const {
    if (!has_result()) return std::nullopt;
    auto build = [this](const auto& model) {
        using Model = std::decay_t<decltype(model)>;
        TankTable table;
        SilentView view;
        for (int p = 0; p < VOLUME_POSITIONS; ++p) {
            TankRow& row = table[static_cast<std::size_t>(p)];
            row.position = p;
            row.litres = STANDARD_VOLUMES_LITRES[static_cast<std::size_t>(p)];
            row.chosen = p == position;
            Model priced = model;
            priced.volume = row.litres;
            row.power_kcal_per_h = static_cast<SizingModel&>(priced).recompute_power_kcal_per_h();
            if (!row.chosen) {
                Model moved = model;
                moved.position = static_cast<std::int16_t>(p);
                row.verdict = verdict_of(moved.step_volume(p, PowerUnit::kcal_per_h, view));
            }
        }
        return table;
    };
    if (const auto* housing = dynamic_cast<const HousingSizing*>(this)) return build(*housing);
    if (const auto* hotel = dynamic_cast<const HotelSizing*>(this)) return build(*hotel);
    if (const auto* sports = dynamic_cast<const SportsCentreSizing*>(this)) return build(*sports);
    return std::nullopt;
}

}  // namespace zoltera
