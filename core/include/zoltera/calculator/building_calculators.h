// The calculators of the three buildings, each over its own model: what
// CALCULAR reads from its screen, which check a count box runs, and its
// REINICIAR.
#pragma once

#include <memory>

#include "zoltera/calculator/calculator.h"
#include "zoltera/sizing/hotel_sizing.h"
#include "zoltera/sizing/housing_sizing.h"
#include "zoltera/sizing/sports_centre_sizing.h"

namespace zoltera {

template <class Model>
class BuildingCalculator : public Calculator {
public:
    const Model& sizing() const { return model_; }

protected:
    using Calculator::Calculator;
    BuildingCalculator(const BuildingCalculator& other, CalculatorDisplay& display)
        : Calculator(other, display), model_(other.model_) {}

    SizingModel& sizing_model() final { return model_; }
    const SizingModel& sizing_model() const final { return model_; }

    Model model_;
};

class HousingCalculator final : public BuildingCalculator<HousingSizing> {
public:
    explicit HousingCalculator(CalculatorDisplay& display)
        : BuildingCalculator(BuildingKind::housing, display) {}
    HousingCalculator(const HousingCalculator& other, CalculatorDisplay& display)
        : BuildingCalculator(other, display) {}
    std::unique_ptr<Calculator> clone(CalculatorDisplay& display) const override;

    // What CALCULAR hands to the model.
    HousingInputs inputs() const;

private:
    void run_calculation() override;
    void run_check(TextBox box, std::string_view text) override;
    void run_restart() override;
    std::span<const ComboBox> restart_defaults() const override;
    TextBox restart_focus() const override { return TextBox::txtnv; }
};

class HotelCalculator final : public BuildingCalculator<HotelSizing> {
public:
    explicit HotelCalculator(CalculatorDisplay& display)
        : BuildingCalculator(BuildingKind::hotel, display) {}
    HotelCalculator(const HotelCalculator& other, CalculatorDisplay& display)
        : BuildingCalculator(other, display) {}
    std::unique_ptr<Calculator> clone(CalculatorDisplay& display) const override;

    HotelInputs inputs() const;

private:
    void run_calculation() override;
    void run_check(TextBox box, std::string_view text) override;
    void run_restart() override;
    std::span<const ComboBox> restart_defaults() const override;
    TextBox restart_focus() const override { return room_box(RoomType::double_bath); }
};

class SportsCentreCalculator final : public BuildingCalculator<SportsCentreSizing> {
public:
    explicit SportsCentreCalculator(CalculatorDisplay& display)
        : BuildingCalculator(BuildingKind::sports_centre, display) {}
    SportsCentreCalculator(const SportsCentreCalculator& other, CalculatorDisplay& display)
        : BuildingCalculator(other, display) {}
    std::unique_ptr<Calculator> clone(CalculatorDisplay& display) const override;

    SportsCentreInputs inputs() const;

private:
    void run_calculation() override;
    void run_check(TextBox box, std::string_view text) override;
    void run_restart() override;
    std::span<const ComboBox> restart_defaults() const override;
    TextBox restart_focus() const override { return TextBox::txtnd; }
};

}  // namespace zoltera
