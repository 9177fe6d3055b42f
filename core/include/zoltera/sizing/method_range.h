// Where the housing method's own formulas stop describing a real block.
//
// The peak simultaneity coefficient of a block with s baths and showers,
// 1,342 · 1,0015^s · s^−0,3676, falls to its lowest at
// s = 0,3676 / ln 1,0015 ≈ 245,25 and then grows again; from 1616 baths and
// showers on it exceeds 1: more water at the peak than every appliance
// running at once. The small blocks whose coefficient exceeds 1 on the
// falling branch (s = 1 and 2) are the method's own figures and stay in
// range.
//
// The peak of a block of N dwellings lasts (2,8 + 0,04·N) / 2 hours, which
// passes a whole day from 1131 dwellings on.
#pragma once

#include <string>

namespace zoltera::method_range {

// The coefficient, dimensionless.
double housing_peak_coefficient(double appliances);

// Where the coefficient is lowest (a real number of appliances, ≈ 245,25).
double housing_peak_coefficient_lowest_at();

// The first whole number of baths and showers on the growing branch whose
// coefficient exceeds 1.
double housing_first_appliances_out_of_range();

// False on the growing branch where the coefficient exceeds 1.
bool housing_peak_coefficient_in_range(double appliances);

// True past the lowest point and still in range: there the method's
// coefficient grows with the size of the block.
bool housing_peak_coefficient_grows(double appliances);

// The warning of a block outside the range, naming its baths and showers.
std::string housing_out_of_range_warning(double appliances);

// The remark for a block where the coefficient grows with its size.
std::string housing_growing_coefficient_note(double appliances);

// Hours of the peak of a block of `dwellings`.
double housing_peak_hours(double dwellings);

// The first whole number of dwellings whose peak lasts longer than a day.
double housing_first_dwellings_peak_over_a_day();

// True while the block's peak lasts a day at most.
bool housing_peak_within_a_day(double dwellings);

// The warning of a block whose peak would last longer than a day.
std::string housing_peak_over_a_day_warning(double dwellings);

}  // namespace zoltera::method_range
