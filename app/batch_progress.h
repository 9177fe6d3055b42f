// The progress bar of `zoltera calcular` on a terminal's standard error:
// drawn only once the table has proved long (more than a few thousand
// rows), by the share of the input file read when it is a file.
#pragma once

#include <cstddef>
#include <cstdio>

#include "zoltera/files/disk_files.h"

namespace zoltera::app {

class BatchProgress {
public:
    // Rows below this draw nothing.
    static constexpr std::size_t SHOWN_FROM_ROWS = 5000;

    // `input` may be null, or not a regular file (standard input): then
    // only the rows are counted.
    BatchProgress(std::FILE* terminal, const files::InputFile* input);

    void update(std::size_t rows);
    // Rubs the bar out, for a message to follow on a clean line.
    void clear();
    // The bar's line ends; nothing when none was drawn.
    void finish();

private:
    std::FILE* terminal_;
    const files::InputFile* input_;
    double input_bytes_ = 0;
    bool drawn_ = false;
};

}  // namespace zoltera::app
