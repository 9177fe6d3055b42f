// The screens' whole suite runs a second time under es_ES (ctest
// ui_tests_in_es_locale); this proves that the locale is really in force
// there, so that the other tests show the screens do not depend on it.
#include <gtest/gtest.h>

#include <QLocale>
#include <cstdlib>

TEST(CommaLocale, IsInForceWhenAsked) {
    if (std::getenv("ZOLTERA_EXPECT_COMMA_LOCALE") == nullptr)
        GTEST_SKIP() << "run in the C locale";
    EXPECT_EQ(std::strtod("2,5", nullptr), 2.5);
    EXPECT_EQ(QLocale::system().decimalPoint(), ",");
}
