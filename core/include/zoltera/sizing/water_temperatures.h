// The three design temperatures of a hot-water installation.
#pragma once

namespace zoltera {

// ºC; the defaults are those the screens first show.
struct WaterTemperatures {
    double mains_temp = 10;    // cold water from the mains
    double use_temp = 45;      // water drawn at the taps
    double storage_temp = 60;  // water kept in the tank
};

}  // namespace zoltera
