#pragma once
// Jet's Date/Time value: days since 1899-12-30, the time of day as the fraction.

namespace jet {

// Day number of a proleptic Gregorian date; valid for dates from 1899-12-30 on.
double JetDateFromCivil(int year, unsigned month, unsigned day);

}   // namespace jet
