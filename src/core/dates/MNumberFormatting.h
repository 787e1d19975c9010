#pragma once
// The one place where numbers are rounded to a number of decimals and turned
// into text: screen texts in the user's separators with grouping and at most
// 15 digits, document texts with "." and no grouping, decimals counting, and
// the user's separators as the number entry fields look for them.
#include "core/dates/WholeRounding.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace MNumberFormatting {

// The user's decimal and thousands separators as the number formatter writes
// them. The thousands separator is empty when the format shows no grouping.
extern std::string gDecSep;
extern std::string gThouSep;
extern bool gSameDecThouSep;
// The separators at the application's last deactivation.
extern std::string gLastDecSep;
extern std::string gLastThouSep;
// Display text of each number of decimals (the index), built once at start-up.
extern std::array<std::string, 10> gDecimalsChoices;
// Default decimals for percentages and for amounts.
extern std::int32_t gPercentageRounding;
extern std::int32_t gAmountsRounding;

// Rounding method codes.
enum : std::int32_t {
    kRoundNone = 0,
    kRoundToNearest = 1, // halves away from zero
    kRoundUp = 2,        // toward plus infinity
    kRoundDown = 3,      // toward minus infinity
};

// Rounds by one of the rounding methods. Plain double arithmetic on
// value × 10^decimals: 1.005 to 2 decimals is 1.00.
// Decimals are held within 0..15; another method leaves the value as it is.
double RoundValue(double value, std::int32_t decimals, std::int32_t method);

// 10^decimals, decimals held within 0..15: every one an exact double.
double PowerOfTen(std::int32_t decimals);

// RoundValue with the power of ten of its decimals looked up already, for
// loops that round many values to the same decimals.
inline double RoundValueAt(double value, double power, std::int32_t method)
{
    const double scaled = value * power;
    if (!std::isfinite(scaled))
        return value; // too large to carry decimals: already whole at this scale
    switch (method) {
    case kRoundToNearest:
        return WholeRounding::Nearest(scaled) / power;
    case kRoundUp:
        return WholeRounding::Up(scaled) / power;
    case kRoundDown:
        return WholeRounding::Down(scaled) / power;
    default:
        return value;
    }
}

// "-###,###" for no decimals, else "-###,###." and that many zeros (0..15).
std::string DecimalsFormat(std::int32_t decimals);

// Screen text: grouping, the user's separators, the requested decimals as far
// as 15 digits in all allow; "Too big!" from 16 whole digits on; "?" for a
// value that is not a number.
std::string FormatDoubleWP(double value, std::int32_t decimals);
std::string FormatCur(double value);
std::int32_t PrecisionCur();

// Document text: "." and no grouping whatever the user's separators. Below
// 10^15 the same digits as the screen text; larger values are written in
// full, never "Too big!".
std::string FormatPlistDoubleWP(double value, std::int32_t decimals);

// Characters after the first decimal separator of a typed text (0 without).
std::int32_t PrecisionInput(const std::string& text);
// Decimals the value shows when written with at most ten decimals, 0..10.
std::int32_t PrecisionValue(double value);

std::string FormatLongRoundingMethodString(std::int32_t method);

// Reads the user's separators from the number formatter.
void SetDecSep();
// SetDecSep, then the decimals choices.
void SetupNumberFormatting();

} // namespace MNumberFormatting
