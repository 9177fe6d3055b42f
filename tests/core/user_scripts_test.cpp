// The table of scripts that every front end runs (tests/scripts): what the
// core's calculators show after each is what the table says, from worked
// cases.
#include <gtest/gtest.h>

#include "script_runner.h"

namespace zoltera::user_scripts_test {
namespace {

TEST(UserScripts, TheCoreShowsWhatTheTableSays) {
    const auto cases =
        scripts::read_script_table(ZOLTERA_SOURCE_DIR "/tests/scripts/user_scripts.txt");
    ASSERT_GT(cases.size(), 10u);
    scripts::Sessions sessions;
    for (const scripts::ScriptCase& c : cases) {
        SCOPED_TRACE(c.line);
        std::string problem;
        const auto script = scripts::read_script(c.line, problem);
        ASSERT_TRUE(script.has_value()) << problem;
        const std::string shown = sessions.run(*script);
        if (!c.exact.empty()) EXPECT_EQ(shown, c.exact);
        if (!c.start.empty()) EXPECT_EQ(shown.substr(0, c.start.size()), c.start) << shown;
        EXPECT_FALSE(c.exact.empty() && c.start.empty()) << "a script without its expectation";
    }
}

}  // namespace
}  // namespace zoltera::user_scripts_test
