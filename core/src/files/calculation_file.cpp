/*
 * Converts a calculation both ways between SavedCalculation, which holds typed box texts and
 * chosen list texts by control, and JSON file text. saved_calculation_of gathers a finished
 * record's screen inputs, project and rounded results. calculation_file_text then looks each field
 * of the building's table up among those pairs and writes it. read_calculation_file parses under
 * ParseWatch, which limits depth and field counts and refuses repeated keys. read_document then
 * checks every field against the same tables. Each check refuses by throwing a Refusal, whose
 * Spanish message becomes the problem returned. The field tables serve both directions, so a key
 * or control changed in one changes both file and screen.
 */
#include "zoltera/files/calculation_file.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <variant>

#include "zoltera/numbers/entry_number.h"
#include "zoltera/sizing/hotel_sizing.h"
#include "zoltera/sizing/input_choices.h"
#include "zoltera/numbers/result_display.h"

#include "zoltera/numbers/plain_text.h"

namespace zoltera {

namespace {

using Json = nlohmann::ordered_json;
using plain_text::in_guillemets;
using plain_text::trim_blanks;

// How an input is written in the file and what it may hold.
enum class Form {
    count,          // a count box that needs a count: a text, not empty
    count_or_none,  // a count box that may be left empty (a hotel's rooms)
    // Written in the file as a JSON whole number and turned back into the list's own entry text
    // whose number equals it.
    number,         // a list of numbers: a whole number among `choices`
    text,           // a list of words: a text among `choices`
};

// One input of a building: its key under «datos», the control it fills, how it is checked and, for
// lists, the entries it must match. The control's type decides whether its text lives in
// saved.typed or saved.chosen.
struct InputField {
    const char* key;
    std::variant<TextBox, ComboBox> control;
    Form form;
    // Empty for text boxes; for lists, the entries a saved value is compared against exactly.
    std::span<const std::string_view> choices = {};
};

// The only entry accepted for «afluencia»; add_inputs writes SPREAD_IN_ONE_HOUR for every sports
// centre, so it and this list must stay in step.
constexpr std::array<std::string_view, 1> WAYS_OF_USE = {SPREAD_IN_ONE_HOUR};

// clang-format off
const InputField HOUSING_FIELDS[] = {
    {"viviendas",                 TextBox::txtnv,   Form::count},
    {"bañeras_por_vivienda",      ComboBox::Combo5, Form::number, APPLIANCES_PER_DWELLING_TEXTS},
    {"duchas_por_vivienda",       ComboBox::Combo6, Form::number, APPLIANCES_PER_DWELLING_TEXTS},
    {"litros_por_bañera",         ComboBox::Combo4, Form::number, BATH_LITRES_TEXTS},
    {"habitaciones_por_vivienda", ComboBox::cbohab, Form::text,   ROOMS_PER_DWELLING_TEXTS},
};
// add_inputs writes the room boxes through room_box rather than this table, so room_box must give
// these four boxes or the writer finds no text and saves an empty one.
const InputField HOTEL_FIELDS[] = {
    {"dobles_con_bañera",       TextBox::txtnhd,   Form::count_or_none},
    {"individuales_con_bañera", TextBox::txtnhi,   Form::count_or_none},
    {"dobles_con_ducha",        TextBox::txtnhcdd, Form::count_or_none},
    {"individuales_con_ducha",  TextBox::txtnhcdi, Form::count_or_none},
    {"litros_por_bañera",       ComboBox::Combo4,  Form::number, BATH_LITRES_TEXTS},
    {"estrellas",               ComboBox::cboes,   Form::text,   STAR_RATING_TEXTS},
};
// Combo4, Combo5 and Combo6 mean other inputs in the housing table; only the building's own table
// is ever read or written, so the reuse does not clash.
const InputField SPORTS_CENTRE_FIELDS[] = {
    {"duchas",             TextBox::txtnd,   Form::count},
    {"litros_por_minuto",  ComboBox::Combo4, Form::number, SHOWER_FLOW_TEXTS},
    {"horas_punta",        ComboBox::Combo5, Form::number, PEAK_HOURS_TEXTS},
    {"personas_por_hora",  TextBox::txtmdh,  Form::count},
    {"afluencia",          ComboBox::Combo6, Form::text,   WAYS_OF_USE},
};
// clang-format on

struct TemperatureField {
    // Kept apart from InputField because its choices are a WholeRange of whole degrees, not list
    // entries, and it is written as a plain whole number.
    const char* key;
    ComboBox control;
    WholeRange choices;
};
// The temperature controls Combo1 to Combo3 are used by no building table; text_for returns the
// first pair for a control, so sharing one would read the wrong text.
const TemperatureField TEMPERATURE_FIELDS[] = {
    {"red", ComboBox::Combo1, MAINS_TEMP_CHOICES},
    {"utilizacion", ComboBox::Combo2, USE_TEMP_CHOICES},
    {"acumulacion", ComboBox::Combo3, STORAGE_TEMP_CHOICES},
};

// The order here is the order written in the file; each key needs its own case in project_field.
const char* const PROJECT_KEYS[] = {"nombre", "direccion", "cliente", "autor", "referencia"};

// An empty span for a value outside the three kinds, so nothing is read or written for it.
std::span<const InputField> fields_of(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::housing: return HOUSING_FIELDS;
        case BuildingKind::hotel: return HOTEL_FIELDS;
        case BuildingKind::sports_centre: return SPORTS_CENTRE_FIELDS;
    }
    return {};
}

// Any key that is not one of the first four lands on reference, so callers pass only PROJECT_KEYS.
std::string* project_field(ProjectInfo& project, std::string_view key) {
    if (key == "nombre") return &project.name;
    if (key == "direccion") return &project.address;
    if (key == "cliente") return &project.client;
    if (key == "autor") return &project.author;
    return &project.reference;
}


// The entry of a list of numbers that shows `value`.
std::string entry_of(double value, std::span<const std::string_view> choices) {
    // Compares each entry's number exactly with value and keeps that entry's own text. With no
    // match it falls back to general_format's shortest text of the value.
    for (std::string_view entry : choices) {
        if (read_entry_number(entry) == value) return std::string(entry);
    }
    return general_format(value);
}

// Rounded half to even as the list shows temperatures: 59.5 and 60.5 both give «60»; a non-finite
// value gives an empty text.
std::string whole_text(double value) { return round_for_display(value); }

// The inputs of the record, as the screen holds them.
void add_inputs(const CalculationRecord& record, SavedCalculation& saved) {
    // The text the calculation read, not its echo: "20,4" dwellings, shown
    // as 20, make another calculation than 20.
    const auto type = [&saved](TextBox box, const CountRead& count) {
        saved.typed.emplace_back(box, count.typed);
    };
    const auto choose = [&saved](ComboBox combo, std::string text) {
        saved.chosen.emplace_back(combo, std::move(text));
    };
    // Exactly one branch runs, by the record's building. The order of the pairs does not matter to
    // calculation_file_text, which looks each control up by value.
    if (const auto* housing = std::get_if<HousingRecord>(&record.building)) {
        type(TextBox::txtnv, housing->dwellings);
        choose(ComboBox::Combo5,
               entry_of(housing->baths_per_dwelling, APPLIANCES_PER_DWELLING_TEXTS));
        choose(ComboBox::Combo6,
               entry_of(housing->showers_per_dwelling, APPLIANCES_PER_DWELLING_TEXTS));
        choose(ComboBox::Combo4, entry_of(housing->bath_litres, BATH_LITRES_TEXTS));
        choose(ComboBox::cbohab,
               std::string(choice_text(housing->rooms, ROOMS_PER_DWELLING_TEXTS)));
    } else if (const auto* hotel = std::get_if<HotelRecord>(&record.building)) {
        // One box per room type, in ROOM_TYPES order, each keeping the text as typed, even an
        // empty one.
        for (RoomType room : ROOM_TYPES)
            type(room_box(room), hotel->rooms[static_cast<std::size_t>(room)]);
        choose(ComboBox::Combo4, entry_of(hotel->bath_litres, BATH_LITRES_TEXTS));
        choose(ComboBox::cboes, std::string(choice_text(hotel->stars, STAR_RATING_TEXTS)));
    } else if (const auto* sports = std::get_if<SportsCentreRecord>(&record.building)) {
        type(TextBox::txtnd, sports->showers);
        choose(ComboBox::Combo4, entry_of(sports->shower_flow, SHOWER_FLOW_TEXTS));
        choose(ComboBox::Combo5, entry_of(sports->peak_hours, PEAK_HOURS_TEXTS));
        type(TextBox::txtmdh, sports->persons_per_hour);
        choose(ComboBox::Combo6, std::string(SPREAD_IN_ONE_HOUR));
    }
    const WaterTemperatures& t = record.temperatures;
    choose(ComboBox::Combo1, whole_text(t.mains_temp));
    choose(ComboBox::Combo2, whole_text(t.use_temp));
    choose(ComboBox::Combo3, whole_text(t.storage_temp));
}

// A shown figure as a JSON number: whole where it fits.
Json figure_json(double figure) {
    // Rounds half to even, then writes an int64 while the magnitude is below 9e15, where the
    // conversion is exact; 1234.5 becomes 1234 and is written without a fraction. Other values
    // stay a double.
    const double whole = std::nearbyint(figure);
    if (std::abs(whole) < 9e15) return static_cast<std::int64_t>(whole);
    return whole;
}

template <class Control, class Pairs>
const std::string* text_for(const Pairs& pairs, Control control) {
    for (const auto& [c, text] : pairs) {
        if (c == control) return &text;
    }
    return nullptr;
}

// ---- Reading --------------------------------------------------------------

struct Refusal {
    // Thrown by refuse and caught only in read_calculation_file, which returns problem as the
    // reason the file cannot be opened.
    std::string problem;
};


// Quotes a JSON value in a message: strings in guillemets, others compact, with invalid UTF-8
// replaced rather than thrown. Beyond 60 bytes it is cut to 57 bytes plus an ellipsis.
std::string shown(const Json& value) {
    std::string text = value.is_string() ? in_guillemets(value.get_ref<const std::string&>())
                                         : value.dump(-1, ' ', false,
                                                      Json::error_handler_t::replace);
    if (text.size() > 60) text = text.substr(0, 57) + "…";
    return text;
}

[[noreturn]] void refuse(std::string problem) { throw Refusal{std::move(problem)}; }

std::string field_name(std::string_view path) { return "el campo " + in_guillemets(path); }

// Refuses a missing key by its dotted path: parent «datos» and key «viviendas» give
// «datos.viviendas», and an empty parent names the key alone.
const Json& member(const Json& object, std::string_view parent, const char* key) {
    const std::string path = parent.empty() ? key : std::string(parent) + "." + key;
    const auto it = object.find(key);
    if (it == object.end()) refuse("falta " + field_name(path));
    return *it;
}

// Always puts in the dot, so callers with an empty parent use the key alone instead.
std::string path_of(std::string_view parent, const char* key) {
    return std::string(parent) + "." + key;
}

// Used only for top-level sections: each must exist and be an object before its own keys are
// checked.
const Json& object_member(const Json& object, const char* key) {
    const Json& value = member(object, "", key);
    if (!value.is_object()) refuse(field_name(key) + " debe ser un objeto JSON ({ … })");
    return value;
}

// Every key of `object` must be one of `known`: a misspelt field is not
// taken silently for a missing one.
template <class Keys>
void only_known_keys(const Json& object, std::string_view parent, const Keys& known) {
    // known may be any sequence comparable with a string: an array of string_view or const char*,
    // or a vector.
    for (const auto& item : object.items()) {
        // A named variable, not a structured binding: clang 14 cannot capture those.
        const auto& key = item.key();
        const bool found =
            std::any_of(std::begin(known), std::end(known), [&key](auto k) { return key == k; });
        if (!found) {
            refuse((parent.empty() ? field_name(key) : field_name(std::string(parent) + "." + key)) +
                   " no es de este formato");
        }
    }
}

// Returns a reference into the parsed document, valid only while it lives; read_document copies
// each text it keeps.
const std::string& text_member(const Json& object, std::string_view parent, const char* key) {
    const Json& value = member(object, parent, key);
    const std::string path = parent.empty() ? key : path_of(parent, key);
    if (!value.is_string()) refuse(field_name(path) + " debe ser un texto entre comillas");
    return value.get_ref<const std::string&>();
}

// A whole number (written without a fraction or exponent).
long long whole_member(const Json& object, std::string_view parent, const char* key) {
    const Json& value = member(object, parent, key);
    const std::string path = parent.empty() ? key : path_of(parent, key);
    // nlohmann holds non-negative integers as unsigned and negative ones as signed, so both are
    // checked. A number written with a fraction or exponent is a float and falls through to the
    // refusal. The bounds are ±1 000 000 000, so 5000000000 is «demasiado grande».
    if (value.is_number_unsigned()) {
        const auto n = value.get<std::uint64_t>();
        if (n > 1'000'000'000) refuse(field_name(path) + " " + shown(value) + " es demasiado grande");
        return static_cast<long long>(n);
    }
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n < -1'000'000'000) refuse(field_name(path) + " " + shown(value) + " es demasiado pequeño");
        return n;
    }
    refuse(field_name(path) + " debe ser un número entero, y es " + shown(value));
}

// Accepts integer and float JSON numbers alike, read as double, so 1500, 1500.0 and 1.5e3 all give
// 1500; negative figures are refused.
double figure_member(const Json& object, std::string_view parent, const char* key) {
    const Json& value = member(object, parent, key);
    const std::string path = path_of(parent, key);
    if (!value.is_number()) refuse(field_name(path) + " debe ser un número, y es " + shown(value));
    const double figure = value.get<double>();
    if (!std::isfinite(figure) || figure < 0)
        refuse(field_name(path) + " " + shown(value) + " no es una cifra posible");
    return figure;
}

// Joins trimmed choices for a message: three give «a», «b» o «c», one gives «a» alone and none
// gives an empty text.
std::string list_of(std::span<const std::string_view> choices) {
    std::string list;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (i > 0) list += i + 1 == choices.size() ? " o " : ", ";
        list += in_guillemets(trim_blanks(choices[i]));
    }
    return list;
}

// Checks one field of «datos» by its form and appends its text to typed or chosen as the screen
// would hold it; any mismatch refuses.
void read_input(const Json& data, const InputField& field, SavedCalculation& saved) {
    const std::string path = path_of("datos", field.key);
    if (const auto* box = std::get_if<TextBox>(&field.control)) {
        const std::string& text = text_member(data, "datos", field.key);
        // Texts over 64 bytes are refused before the count checks see them.
        if (text.size() > 64) refuse(field_name(path) + " es demasiado largo para un número");
        // A count box must pass nonzero_count_text_refused and must not be empty; a count_or_none
        // box is checked only by count_text_refused.
        const bool refused = field.form == Form::count ? nonzero_count_text_refused(text) || text.empty()
                                                       : count_text_refused(text);
        if (refused) {
            refuse(field_name(path) + " " + in_guillemets(text) + " no es un número válido" +
                   (field.form == Form::count ? " mayor que 0" : ""));
        }
        // Kept as written, not normalised, so running it again reads the same text the saved
        // calculation read.
        saved.typed.emplace_back(*box, text);
        return;
    }
    const ComboBox combo = std::get<ComboBox>(field.control);
    // A saved 150 becomes the entry that reads as 150, in that entry's own text, so the list shows
    // one of its items exactly.
    if (field.form == Form::number) {
        const long long n = whole_member(data, "datos", field.key);
        for (std::string_view entry : field.choices) {
            // Exact: the saved whole number against the list's own entries.
            if (read_entry_number(entry) == static_cast<double>(n)) {
                saved.chosen.emplace_back(combo, std::string(entry));
                return;
            }
        }
        refuse(field_name(path) + " (" + std::to_string(n) + ") no es ninguna de las opciones: " +
               list_of(field.choices));
    }
    // A text field must equal an entry byte for byte, blanks included, although the message lists
    // the entries trimmed.
    const std::string& text = text_member(data, "datos", field.key);
    for (std::string_view entry : field.choices) {
        if (entry == text) {
            saved.chosen.emplace_back(combo, text);
            return;
        }
    }
    refuse(field_name(path) + " " + in_guillemets(text) + " no es ninguna de las opciones: " +
           list_of(field.choices));
}

// Checks the AAAA-MM-DD shape, a month of 01 to 12 and a day of 01 to 31 only; days per month are
// not checked, so a 31st of a 30-day month passes.
bool is_date(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    const int month = (text[5] - '0') * 10 + (text[6] - '0');
    const int day = (text[8] - '0') * 10 + (text[9] - '0');
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// Walks the parsed document in a fixed order and refuses at the first problem. Every key is
// required; an empty project text is the only kind of blank it takes.
SavedCalculation read_document(const Json& document) {
    if (!document.is_object()) refuse("no es un cálculo de ZOLTERA: el archivo no es un objeto JSON");
    // What the file is, before anything else.
    const Json& format = member(document, "", "formato");
    if (!format.is_string() || format.get_ref<const std::string&>() != CALCULATION_FORMAT_NAME) {
        refuse("no es un cálculo de ZOLTERA: " + field_name("formato") + " es " + shown(format) +
               " y debe ser " + in_guillemets(CALCULATION_FORMAT_NAME));
    }
    const long long version = whole_member(document, "", "version");
    // A newer version is refused before the unknown-key test, so such a file gets the update
    // message rather than one about a field it does not know.
    if (version > CALCULATION_FORMAT_VERSION) {
        refuse("lo escribió una versión más nueva del programa (formato versión " +
               std::to_string(version) + "; este programa lee hasta la versión " +
               std::to_string(CALCULATION_FORMAT_VERSION) + "). Actualice ZOLTERA para abrirlo");
    }
    if (version < 1) refuse(field_name("version") + " (" + std::to_string(version) + ") no es una versión del formato");
    static constexpr std::string_view TOP_KEYS[] = {"formato", "version", "programa", "fecha",
                                                    "edificio", "proyecto", "datos",
                                                    "temperaturas", "resultado"};
    only_known_keys(document, "", TOP_KEYS);

    SavedCalculation saved;
    saved.program_version = text_member(document, "", "programa");
    saved.date = text_member(document, "", "fecha");
    if (!is_date(saved.date))
        refuse(field_name("fecha") + " " + in_guillemets(saved.date) + " no es una fecha AAAA-MM-DD");
    const std::string& building = text_member(document, "", "edificio");
    const auto kind = building_of_key(building);
    if (!kind) {
        refuse(field_name("edificio") + " " + in_guillemets(building) +
               " no es ningún edificio que calcule el programa: " + in_guillemets("viviendas") + ", " +
               in_guillemets("hoteles") + " o " + in_guillemets("polideportivo"));
    }
    saved.kind = *kind;

    const Json& project = object_member(document, "proyecto");
    only_known_keys(project, "proyecto", PROJECT_KEYS);
    for (const char* key : PROJECT_KEYS)
        *project_field(saved.project, key) = text_member(project, "proyecto", key);

    const Json& data = object_member(document, "datos");
    // Only this building's keys are allowed, so a housing field in a hotel file is refused as not
    // of this format. data_keys exists because the table is a span of fields, not of keys.
    const auto fields = fields_of(saved.kind);
    std::vector<std::string_view> data_keys;
    for (const InputField& field : fields) data_keys.emplace_back(field.key);
    only_known_keys(data, "datos", data_keys);
    // Fields are read in table order, which sets the order of typed and chosen.
    for (const InputField& field : fields) read_input(data, field, saved);

    const Json& temperatures = object_member(document, "temperaturas");
    static constexpr std::string_view TEMPERATURE_KEYS[] = {"red", "utilizacion", "acumulacion"};
    only_known_keys(temperatures, "temperaturas", TEMPERATURE_KEYS);
    // Each must be a whole degree that its WholeRange holds; otherwise the message gives the range
    // from first to last.
    for (const TemperatureField& field : TEMPERATURE_FIELDS) {
        const long long t = whole_member(temperatures, "temperaturas", field.key);
        if (!field.choices.holds(static_cast<double>(t))) {
            refuse(field_name(path_of("temperaturas", field.key)) + " (" + std::to_string(t) +
                   " ºC) no es ninguna de las temperaturas de la pantalla: de " +
                   std::to_string(field.choices.first) + " a " +
                   std::to_string(field.choices.last) + " ºC");
        }
        // Stored as the decimal text of the whole number, the same form whole_text gives a saved
        // record.
        saved.chosen.emplace_back(field.control, std::to_string(t));
    }

    const Json& result = object_member(document, "resultado");
    static constexpr std::string_view RESULT_KEYS[] = {"posicion", "volumen", "potencia",
                                                       "unidad"};
    only_known_keys(result, "resultado", RESULT_KEYS);
    const long long position = whole_member(result, "resultado", "posicion");
    // The position is kept as saved, within 0 to 20; nothing here checks it against the volume or
    // power.
    if (position < 0 || position > 20) {
        refuse(field_name("resultado.posicion") + " (" + std::to_string(position) +
               ") debe estar entre 0 y 20, las posiciones de la barra");
    }
    saved.position = static_cast<int>(position);
    saved.volume = figure_member(result, "resultado", "volumen");
    saved.power = figure_member(result, "resultado", "potencia");
    const std::string& unit = text_member(result, "resultado", "unidad");
    // Only unit_text's two exact texts, «kW» and «kcal/h», are accepted.
    if (unit == unit_text(PowerUnit::kW)) {
        saved.unit = PowerUnit::kW;
    } else if (unit == unit_text(PowerUnit::kcal_per_h)) {
        saved.unit = PowerUnit::kcal_per_h;
    } else {
        refuse(field_name("resultado.unidad") + " " + in_guillemets(unit) + " debe ser " +
               in_guillemets("kW") + " o " + in_guillemets("kcal/h"));
    }
    return saved;
}

// Deeper than this a text is refused while it is parsed. A calculation is
// two levels deep; a hand-edited one a level or two more gets the message
// that names its field. The parser itself keeps its levels in a list, but
// whatever walks a value afterwards (its dump in a message, its
// comparison) recurses once a level: bounded, that fits any stack, the
// browser's small one too.
constexpr int DEPTH_LIMIT = 64;
// No object of the format has more than 9 fields; the parser finds each
// key among those read before it in the same object, so an object of
// 100 000 keys would take seconds.
constexpr std::size_t FIELD_LIMIT = 64;

// What the parser has met, level by level, as it reads: the last key of
// each open object (to name a field in a message) and the keys each has
// had, so that a field written twice is refused rather than read as its
// last value.
class ParseWatch {
public:
    // The parser calls this for each event with the depth of the open levels; it always returns
    // true and refuses by throwing instead. For {"datos":{"viviendas":…}}, the outer start at
    // depth 0 opens level 0 and «datos» at depth 1 fills it. The inner start at depth 1 opens
    // level 1 and «viviendas» fills it, so where() names «datos.viviendas».
    bool met(int depth, Json::parse_event_t event, const Json& parsed) {
        const auto level = static_cast<std::size_t>(depth);
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                // Starts at depths 0 to 63 pass, so at most 64 levels open; the 65th is refused.
                if (depth >= DEPTH_LIMIT) {
                    refuse(where() + " anida más de " + std::to_string(DEPTH_LIMIT) +
                           " niveles de listas u objetos");
                }
                // Trimming to level drops what a closed sibling left before a fresh level, with no
                // key and no keys seen, is pushed.
                keys_.resize(level);
                seen_.resize(level);
                keys_.emplace_back();
                seen_.emplace_back();
                break;
            case Json::parse_event_t::key: {
                std::set<std::string>& seen = seen_[level - 1];
                if (seen.size() >= FIELD_LIMIT) {
                    // Clearing the object's own last key makes path() name the object, «datos»
                    // rather than «datos.viviendas»; at top level the path is empty and the
                    // message says «el archivo».
                    keys_[level - 1].reset();
                    const std::string object = path();
                    refuse((object.empty() ? std::string("el archivo")
                                           : "el objeto " + in_guillemets(object)) +
                           " tiene más de " + std::to_string(FIELD_LIMIT) +
                           " campos: no es de este formato");
                }
                const std::string& key = parsed.get_ref<const std::string&>();
                keys_[level - 1] = key;
                // insert reports false for a key already met in this object, so a repeated field
                // is refused instead of its last value winning.
                if (!seen.insert(key).second) refuse(where() + " está escrito dos veces");
                break;
            }
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                // Drops the closed level; the parent keeps its key until its next key replaces it.
                keys_.resize(level);
                seen_.resize(level);
                break;
            case Json::parse_event_t::value: break;
        }
        return true;
    }

    // The field being read («datos.viviendas»), or the file outside any.
    std::string where() const {
        // When no open level has a key, as in a top-level list or before the first key, it names
        // the file instead of an empty field.
        const bool in_field = std::any_of(keys_.begin(), keys_.end(),
                                          [](const auto& key) { return key.has_value(); });
        return in_field ? field_name(path()) : "el archivo";
    }

private:
    // Joins the levels' keys with dots, skipping levels without one, such as lists.
    std::string path() const {
        std::string at;
        bool first = true;
        for (const auto& key : keys_) {
            if (!key) continue;
            if (!first) at += '.';
            at += *key;
            first = false;
        }
        return at;
    }

    // Per open level: its last key (none in a list, or before the first).
    std::vector<std::optional<std::string>> keys_;
    // Per open level, every key met so far in that object.
    std::vector<std::set<std::string>> seen_;
};

}  // namespace

// Builds what a save writes from a finished calculation: the inputs as the screen holds them, the
// project and the results rounded as shown.
SavedCalculation saved_calculation_of(const CalculationRecord& record, const ProjectInfo& project,
                                      std::string_view program_version, std::string_view date) {
    SavedCalculation saved;
    saved.kind = record.kind();
    add_inputs(record, saved);
    saved.position = record.position;
    saved.unit = record.unit;
    saved.project = project;
    // As the result boxes show them: whole numbers, rounded half to even.
    saved.volume = std::nearbyint(record.volume);
    saved.power = std::nearbyint(record.power);
    saved.program_version = std::string(program_version);
    saved.date = std::string(date);
    return saved;
}

// ordered_json keeps insertion order, so keys are written in the order set here, with a two-space
// indent and a final newline. The strict handler makes dump throw on text that is not valid UTF-8.
std::string calculation_file_text(const SavedCalculation& saved) {
    Json document;
    document["formato"] = CALCULATION_FORMAT_NAME;
    document["version"] = CALCULATION_FORMAT_VERSION;
    document["programa"] = saved.program_version;
    document["fecha"] = saved.date;
    document["edificio"] = building_key(saved.kind);
    Json project = Json::object();
    // A copy, because project_field needs a non-const ProjectInfo.
    ProjectInfo info = saved.project;
    for (const char* key : PROJECT_KEYS) project[key] = *project_field(info, key);
    document["proyecto"] = project;
    Json data = Json::object();
    for (const InputField& field : fields_of(saved.kind)) {
        // Picks typed or chosen by the control's type at compile time.
        const std::string* text =
            std::visit([&saved](auto control) -> const std::string* {
                if constexpr (std::is_same_v<decltype(control), TextBox>)
                    return text_for(saved.typed, control);
                else
                    return text_for(saved.chosen, control);
            }, field.control);
        const std::string value = text ? *text : std::string();
        if (field.form == Form::number) {
            // Writes the whole number the entry reads as, truncated toward zero by the cast: «150»
            // gives 150. A missing or non-numeric text gives 0.
            data[field.key] = static_cast<std::int64_t>(read_entry_number(value).value_or(0));
        } else {
            data[field.key] = value;
        }
    }
    document["datos"] = data;
    Json temperatures = Json::object();
    for (const TemperatureField& field : TEMPERATURE_FIELDS) {
        // Each temperature is written as the whole number of its chosen text, or 0 when it has
        // none.
        const std::string* text = text_for(saved.chosen, field.control);
        temperatures[field.key] =
            static_cast<std::int64_t>(read_entry_number(text ? *text : "").value_or(0));
    }
    document["temperaturas"] = temperatures;
    document["resultado"] = {{"posicion", saved.position},
                             {"volumen", figure_json(saved.volume)},
                             {"potencia", figure_json(saved.power)},
                             {"unidad", unit_text(saved.unit)}};
    return document.dump(2, ' ', false, Json::error_handler_t::strict) + "\n";
}

// Returns either a calculation with an empty problem or nothing with a Spanish problem. Cheap
// checks come first: an empty text, one over CALCULATION_FILE_LIMIT_BYTES, and one of blanks only,
// which gets the same «vacío» message.
CalculationFileReading read_calculation_file(std::string_view text) {
    if (text.empty()) return {std::nullopt, "el archivo está vacío"};
    if (text.size() > CALCULATION_FILE_LIMIT_BYTES)
        return {std::nullopt, "el archivo es demasiado grande para ser un cálculo"};
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }))
        return {std::nullopt, "el archivo está vacío"};
    Json document;
    ParseWatch watch;
    try {
        // A Refusal thrown inside the callback leaves parse and is caught below like any other.
        document = Json::parse(text.begin(), text.end(),
                               [&watch](int depth, Json::parse_event_t event, Json& parsed) {
                                   return watch.met(depth, event, parsed);
                               });
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.problem};
    } catch (const Json::parse_error& error) {
        // An error at or past the end means the text stopped early; any other position is reported
        // by its byte.
        const bool cut = error.byte >= text.size();
        if (cut) return {std::nullopt, "el archivo está incompleto: se corta antes de terminar"};
        return {std::nullopt, "el archivo no es JSON válido (error en el byte " +
                                  std::to_string(error.byte) + ")"};
    } catch (const Json::out_of_range&) {
        // The only one reading a text throws: a number beyond the range of
        // a double (1e999, 400 digits), which the parser cannot hold.
        return {std::nullopt, watch.where() + " es un número demasiado grande"};
    }
    // Refusals come from read_document's checks; any other library exception while reading it gets
    // the general message.
    try {
        return {read_document(document), {}};
    } catch (const Refusal& refusal) {
        return {std::nullopt, refusal.problem};
    } catch (const Json::exception&) {
        return {std::nullopt, "el archivo no tiene la forma de un cálculo de ZOLTERA"};
    }
}

// Rounded half to even as the result boxes show a figure; a non-finite figure gives an empty text.
std::string saved_figure_text(double figure) { return round_for_display(figure); }

// The date goes into the name as given, between the building key with a hyphen and the suffix.
std::string proposed_calculation_file_name(BuildingKind kind, std::string_view date) {
    return std::string(building_key(kind)) + "-" + std::string(date) +
           std::string(CALCULATION_FILE_SUFFIX);
}

}  // namespace zoltera
