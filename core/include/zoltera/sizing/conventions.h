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

#include "zoltera/sizing/power.h"
#include "zoltera/numbers/result_display.h"
#include "zoltera/sizing/step_outcome.h"
#include "zoltera/sizing/volume_series.h"
#include "zoltera/sizing/water_temperatures.h"
