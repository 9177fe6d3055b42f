#include "batch_progress.h"

#include <algorithm>
#include <string>

namespace zoltera::app {

namespace {

constexpr int BAR_WIDTH = 40;

}  // namespace

BatchProgress::BatchProgress(std::FILE* terminal, const files::InputFile* input)
    : terminal_(terminal), input_(input) {
    if (input_) input_bytes_ = static_cast<double>(input_->size());
}

void BatchProgress::update(std::size_t rows) {
    if (rows < SHOWN_FROM_ROWS) return;
    drawn_ = true;
    if (input_bytes_ <= 0 || !input_) {
        std::fprintf(terminal_, "\r%zu filas", rows);
        std::fflush(terminal_);
        return;
    }
    const double share = std::min(1.0, static_cast<double>(input_->consumed()) / input_bytes_);
    const int filled = static_cast<int>(share * BAR_WIDTH);
    const std::string bar = std::string(static_cast<std::size_t>(filled), '#') +
                            std::string(static_cast<std::size_t>(BAR_WIDTH - filled), '.');
    std::fprintf(terminal_, "\r[%s] %3d %%  %zu filas", bar.c_str(), static_cast<int>(share * 100),
                 rows);
    std::fflush(terminal_);
}

void BatchProgress::clear() {
    if (!drawn_) return;
    std::fprintf(terminal_, "\r%*s\r", BAR_WIDTH + 30, "");
}

void BatchProgress::finish() {
    if (!drawn_) return;
    std::fputc('\n', terminal_);
    drawn_ = false;
}

}  // namespace zoltera::app
