// libFuzzer entry: every function that reads typed text. Whatever the text,
// a reading that calls it a number gives a finite value, and an echo that
// fits is plain digits a 32-bit count can hold; a mix of dwellings is either
// read, with a dwelling at least in every type, or refused with a reason,
// and a mix read reads back the same from its own text.
#include <cmath>
#include <cstdint>
#include <string_view>

#include "fuzz_fail.h"
#include "zoltera/rules/dwelling_mix.h"
#include "zoltera/numbers/entry_number.h"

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
    const zoltera::cte::DwellingMixReading mix = zoltera::cte::read_dwelling_mix(text);
    if (mix.mix.has_value() == !mix.problem.empty())
        fail("a mix both read and refused, or neither");
    if (mix.mix) {
        for (const zoltera::cte::DwellingType& type : *mix.mix) {
            if (type.dwellings < 1 || type.bedrooms < 0)
                fail("a mix read with a type out of range");
        }
        const auto again =
            zoltera::cte::read_dwelling_mix(zoltera::cte::dwelling_mix_text(*mix.mix));
        if (!again.mix || again.mix->size() != mix.mix->size())
            fail("a mix read does not read back from its own text");
        for (std::size_t i = 0; again.mix && i < again.mix->size() && i < mix.mix->size(); ++i) {
            if ((*again.mix)[i].dwellings != (*mix.mix)[i].dwellings ||
                (*again.mix)[i].bedrooms != (*mix.mix)[i].bedrooms)
                fail("a mix read reads back other types from its own text");
        }
    }
    return 0;
}
