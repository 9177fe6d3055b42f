// The page's calculators for the script: a Calculator per building, whose
// controls are the page's elements, reached through a script object with
// one method per operation of PageControls.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

#include "page_calculator.h"
#include "page_checks.h"
#include "page_files.h"

using emscripten::val;

namespace zoltera::web {

namespace {

// Declared ahead so checks() can build its sources array; it is defined after the class.
val strings(const std::vector<std::string>& list);

// Each PageControls operation calls the script page's method of the same meaning in camelCase.
// Names and values are passed as given, and any result comes back converted to the C++ return
// type, so every read asks the page again.
class ScriptControls : public PageControls {
public:
    explicit ScriptControls(val page) : page_(std::move(page)) {}

    void warn(const std::string& message) override { page_.call<void>("warn", message); }
    std::string text(const std::string& name) override {
        return page_.call<std::string>("text", name);
    }
    void set_text(const std::string& name, const std::string& text) override {
        page_.call<void>("setText", name, text);
    }
    int chosen_index(const std::string& name) override {
        return page_.call<int>("chosenIndex", name);
    }
    void choose_index(const std::string& name, int index) override {
        page_.call<void>("chooseIndex", name, index);
    }
    int bar() override { return page_.call<int>("bar"); }
    void set_bar(int position) override { page_.call<void>("setBar", position); }
    void enable_bar(bool enabled) override { page_.call<void>("enableBar", enabled); }
    bool bar_enabled() override { return page_.call<bool>("barEnabled"); }
    void show_notice(const std::vector<std::string>& lines) override {
        val list = val::array();
        // The lines are pushed in order into one script array, because showNotice takes a single
        // array.
        for (const std::string& line : lines) list.call<void>("push", line);
        page_.call<void>("showNotice", list);
    }
    void hide_notice() override { page_.call<void>("hideNotice"); }
    void focus(const std::string& name) override { page_.call<void>("focus", name); }

private:
    val page_;
};

// A calculator with its controls, as the script holds it.
class ScriptCalculator {
public:
    // calculator_ keeps a reference to controls_, which is why controls_ is declared and built
    // first. A key that page_screen() does not know throws, so no Calculator is made for it.
    ScriptCalculator(const std::string& key, val page) : controls_(std::move(page)) {
        const PageScreen* screen = page_screen(key);
        if (screen == nullptr) throw std::invalid_argument("no calculator " + key);
        calculator_ = std::make_unique<PageCalculator>(screen->building, controls_);
    }
    void calculate() { calculator_->calculate(); }
    void restart() { calculator_->restart(); }
    void count_changed(const std::string& name, const std::string& text) {
        calculator_->count_changed(name, text);
    }
    void bar_changed(int position) { calculator_->bar_changed(position); }
    void unit_chosen(int index) { calculator_->unit_chosen(index); }
    void input_focused(const std::string& name) { calculator_->input_focused(name); }
    bool has_result() const { return calculator_->has_result(); }
    // The shown calculation as a file: {name, text}, or null when nothing
    // is shown.
    val saved_file(const std::string& date) const {
        const std::string text = calculator_->saved_file_text(date);
        // An empty text means nothing is shown. The name and the text are both derived from the
        // same date.
        if (text.empty()) return val::null();
        val file = val::object();
        file.set("name", calculator_->proposed_file_name(date));
        file.set("text", text);
        return file;
    }
    // Makes again the calculation of a file that read_calculation() took.
    void open_file(const std::string& file_name, const std::string& bytes) {
        // The file is read again here. A file that fails to read, or that holds another building's
        // calculation, is dropped without a warning from this method.
        const PageFileReading reading = read_page_file(file_name, bytes);
        if (reading.calculation && reading.building == calculator_->screen().building)
            calculator_->replay(*reading.calculation, file_name);
    }
    // The checks of the shown calculation; a negative input takes its default.
    val checks(int bedrooms, int hotel_category, int persons_per_day) const {
        PageCheckInputs inputs;
        // The script passes a negative number for the default. Zero is kept, being a real value
        // (hotel row 0, or no persons a day). For example, checks(-1, 2, 0) leaves bedrooms unset;
        // check_options() then clamps the rest.
        if (bedrooms >= 0) inputs.bedrooms_per_dwelling = bedrooms;
        if (hotel_category >= 0) inputs.hotel_category = hotel_category;
        if (persons_per_day >= 0) inputs.persons_per_day = persons_per_day;
        // With no shown record, page_checks() fills only the title, summary and input fields;
        // hasResult stays false and both arrays come out empty.
        const PageChecks c = page_checks(calculator_->screen().building, calculator_->shown_record(), inputs);
        val out = val::object();
        out.set("title", c.title);
        out.set("summary", c.summary);
        out.set("hasResult", c.has_result);
        out.set("inputLabel", c.input_label);
        out.set("inputValue", c.input_value);
        out.set("inputMin", c.input_min);
        out.set("inputMax", c.input_max);
        out.set("inputDefault", c.input_default);
        // A figure's text is its value; a verdict's, its sentence.
        const auto rows = [](const std::vector<ShownCheck>& checks, const char* text_key) {
            val list = val::array();
            for (const ShownCheck& check : checks) {
                val row = val::object();
                row.set("label", check.label);
                row.set(text_key, check.text);
                row.set("holds", check.holds);
                row.set("source", check.source);
                list.call<void>("push", row);
            }
            return list;
        };
        out.set("figures", rows(c.figures, "value"));
        out.set("verdicts", rows(c.verdicts, "text"));
        out.set("remark", c.remark);
        out.set("sources", strings(c.sources));
        return out;
    }
    // The tank table as an array of plain objects.
    val tank_table() const {
        val rows = val::array();
        // Without a result the loop has no lines and the array is empty. litres and power are
        // display strings; litresValue and powerValue are numbers for the curve.
        for (const TankLine& line : calculator_->tank_lines()) {
            val row = val::object();
            row.set("position", line.position);
            row.set("litres", line.litres);
            row.set("power", line.power);
            row.set("verdict", line.verdict);
            row.set("chosen", line.chosen);
            row.set("litresValue", line.litres_value);
            row.set("powerValue", line.power_value);
            rows.call<void>("push", row);
        }
        return rows;
    }

private:
    // Must stay declared before calculator_, which is built over it.
    ScriptControls controls_;
    std::unique_ptr<PageCalculator> calculator_;
};

val strings(const std::vector<std::string>& list) {
    val out = val::array();
    for (const std::string& s : list) out.call<void>("push", s);
    return out;
}

// A file's bytes read and checked: {key} of the calculator whose
// calculation it holds, or {warning} when it is not opened.
val read_calculation(const std::string& file_name, const std::string& bytes) {
    // Exactly one key is set: warning when the file is not taken, key when it is.
    const PageFileReading reading = read_page_file(file_name, bytes);
    val out = val::object();
    if (!reading.calculation) {
        out.set("warning", reading.warning);
    } else {
        out.set("key", page_screen(reading.building).key);
    }
    return out;
}

// The text typed into a calculator's check input: {value}, or {refusal}
// with the sentence that says why it is not taken.
val read_check_input(const std::string& key, const std::string& text) {
    // An unknown key throws, as the constructor does.
    const PageScreen* screen = page_screen(key);
    if (screen == nullptr) throw std::invalid_argument("no calculator " + key);
    const PageCheckEntry entry = read_check_entry(screen->building, text);
    val out = val::object();
    // value is set exactly when the entry is taken; otherwise the refusal sentence is returned.
    if (entry.value) {
        out.set("value", *entry.value);
    } else {
        out.set("refusal", entry.refusal);
    }
    return out;
}

std::string layout_json() {
    std::string units = "[";
    for (const std::string& unit : unit_items()) {
        // units starts as "[" of size 1, so a comma goes before every item except the first. Two
        // items A and B give ["A","B"].
        if (units.size() > 1) units += ',';
        units += '"' + unit + '"';
    }
    // Gives {"units":[...],"unitDefault":"...","screens":...}. Unit texts are placed between
    // quotes as they are, with nothing escaped, and page_screens_json() must supply valid JSON of
    // its own.
    return "{\"units\":" + units + "],\"unitDefault\":\"" + default_unit() +
           "\",\"screens\":" + page_screens_json() + "}";
}

}  // namespace

EMSCRIPTEN_BINDINGS(zoltera_page) {
    emscripten::function("layout", &layout_json);
    emscripten::function("readCalculation", &read_calculation);
    emscripten::function("calculationFileLimit",
                         +[] { return static_cast<double>(CALCULATION_FILE_LIMIT_BYTES); });
    emscripten::function("readCheckInput", &read_check_input);
    emscripten::function("hotelCategories", +[] { return strings(hotel_category_texts()); });
    // The script builds a Calculator with (key, page), where page is the object whose methods
    // ScriptControls calls.
    emscripten::class_<ScriptCalculator>("Calculator")
        .constructor<std::string, val>()
        .function("calculate", &ScriptCalculator::calculate)
        .function("restart", &ScriptCalculator::restart)
        .function("countChanged", &ScriptCalculator::count_changed)
        .function("barChanged", &ScriptCalculator::bar_changed)
        .function("unitChosen", &ScriptCalculator::unit_chosen)
        .function("inputFocused", &ScriptCalculator::input_focused)
        .function("hasResult", &ScriptCalculator::has_result)
        .function("tankTable", &ScriptCalculator::tank_table)
        .function("savedFile", &ScriptCalculator::saved_file)
        .function("openFile", &ScriptCalculator::open_file)
        .function("checks", &ScriptCalculator::checks);
}

}  // namespace zoltera::web
