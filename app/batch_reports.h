// The PDF reports of `zoltera calcular --informes`: the same document as
// the screen's Ctrl+E, drawn without any display. The first report starts
// a QGuiApplication on the offscreen platform; a run without reports never
// does.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "zoltera/sizing/calculation_record.h"

class QGuiApplication;

namespace zoltera::app {

class BatchReports {
public:
    // Reports go into `folder`, which exists.
    BatchReports(std::string folder, int& argc, char** argv);
    ~BatchReports();

    // Writes the row's report; false (and why in `problem`) when it cannot.
    bool write(std::size_t row_number, const CalculationRecord& record, std::string& problem);

private:
    std::string folder_;
    int& argc_;
    char** argv_;
    std::unique_ptr<QGuiApplication> application_;
};

// "informe-fila-7-hoteles.pdf"
std::string report_file_name(std::size_t row_number, const std::string& building_stem);

}  // namespace zoltera::app
