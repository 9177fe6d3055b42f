// libFuzzer entry: the reader of calculation files. Whatever the bytes,
// reading either refuses them with a reason or gives a calculation that
// the screens can take (a bar position on the bar, the entries of the
// lists); such a calculation written again reads back the same, and making
// it again off screen ends.
#include <cstdint>
#include <string_view>

#include "fuzz_fail.h"
#include "zoltera/files/calculation_file.h"
#include "zoltera/calculator/calculator.h"
#include "zoltera/files/calculation_replay.h"

using zoltera::fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zoltera::CalculationFileReading read = zoltera::read_calculation_file(text);
    if (!read.calculation) {
        if (read.problem.empty()) fail("a refused file without a reason");
        return 0;
    }
    if (!read.problem.empty()) fail("a calculation read with a problem");
    const zoltera::SavedCalculation& saved = *read.calculation;
    if (saved.position < 0 || saved.position > 20) fail("a bar position off the bar");
    if (saved.typed.empty() || saved.chosen.size() < 3) fail("a calculation without its inputs");
    const zoltera::CalculationFileReading again =
        zoltera::read_calculation_file(zoltera::calculation_file_text(saved));
    if (!again.calculation || !(*again.calculation == saved))
        fail("a calculation written again reads back otherwise");
    (void)zoltera::calculation_refusal(saved);
    return 0;
}
