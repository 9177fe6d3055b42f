// A calculator screen opened from the menu with its report's dialogs
// scripted: the save dialog answers `save_to` (empty: cancelled), the print
// dialog sends the print to the PDF `print_to` (empty: cancelled) as its
// "Imprimir a archivo (PDF)" does, and the
// date is fixed. Each case is a worked calculation with what its report
// must say.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <ostream>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "screens/calculator_frame.h"
#include "screens/hotel_screen.h"
#include "screens/housing_screen.h"
#include "report/report_actions.h"
#include "scripted_message_boxes.h"
#include "widgets/selection_combo.h"
#include "shell/shell.h"
#include "screens/sports_centre_screen.h"
#include "user_actions.h"
#include "widget_lookup.h"

namespace zoltera::ui::test_support {

inline const QDate REPORT_DATE(2025, 3, 14);

// A line of the report: a label and the value beside it.
struct LabelledValue {
    const char* label;
    const char* value;
};

// A row of the table of tanks; a null power is not checked.
struct TankExpected {
    const char* litres;
    const char* kw;
    const char* kcal;
    const char* verdict;  // a part of the verdict's text
};

struct ReportCase {
    const char* name;
    ScreenId screen;
    std::vector<std::pair<const char*, const char*>> typed;   // count box, text
    std::vector<std::pair<const char*, const char*>> chosen;  // combo, item
    const char* file_name;                                    // proposed
    const char* litres;
    const char* kw;
    const char* kcal;
    const char* reheat;
    std::vector<LabelledValue> lines;  // inputs and figures
    std::vector<TankExpected> tanks;
    bool legionella_note;  // storage below 60 ºC where the decree applies
    const char* report_kw;  // the chosen power as the report writes it
};

inline void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

// What the screen and its model show of a result.
struct ShownResult {
    QString volume, power, unit_box;
    int bar;
    bool bar_enabled;
    double model_volume, model_power;
    int model_position;
    std::optional<PowerUnit> model_unit;
    bool operator==(const ShownResult&) const = default;
};

inline void PrintTo(const ShownResult& r, std::ostream* out) {
    *out << "{" << r.volume.toStdString() << ", " << r.power.toStdString() << " "
         << r.unit_box.toStdString() << ", bar " << r.bar << (r.bar_enabled ? " on" : " off")
         << "; model " << r.model_volume << " l, " << r.model_power << " " << (r.model_unit ? unit_text(*r.model_unit) : "(ninguna)")
         << ", at " << r.model_position << "}";
}

class ReportScreenTest : public ::testing::Test {
protected:
    void open(ScreenId id) {
        shell.start();
        shell.open_calculator(id);
        screen = dynamic_cast<CalculatorFrame*>(shell.screen(id));
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
        actions = screen->findChild<ReportActions*>(QStringLiteral("report_actions"));
        ASSERT_NE(actions, nullptr);
        actions->set_dialogs({[this](QWidget*, const QString& proposed) {
                                  proposals << proposed;
                                  return save_to;
                              },
                              [this](QWidget*, QPrinter& printer) {
                                  ++printer_setups;
                                  print_proposals << printer.outputFileName();
                                  if (print_to.isEmpty()) return false;
                                  printer.setOutputFormat(QPrinter::PdfFormat);
                                  printer.setOutputFileName(print_to);
                                  return true;
                              },
                              [] { return REPORT_DATE; },
                              {}});
        ASSERT_TRUE(folder.isValid());
    }

    // Enters the case's inputs as a user does and presses CALCULAR.
    void calculate(const ReportCase& c) {
        for (const auto& [name, item] : c.chosen)
            choose_from_list(child<SelectionCombo>(screen, name), item);
        for (const auto& [name, text] : c.typed) type_into(child<QLineEdit>(screen, name), text);
        press("Command1");
    }

    void press(const char* button) { click(child<QWidget>(screen, button)); }

    // A key as the user presses it, to the control that has the focus.
    void keys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : screen, key, modifiers);
    }
    void print_keys() { keys(Qt::Key_P, Qt::ControlModifier); }
    void export_keys() { keys(Qt::Key_E, Qt::ControlModifier); }
    void copy_keys() { keys(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); }

    const SizingModel& model() const {
        if (auto* s = dynamic_cast<HousingScreen*>(screen)) return s->sizing();
        if (auto* s = dynamic_cast<HotelScreen*>(screen)) return s->sizing();
        return dynamic_cast<SportsCentreScreen*>(screen)->sizing();
    }

    ShownResult shown() const {
        const SizingModel& m = model();
        return {child<QLineEdit>(screen, "txtva")->text(),
                child<QLineEdit>(screen, "txtp")->text(),
                child<SelectionCombo>(screen, "cboun")->currentText(),
                child<QScrollBar>(screen, "hscvas")->value(),
                child<QScrollBar>(screen, "hscvas")->isEnabled(),
                m.volume(),
                m.power(),
                m.position(),
                m.current_unit()};
    }

    QString in_folder(const QString& name) const { return folder.filePath(name); }

    ScriptedMessageBoxes boxes;
    Shell shell{boxes};
    CalculatorFrame* screen = nullptr;
    ReportActions* actions = nullptr;
    QStringList proposals;  // what each save dialog proposed
    QString save_to;
    int printer_setups = 0;
    QStringList print_proposals;  // the file each print dialog proposed
    QString print_to;
    QTemporaryDir folder;
};

// clang-format off
inline const std::vector<ReportCase> REPORT_CASES = {
    {"housing_20_dwellings", ScreenId::viviendas, {{"txtnv", "20"}}, {},
     "informe-viviendas-2025-03-14.pdf", "750", "47", "40503", "0 h 56 min",
     {{"Número de viviendas", "20"}, {"Bañeras por vivienda", "1"}, {"Litros por bañera", "150 l"},
      {"Habitaciones por vivienda", "Por defecto"}, {"Temperatura del agua de red", "10 ºC"},
      {"Temperatura de acumulación", "60 ºC"}, {"Mínimo recomendado", "180,0 l"},
      {"Máximo recomendado", "3000,0 l"},
      {"Coeficiente de simultaneidad del caudal punta", "0,3672"},
      {"Coeficiente de simultaneidad del volumen", "0,1565"}, {"Factor de ocupación", "1,0"},
      {"Caudal punta", "1468,7 l/h"}, {"Volumen de acumulación necesario", "720,1 l"},
      {"Duración de la punta", "1,80 h"}},
     {{"200", "60,8", "52267", "Admitido"}, {"300", "58,3", "50128", "Admitido"},
      {"750", "47,1", "40503", "Elegido"}, {"1000", "40,9", nullptr, "Admitido"},
      {"3000", "64,0", nullptr, "Admitido"}, {"4000", nullptr, nullptr, "sobre el máximo"},
      {"6000", "127,9", nullptr, "sobre el máximo"}, {"15000", nullptr, nullptr, "sobre el máximo"}},
     false, "47,1"},
    {"housing_storage_at_58", ScreenId::viviendas, {{"txtnv", "20"}},
     {{"Combo5", "1"}, {"Combo6", "0"}, {"Combo4", "180"}, {"cbohab", "6"},
      {"Combo1", "12"}, {"Combo2", "50"}, {"Combo3", "58"}},
     "informe-viviendas-2025-03-14.pdf", "2000", "107", "91919", "1 h 00 min",
     {{"Duchas por vivienda", "0"}, {"Litros por bañera", "180 l"}, {"Habitaciones por vivienda", "6"},
      {"Temperatura del agua de red", "12 ºC"}, {"Temperatura de utilización", "50 ºC"},
      {"Temperatura de acumulación", "58 ºC"}, {"Factor de ocupación", "2,0"},
      {"Coeficiente de simultaneidad del caudal punta", "0,4597"},
      {"Coeficiente de simultaneidad del volumen", "0,2276"}, {"Volumen de acumulación necesario", "1884,3 l"}},
     {{"2000", "106,9", "91919", "Elegido"}},
     // A block used only as dwellings is outside the decree's scope.
     false, "106,9"},
    {"hotel_four_stars", ScreenId::hoteles, {{"txtnhd", "40"}, {"txtnhi", "10"}}, {{"cboes", "4"}},
     "informe-hoteles-2025-03-14.pdf", "2000", "132", "113299", "0 h 53 min",
     {{"Habitaciones dobles con bañera", "40"}, {"Habitaciones individuales con bañera", "10"},
      {"Estrellas", "4"}, {"Habitaciones", "50"}, {"Habitaciones por persona", "0,5556"},
      {"Curva de simultaneidad aplicada (nº)", "1"}, {"Coeficiente de simultaneidad del caudal punta", "0,7886"},
      {"Coeficiente de simultaneidad del volumen", "0,3046"}, {"Consumo de todos los usos", "5000,0 l"},
      {"Caudal punta", "3942,8 l/h"}, {"Volumen de acumulación necesario", "1751,5 l"}},
     {{"200", nullptr, nullptr, "bajo el mínimo"}, {"750", nullptr, nullptr, "bajo el mínimo"},
      {"1000", "154,1", "132549", "Admitido"}, {"1500", "142,9", "122924", "Admitido"},
      {"2000", "131,7", "113299", "Elegido"}, {"4000", "87,0", "74799", "Admitido"},
      {"5000", "106,6", "91667", "Admitido"}, {"15000", "319,8", "275000", "Admitido"}},
     false, "131,7"},
    // The longest first page: a hotel's inputs and figures and the note.
    {"hotel_storage_at_57", ScreenId::hoteles, {{"txtnhd", "40"}, {"txtnhi", "10"}}, {{"cboes", "4"}, {"Combo3", "57"}},
     "informe-hoteles-2025-03-14.pdf", "2000", "132", "113299", "0 h 50 min",
     {{"Temperatura de acumulación", "57 ºC"}, {"Habitaciones por persona", "0,5556"}},
     {{"750", nullptr, nullptr, "bajo el mínimo"}, {"1000", "154,1", "132549", "Admitido"},
      {"15000", "300,6", "258500", "Admitido"}},
     true, "131,7"},
    {"sports_centre_12_showers", ScreenId::polideportivo, {{"txtnd", "12"}, {"txtmdh", "60"}}, {},
     "informe-polideportivo-2025-03-14.pdf", "750", "153", "131381", "0 h 17 min",
     {{"Número de duchas", "12"}, {"Afluencia máxima", "60 personas/h"}, {"Consumo por ducha", "12 l/min"},
      {"Duración del período punta", "4 h"}, {"Modo de afluencia", "Distribuida en 1 hora"},
      {"Consumo del período punta", "14400,0 l"}, {"Volumen de acumulación necesario", "720,0 l"},
      {"Mínimo recomendado", "360,0 l"}, {"Máximo recomendado", "3600,0 l"}},
     {{"200", nullptr, nullptr, "bajo el mínimo"}, {"300", nullptr, nullptr, "bajo el mínimo"},
      {"500", "155,6", "133788", "Admitido"}, {"750", "152,8", "131381", "Elegido"},
      {"1000", "150,0", "128975", "Admitido"}, {"3000", "127,6", nullptr, "Admitido"},
      {"4000", nullptr, nullptr, "sobre el máximo"}, {"6000", "191,9", nullptr, "sobre el máximo"},
      {"7000", "223,8", nullptr, "sobre el máximo"}},
     false, "152,8"},
};
// clang-format on

inline const ReportCase& report_case(std::string_view name) {
    for (const ReportCase& c : REPORT_CASES) {
        if (c.name == name) return c;
    }
    throw std::runtime_error("no report case " + std::string(name));
}

inline std::string case_name(const ::testing::TestParamInfo<ReportCase>& info) {
    return info.param.name;
}

}  // namespace zoltera::ui::test_support
