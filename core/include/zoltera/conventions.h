// Everything the three sizing models (housing, hotel, sports centre) share,
// in one include for a program that wants it all: the design temperatures,
// the volume series, the power and its units, how results are shown, and
// the outcome of a step of the volume bar.
//
// Who calls whom: each calculator screen (ui/) owns one model
// (HousingSizing, HotelSizing, SportsCentreSizing), reads its controls and
// calls the model; the model writes back only through SizingView
// (sizing_view.h), whose writes may run nested model operations.
#pragma once

#include "zoltera/power.h"
#include "zoltera/result_display.h"
#include "zoltera/step_outcome.h"
#include "zoltera/volume_series.h"
#include "zoltera/water_temperatures.h"
