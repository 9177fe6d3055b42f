/*
 * Sizes a table of buildings read as CSV or JSON and writes it back in either format, each input
 * row followed by result columns. run chooses the reader, and run_csv and run_json hand the header
 * and each row to RowRunner. RowRunner checks the header with header_fault before it builds the
 * RowSizer and starts the RowWriter. Each row is then either sized or written with only its
 * reading error, and RowRunner counts both in the shared RunSummary and calls whichever hooks are
 * set. Reading stops as soon as the output stream fails, and a header fault leaves the output
 * without even a header.
 */
#include "zoltera/batch/batch_run.h"

#include <memory>
#include <optional>
#include <vector>

#include "zoltera/batch/batch_row.h"
#include "zoltera/numbers/strict_number.h"
#include "zoltera/batch/table_csv.h"
#include "zoltera/batch/table_json.h"

#include "zoltera/numbers/plain_text.h"

namespace zoltera::batch {

namespace {

using plain_text::in_guillemets;

// Writes the rows in the output's format, the header first.
class RowWriter {
public:
    RowWriter(std::ostream& out, TableFormat format) : out_(out), format_(format) {}

    // Must run before write, because write goes through csv_ or json_ and only this sets one. The
    // output's header is the input columns followed by RESULT_COLUMN_NAMES. For CSV it is written
    // here; for JSON the writer keeps it to name each row's keys.
    void start(const std::vector<std::string>& input_columns) {
        columns_ = input_columns;
        for (const std::string_view name : RESULT_COLUMN_NAMES) columns_.emplace_back(name);
        if (format_ == TableFormat::csv) {
            csv_ = std::make_unique<CsvWriter>(out_);
            csv_->write_row(columns_);
        } else {
            json_ = std::make_unique<JsonWriter>(out_, columns_);
        }
        // Each row is cut or padded to this many input cells, so its result cells stay under the
        // right headers.
        inputs_ = input_columns.size();
    }
    bool started() const { return csv_ || json_; }
    // The output refuses what is written (a full disk): nothing more is
    // worth sizing.
    bool failed() const { return !out_; }

    void write(const std::vector<std::string>& cells, const SizedRow& row) {
        if (csv_) {
            // text_ is reused row after row; assign discards what the last row left.
            text_.assign(inputs_, std::string());
            for (std::size_t i = 0; i < inputs_ && i < cells.size(); ++i) text_[i] = cells[i];
            if (row.sized()) {
                text_.push_back(row.volume);
                text_.push_back(std::to_string(row.position));
                text_.push_back(row.power_kw);
                text_.push_back(row.power_kcal_h);
                text_.push_back(row.reheat_minutes ? std::to_string(*row.reheat_minutes) : "");
            }
            // Brings the row to the first check column, blank-padding an unsized row's figures, so
            // the checks, warning and error fall under their headers in every row.
            text_.resize(inputs_ + FIRST_CHECK_COLUMN);
            text_.insert(text_.end(), row.checks.begin(), row.checks.end());
            text_.push_back(row.warning);
            text_.push_back(row.error);
            csv_->write_row(text_);
            return;
        }
        values_.assign(inputs_, TableValue());
        for (std::size_t i = 0; i < inputs_ && i < cells.size(); ++i) values_[i] = json_cell(cells[i]);
        if (row.sized()) {
            values_.push_back(number_of(row.volume));
            values_.push_back(static_cast<double>(row.position));
            values_.push_back(number_of(row.power_kw));
            values_.push_back(number_of(row.power_kcal_h));
            // A missing reheat time becomes null here, as it becomes an empty cell in CSV.
            values_.push_back(row.reheat_minutes ? TableValue(static_cast<double>(*row.reheat_minutes))
                                                 : TableValue());
        }
        values_.resize(inputs_ + FIRST_CHECK_COLUMN);
        // A check's figure as a number, a verdict as its text.
        for (const std::string& check : row.checks) values_.push_back(json_cell(check));
        // An empty warning or error is written as null rather than as an empty string.
        for (const std::string* text : {&row.warning, &row.error}) {
            values_.push_back(text->empty() ? TableValue() : TableValue(*text));
        }
        json_->write_row(values_);
    }

    void finish() {
        // Only JSON needs closing, with its array's bracket; flushing makes a failure of the last
        // writes show on the stream.
        if (json_) json_->finish();
        out_.flush();
    }

private:
    // A cell that reads as a number is written as one; an empty one as null.
    static TableValue json_cell(const std::string& cell) {
        if (cell.empty()) return {};
        // Any cell that read_strict_number refuses is kept as text.
        const StrictNumber read = read_strict_number(cell);
        if (read.ok()) return read.value;
        return cell;
    }
    // A figure as the screen shows it ("47"), as a JSON number.
    static TableValue number_of(const std::string& shown) {
        // Unlike json_cell, a figure that does not read as a number is written as null, not as
        // text.
        const StrictNumber read = read_strict_number(shown);
        if (read.ok()) return read.value;
        return {};
    }

    std::ostream& out_;
    TableFormat format_;
    std::vector<std::string> columns_;
    std::size_t inputs_ = 0;
    std::unique_ptr<CsvWriter> csv_;
    std::unique_ptr<JsonWriter> json_;
    std::vector<std::string> text_;
    std::vector<TableValue> values_;
};

// What makes a header unusable for a batch, or nothing; tells the hooks of
// columns it copies without reading.
std::optional<std::string> header_fault(const std::vector<std::string>& columns,
                                        const RunHooks& hooks) {
    // Faults are checked column by column, so the first result-named column is the one reported,
    // and notices for unknown columns before it have already been sent. A missing «edificio»
    // column is reported only after every column has been seen.
    bool has_building = false;
    for (const std::string& name : columns) {
        for (const std::string_view result : RESULT_COLUMN_NAMES) {
            // An input column with a result's name would repeat that name in the output header,
            // which gets RESULT_COLUMN_NAMES appended.
            if (name == result) {
                return "la columna " + in_guillemets(name) +
                       " es de resultados: quítela de la tabla de entrada";
            }
        }
        if (name == column_name(Column::building)) has_building = true;
        if (!column_of_name(name) && hooks.notice) {
            hooks.notice("la columna " + in_guillemets(name) +
                         " no es de ZOLTERA: se copia a la salida sin leerla");
        }
    }
    if (!has_building) return "la tabla no tiene la columna «edificio»";
    return std::nullopt;
}

// Sizes one row and writes it.
class RowRunner {
public:
    RowRunner(RowWriter& writer, const RunHooks& hooks, RunSummary& summary)
        : writer_(writer), hooks_(hooks), summary_(summary) {}

    // The sizer and writer are set up only for a usable header. On a fault nothing is written, and
    // run sees the fault, so it adds no fallback header either.
    bool start(const std::vector<std::string>& columns) {
        if (const auto fault = header_fault(columns, hooks_)) {
            summary_.fault = *fault;
            return false;
        }
        sizer_.emplace(columns);
        writer_.start(columns);
        return true;
    }

    bool output_failed() const { return writer_.failed(); }

    // start must have returned true first, because sizer_ is empty until then.
    void sized_or_not(std::size_t number, const std::vector<std::string>& cells) {
        write(number, cells, sizer_->size(number, cells));
    }

    // Whatever cells are given are copied. For row 12 the error reads "fila 12: " followed by the
    // problem.
    void unreadable(std::size_t number, const std::vector<std::string>& cells,
                    const std::string& problem) {
        SizedRow row;
        row.error = "fila " + std::to_string(number) + ": " + problem;
        write(number, cells, row);
    }

private:
    // Every written row counts in rows, and unsized ones also count in refused. progress fires
    // each time the count reaches a multiple of PROGRESS_STEP.
    void write(std::size_t number, const std::vector<std::string>& cells, const SizedRow& row) {
        writer_.write(cells, row);
        ++summary_.rows;
        if (!row.sized()) ++summary_.refused;
        if (row.sized() && hooks_.sized) hooks_.sized(number, *row.record);
        if (hooks_.progress && summary_.rows % PROGRESS_STEP == 0) hooks_.progress(summary_.rows);
    }

    RowWriter& writer_;
    const RunHooks& hooks_;
    RunSummary& summary_;
    std::optional<RowSizer> sizer_;
};

void run_csv(std::istream& in, RowRunner& runner, RunSummary& summary) {
    CsvReader reader(in);
    // A header that cannot be read ends the run before the writer starts.
    if (reader.problem() != CsvProblem::none) {
        summary.fault = "la cabecera de la tabla no se puede leer: " +
                        csv_problem_text(reader.problem());
        return;
    }
    if (!runner.start(reader.columns())) return;
    CsvReader::Row row;
    // A broken CSV record's cells are not copied, so its output row has only the error.
    const std::vector<std::string> none;
    // The output is checked before each row, so a full disk stops the reading instead of sizing
    // rows that cannot be kept.
    while (!runner.output_failed() && reader.next(row)) {
        if (row.problem == CsvProblem::none) {
            runner.sized_or_not(row.number, row.cells);
        } else {
            runner.unreadable(row.number, none, csv_problem_text(row.problem));
        }
    }
}

void run_json(std::istream& in, RowRunner& runner, RunSummary& summary) {
    // Stays false unless the columns callback accepts the header; until then every row is ignored.
    bool started = false;
    const JsonReading reading = read_json_table(
        in, [&](const std::vector<std::string>& columns) { started = runner.start(columns); },
        [&](const JsonRow& row) {
            if (!started || runner.output_failed()) return;
            if (row.problem == JsonProblem::none) {
                runner.sized_or_not(row.number, row.cells);
                return;
            }
            std::string problem = json_problem_text(row.problem);
            // The offending key, if any, is added in guillemets after the problem text.
            if (!row.key.empty()) problem += " (" + in_guillemets(row.key) + ")";
            runner.unreadable(row.number, row.cells, problem);
        });
    // A fault already set by a refused header is kept. Otherwise a reading problem becomes the
    // fault, even after rows were written.
    if (reading.problem != JsonProblem::none && summary.fault.empty()) {
        summary.fault = "la tabla JSON no se puede leer: " + json_reading_text(reading);
    }
}

}  // namespace

RunSummary run(std::istream& in, TableFormat input, std::ostream& out, TableFormat output,
               const RunHooks& hooks) {
    RunSummary summary;
    RowWriter writer(out, output);
    RowRunner runner(writer, hooks, summary);
    if (input == TableFormat::csv) {
        run_csv(in, runner, summary);
    } else {
        run_json(in, runner, summary);
    }
    // An empty JSON array names no columns: the output still has its header.
    if (!writer.started() && summary.fault.empty()) writer.start({std::string("edificio")});
    // finish is skipped only when a fault stopped the run before any header was written.
    if (writer.started()) writer.finish();
    return summary;
}

}  // namespace zoltera::batch
