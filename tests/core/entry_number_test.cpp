#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "zoltera/entry_number.h"

using zoltera::read_entry_number;

namespace {

TEST(EntryNumber, ReadsSelectorEntriesWhateverTheLocale) {
    const struct {
        std::string text;
        std::optional<double> number;
    } cases[] = {{"12 ", 12},       {"10 ", 10},      {"15 ", 15},       {"12", 12},
                 {" 4", 4},         {"45", 45},       {"2,5", 2.5},      {"2.5", 2.5},
                 {"", std::nullopt}, {" ", std::nullopt}, {"12 l", std::nullopt},
                 {"abc", std::nullopt},
                 // Beyond the range of a real: no number the program can use.
                 {"1" + std::string(309, '0'), std::nullopt},
                 {"-1" + std::string(309, '0'), std::nullopt},
                 {"1" + std::string(308, '0'), 1e308}};
    for (const auto& c : cases) {
        EXPECT_EQ(read_entry_number(c.text), c.number) << "'" << c.text << "'";
    }
}

}  // namespace
