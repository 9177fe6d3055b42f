// Every control of each calculator screen with its place, size and look:
// the screen's own controls, then the frame's as the screen names and sizes
// them. The layout tests check the look; the geometry test over all six
// screens takes the places from here too.
#pragma once

#include <vector>

#include "layout_check.h"

namespace zoltera::ui::test_support {

inline std::vector<Placed> with_frame(std::vector<Placed> own, const std::vector<Placed>& frame) {
    own.insert(own.end(), frame.begin(), frame.end());
    return own;
}

// viviendas: txtva is taller than the frame's.
inline std::vector<Placed> housing_layout() {
    // clang-format off
    return with_frame({
     // name        left   top  width height points ink
        {"Label1",   480, 1320, 2295, 375, 11.25, Ink::white},
        {"txtnv",   3000, 1320, 1000, 360,  9.75, Ink::blue},
        {"Label2",   480, 1920, 2415, 495, 11.25, Ink::white},
        {"Combo5",  3000, 1920, 1000, 360,  9.75, Ink::black},
        {"Label11", 4380, 1560, 1335, 255,  9.75, Ink::white},
        {"Combo4",  4560, 1920,  855, 360,  9.75, Ink::black},
        {"Label3",   480, 2520, 2535, 375, 11.25, Ink::white},
        {"Combo6",  3000, 2520, 1000, 360,  9.75, Ink::black},
        {"Label7",   480, 3240, 2175, 255, 11.25, Ink::white},
        {"cbohab",  2520, 3240, 1485, 360,  9.75, Ink::black},
        {"Image1",  6000, 1080, 1860, 2865,    0, Ink::none},
        {"Label4",  6240, 3960, 1575, 375, 12,    Ink::white},
    }, resized(frame_layout(), "txtva", 1000, 360));
    // clang-format on
}

// hoteles: the power label is wider than the frame's.
inline std::vector<Placed> hotel_layout() {
    // clang-format off
    return with_frame({
     // name         left   top  width height points ink
        {"Label2",    480, 1320, 2415, 375,  9.75, Ink::white},
        {"txtnhd",   3000, 1320, 1000, 315,  9.75, Ink::blue},
        {"Label3",    480, 1800, 2295, 615,  9.75, Ink::white},
        {"txtnhi",   3000, 1920, 1000, 315,  9.75, Ink::blue},
        {"Label7",    480, 2640, 2415, 375,  9.75, Ink::white},
        {"txtnhcdd", 3000, 2640, 1000, 315,  9.75, Ink::blue},
        {"Label12",   480, 3120, 2415, 615,  9.75, Ink::white},
        {"txtnhcdi", 3000, 3240, 1000, 315,  9.75, Ink::blue},
        {"Label11",  4320, 1200, 1335, 255,  9.75, Ink::white},
        {"Combo4",   4440, 1560,  855, 360,  9.75, Ink::black},
        {"Label1",   4320, 2880, 1455, 255, 11.25, Ink::white},
        {"cboes",    4680, 3240,  645, 360,  9.75, Ink::black},
        {"Image2",   6000, 1080, 1860, 2865,    0, Ink::none},
        {"Label4",   6240, 3960, 1335, 375, 12,    Ink::white},
        {"Label13",  4920, 4320, 3015, 375,  9.75, Ink::white},
    }, resized(frame_layout(), "Label6", 1335, 615));
    // clang-format on
}

// polideportivo: the frame's result labels are Label3 and Label4 here and
// sized differently, and ATRAS and SALIR stand in each other's places.
inline std::vector<Placed> sports_centre_layout() {
    const auto frame = resized(resized(frame_layout(), "Label5", 1575, 615), "Label6", 1215, 615);
    // clang-format off
    return with_frame({
     // name        left   top  width height points ink
        {"Label1",   480, 1200, 2055,  615, 11.25, Ink::white},
        {"txtnd",   2640, 1200, 1000,  360,  9.75, Ink::blue},
        {"Combo4",  4560, 1200,  855,  360,  9.75, Ink::black},
        {"Label11", 4080, 1680, 1575,  255,  9.75, Ink::white},
        {"Label7",  4560, 1920, 1095,  255,  9.75, Ink::white},
        {"Label2",   480, 1920, 2055,  615, 11.25, Ink::white},
        {"Combo5",  2640, 1920,  975,  360,  9.75, Ink::black},
        {"Label6",   480, 2640, 2055,  615, 11.25, Ink::white},
        {"txtmdh",  2640, 2640, 1000,  360,  9.75, Ink::blue},
        {"Combo6",   480, 3360, 3135,  360,  9.75, Ink::black},
        {"Image3",  6000, 1080, 1860, 2865,     0, Ink::none},
        {"Label5",  4560, 3960, 3375,  375,  9.75, Ink::white},
        {"Label13", 5520, 4320, 2295,  375,  9.75, Ink::white},
        {"Label12", 5160, 4560, 2775,  375,  9.75, Ink::white},
        {"mensaje",  240, 5760, 4335, 1680,     0, Ink::red},
    }, renamed(frame, {{"Label5", "Label3"},
                       {"Label6", "Label4"},
                       {"Command2", "Command3"},
                       {"Command3", "Command2"}}));
    // clang-format on
}

}  // namespace zoltera::ui::test_support
