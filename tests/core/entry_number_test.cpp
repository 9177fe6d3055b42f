#include <gtest/gtest.h>

#include <optional>

#include "zoltera/entry_number.h"

using zoltera::read_entry_number;

namespace {

TEST(EntryNumber, ReadsSelectorEntriesWhateverTheLocale) {
    const struct {
        const char* text;
        std::optional<double> number;
    } cases[] = {{"12 ", 12},       {"10 ", 10},      {"15 ", 15},       {"12", 12},
                 {" 4", 4},         {"45", 45},       {"2,5", 2.5},      {"2.5", 2.5},
                 {"", std::nullopt}, {" ", std::nullopt}, {"12 l", std::nullopt},
                 {"abc", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(read_entry_number(c.text), c.number) << "'" << c.text << "'";
    }
}

}  // namespace
