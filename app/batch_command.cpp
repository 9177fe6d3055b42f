#include "batch_command.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>

#include "batch_arguments.h"
#include "batch_interruption.h"
#include "batch_progress.h"
#include "batch_reports.h"
#include "command_line.h"
#include "zoltera/batch/batch_run.h"
#include "zoltera/batch/batch_saved.h"
#include "zoltera/files/calculation_file.h"
#include "zoltera/files/disk_files.h"

namespace zoltera::app {

namespace {

constexpr const char* BATCH_PROGRAM = "zoltera calcular";

// What a table's file name says it holds.
enum class InputKind { csv, json, calculation_file };

bool ends_with(const std::string& name, const std::string& suffix) {
    if (name.size() < suffix.size()) return false;
    std::string tail = name.substr(name.size() - suffix.size());
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == suffix;
}

InputKind input_kind(const std::string& name) {
    if (ends_with(name, ".json")) return InputKind::json;
    if (ends_with(name, ".zoltera")) return InputKind::calculation_file;
    return InputKind::csv;
}

int usage_error(const std::string& problem) {
    std::fprintf(stderr, "%s: %s\nPruebe «zoltera calcular --help» para ver las opciones.\n",
                 BATCH_PROGRAM, problem.c_str());
    return USAGE_ERROR_STATUS;
}

void problem(const std::string& text) { std::fprintf(stderr, "%s: %s\n", BATCH_PROGRAM, text.c_str()); }

}  // namespace

int run_batch_command(const std::vector<std::string>& arguments, int argc, char** argv) {
    const BatchArguments read = read_batch_arguments(arguments);
    if (read.help) {
        std::fputs(BATCH_HELP_TEXT, stdout);
        return 0;
    }
    if (!read.problem.empty()) return usage_error(read.problem);
    // Before any other thread starts (Qt's, for the reports).
    BatchInterruption interruption;

    // The input: a regular file, refused at once when it is anything else
    // (a folder, a pipe, a device), or standard input, whatever it is.
    const InputKind kind = read.input == "-" ? InputKind::csv : input_kind(read.input);
    std::optional<files::InputFile> input;
    if (read.input == "-") {
        input.emplace(STDIN_FILENO);
    } else {
        input.emplace(read.input);
    }
    if (!input->is_open()) {
        problem("no se puede leer la tabla «" + read.input + "»: " + input->problem());
        return USAGE_ERROR_STATUS;
    }
    // The output: never the input itself, by whatever name; a regular
    // file this user may write, or nothing yet. It is written beside its
    // target from the first byte of the table, which comes once the
    // table's header has been read and accepted.
    std::optional<files::ReplacingFile> output;
    std::string not_written;  // what a table refused or cut short leaves
    std::string kept;         // what a failed write leaves
    if (read.output != "-") {
        const std::optional<files::FileId> input_id = input->id();
        if (input_id && files::file_id(read.output) == input_id) {
            problem("la salida «" + read.output + "» es el mismo archivo que la entrada «" +
                    read.input + "»: elija otro nombre para la salida");
            return USAGE_ERROR_STATUS;
        }
        output.emplace(read.output);
        if (!output->check()) {
            problem("no se puede escribir la tabla «" + read.output + "»: " + output->problem());
            return USAGE_ERROR_STATUS;
        }
        const bool old_file = output->replaces_a_file();
        not_written = "; no se ha escrito la tabla «" + read.output + "»" +
                      (old_file ? " y el archivo anterior se conserva sin cambios" : "");
        kept = old_file ? "; el archivo anterior se conserva sin cambios" : "";
        interruption.set_outcome(not_written);
    }

    std::istringstream saved_table;  // a saved calculation as a table of one row
    std::istream* in = &input->stream();
    if (kind == InputKind::calculation_file) {
        std::string text(CALCULATION_FILE_LIMIT_BYTES + 1, '\0');
        in->read(text.data(), static_cast<std::streamsize>(text.size()));
        text.resize(static_cast<std::size_t>(in->gcount()));
        if (!input->read_problem().empty()) {
            problem("no se puede leer «" + read.input + "»: " + input->read_problem());
            return USAGE_ERROR_STATUS;
        }
        const CalculationFileReading saved = read_calculation_file(text);
        if (!saved.calculation) return usage_error("«" + read.input + "»: " + saved.problem);
        saved_table.str(batch::table_of_saved(*saved.calculation));
        in = &saved_table;
    }
    if (read.reports) {
        std::error_code error;
        std::filesystem::create_directories(*read.reports, error);
        if (error || !std::filesystem::is_directory(*read.reports)) {
            return usage_error("no se puede crear la carpeta de informes «" + *read.reports + "»");
        }
    }
    std::ostream* out = output ? &output->stream() : &std::cout;

    std::optional<BatchReports> reports;
    if (read.reports) reports.emplace(*read.reports, argc, argv);
    bool report_failed = false;
    std::optional<BatchProgress> progress;
    if (isatty(STDERR_FILENO)) progress.emplace(stderr, read.input == "-" ? nullptr : &*input);

    batch::RunHooks hooks;
    // Columns that are not ZOLTERA's are copied without a word: they are
    // the user's own (a reference, a name), not a problem.
    if (reports) {
        hooks.sized = [&](std::size_t row, const CalculationRecord& record) {
            std::string why;
            if (!reports->write(row, record, why)) {
                if (progress) progress->clear();
                problem(why);
                report_failed = true;
            }
        };
    }
    if (progress) hooks.progress = [&](std::size_t rows) { progress->update(rows); };

    const batch::TableFormat output_format =
        ends_with(read.output, ".json") ? batch::TableFormat::json : batch::TableFormat::csv;
    // A saved calculation is read as a CSV table of one row.
    const batch::TableFormat input_format =
        kind == InputKind::json ? batch::TableFormat::json : batch::TableFormat::csv;
    const batch::RunSummary summary = batch::run(*in, input_format, *out, output_format, hooks);
    if (progress) progress->finish();

    if (!output) {
        std::cout.flush();
        if (!std::cout) {
            problem("no se ha podido escribir la tabla en la salida estándar");
            return USAGE_ERROR_STATUS;
        }
    } else if (!*out) {
        output->abandon();
        problem("no se ha podido escribir la tabla «" + read.output + "»: " + output->problem() +
                kept);
        return USAGE_ERROR_STATUS;
    }
    if (!input->read_problem().empty()) {
        if (output) output->abandon();
        problem("no se ha podido leer la tabla «" + read.input + "»: " + input->read_problem() +
                not_written);
        return USAGE_ERROR_STATUS;
    }
    if (!summary.fault.empty()) {
        if (output) output->abandon();
        return usage_error("«" + read.input + "»: " + summary.fault + not_written);
    }
    if (output &&
        !interruption.put_in_place([&] { return output->commit(); },
                                   "; la tabla «" + read.output + "» ya estaba escrita")) {
        problem("no se ha podido escribir la tabla «" + read.output + "»: " + output->problem() +
                kept);
        return USAGE_ERROR_STATUS;
    }
    if (summary.refused > 0) {
        problem(std::to_string(summary.refused) + " de " + std::to_string(summary.rows) +
                " filas no se pudieron calcular; vea la columna «error»");
        return SOME_ROWS_REFUSED_STATUS;
    }
    if (report_failed) return SOME_ROWS_REFUSED_STATUS;
    return 0;
}

}  // namespace zoltera::app
