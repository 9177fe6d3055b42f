#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv) {
    // Take the locale from the environment, as a GUI toolkit does at start,
    // so that a comma-decimal environment is really in force in the tests.
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
