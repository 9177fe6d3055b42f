/*
 * Builds the Spanish messages shown when a saved calculation is opened again: one when the file
 * cannot be read, and one when its inputs give no result. A third compares the saved volume and
 * power with those the program gives now. Saved figures pass through saved_figure_text, so they
 * read as the result boxes showed them, and an empty current figure shows as a dash.
 */
#include "zoltera/files/calculation_replay.h"

#include "zoltera/sizing/power.h"

namespace zoltera {

namespace {

// The model's words without the blank lines and spaces around them.
std::string refusal_words(std::string_view text) {
    // Trims spaces, tabs and line breaks at both ends only; an all-blank text gives an empty one,
    // so the message ends after its own sentence.
    const auto begin = text.find_first_not_of(" \n\t\r");
    if (begin == std::string_view::npos) return {};
    return std::string(text.substr(begin, text.find_last_not_of(" \n\t\r") - begin + 1));
}

std::string or_dash(std::string_view figure) {
    return figure.empty() ? std::string("—") : std::string(figure);
}

}  // namespace

std::string cannot_open_text(std::string_view file, std::string_view problem) {
    return "No se puede abrir el cálculo «" + std::string(file) + "»: " + std::string(problem) + ".";
}

std::string gives_no_result_text(std::string_view file, std::string_view refusal) {
    return "No se puede abrir el cálculo «" + std::string(file) +
           "»: sus datos no dan ningún resultado. " + refusal_words(refusal);
}

std::string figures_differ_text(std::string_view file, const SavedCalculation& saved,
                                std::string_view volume_now, std::string_view power_now,
                                std::string_view unit_now) {
    return "Los resultados del cálculo «" + std::string(file) +
           "» no coinciden con los que da ahora el programa.\nGuardados: " +
           saved_figure_text(saved.volume) + " l, " + saved_figure_text(saved.power) + " " +
           std::string(unit_text(saved.unit)) + ".\nCalculados ahora: " + or_dash(volume_now) +
           " l, " + or_dash(power_now) + " " + std::string(unit_now) + ".";
}

}  // namespace zoltera
