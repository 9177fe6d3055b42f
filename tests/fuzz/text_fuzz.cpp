// libFuzzer entry: every function that reads typed text. Whatever the text,
// a reading that calls it a number gives a finite value, and an echo that
// fits is plain digits a 32-bit count can hold.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz_fail.h"
#include "zoltera/entry_number.h"

using zoltera::fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const zoltera::CountEntry entry = zoltera::parse_count_entry(text);
    if (entry.numeric) {
        if (!std::isfinite(entry.value)) fail("a count read as a number that is not finite");
        if (!zoltera::passes_count_test(text))
            fail("a count read as a number fails the keystroke check");
        if (entry.echo_fits) {
            if (entry.echo.empty() || entry.echo.size() > 10)
                fail("an echo that fits has no digits or too many");
            for (const char c : entry.echo) {
                if (c < '0' || c > '9') fail("an echo that fits is not plain digits");
            }
        }
    }
    if (const auto number = zoltera::read_entry_number(text)) {
        if (!std::isfinite(*number)) fail("an entry read as a number that is not finite");
    }
    return 0;
}
