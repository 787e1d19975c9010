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

// Rounds by one of the rounding methods. Round to nearest is plain double
// arithmetic on value × 10^decimals: 1.005 to 2 decimals is 1.00. Round up
// and round down take the decimal the value stands for: 0.29 down to 2
// decimals is 0.29, though 0.29 × 100 is 28.999999999999996; a real part of
// a unit, however small, goes up or down (12.3400001 up is 12.35).
// Decimals are held within 0..15; another method leaves the value as it is.
double RoundValue(double value, std::int32_t decimals, std::int32_t method);

// 10^decimals, decimals held within 0..15: every one an exact double.
double PowerOfTen(std::int32_t decimals);

// A value scaled to its last decimal, taken as the whole number it stands
// for when it lies within a relative 10^-12 of one (about 4,500 units in
// the last place of a double): a decimal that a double holds only nearly
// (0.29 × 100), or a product or sum of such decimals, is that whole number,
// not the one below or above it. Only that representation error counts:
// 12.3400001 scaled by 100 keeps its part of a unit, however small, and so
// does a value near zero. Where doubles grow coarse the nearness stays a
// small part of a unit, so that a value that truly has a part of a unit
// over keeps it, but never less than the few units in the last place of a
// double that its own representation may be off by.
inline double DecimalWhole(double scaled)
{
    constexpr double kRelativeError = 1e-12;
    constexpr double kSmallShare = 1.0 / 64;
    constexpr double kUnitsInLastPlace = 4;
    const double magnitude = std::fabs(scaled);
    const double whole = WholeRounding::Nearest(scaled);
    const double near = std::fmin(magnitude * kRelativeError,
                                  std::fmax(kSmallShare, magnitude * kUnitsInLastPlace * 0x1p-52));
    return std::fabs(scaled - whole) <= near ? whole : scaled;
}

// A value already scaled to its last decimal (value × power), rounded by
// the method and scaled back; the value itself for no rounding or another
// method, and for a scaled value too large to carry decimals.
inline double RoundScaled(double value, double scaled, double power, std::int32_t method)
{
    if (!std::isfinite(scaled))
        return value; // too large to carry decimals: already whole at this scale
    switch (method) {
    case kRoundToNearest:
        return WholeRounding::Nearest(scaled) / power;
    case kRoundUp:
        return WholeRounding::Up(DecimalWhole(scaled)) / power;
    case kRoundDown:
        return WholeRounding::Down(DecimalWhole(scaled)) / power;
    default:
        return value;
    }
}

// RoundValue with the power of ten of its decimals looked up already, for
// loops that round many values to the same decimals.
inline double RoundValueAt(double value, double power, std::int32_t method)
{
    return RoundScaled(value, value * power, power, method);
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

// The decimals FormatDoubleWP shows of the value when asked for decimals:
// fewer where the whole number leaves fewer than that of 15 digits, none
// for a value it writes no digits of.
std::int32_t ShownDecimals(double value, std::int32_t decimals);

// The value that FormatDoubleWP's text of the value stands for: rounded to
// nearest at the decimals shown, fewer where the whole number leaves fewer
// than that of 15 digits. Independent of the user's separators; a value too
// large for its text to carry decimals, or not finite, is itself.
double ShownValue(double value, std::int32_t decimals);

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
