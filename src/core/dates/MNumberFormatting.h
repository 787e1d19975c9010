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
// a unit goes up or down, however small beside the value (12.3400001 up is
// 12.35, 3110833.5839015503 up to 4 decimals is 3110833.5840). The value is
// taken as coming from values up to kSourcesOfAValueAlone times its size
// (see DecimalWhole); a caller that knows the largest value it came from
// names it as the source, and the window is sized to that.
// Decimals are held within 0..15; another method leaves the value as it is.
double RoundValue(double value, std::int32_t decimals, std::int32_t method);
double RoundValue(double value, std::int32_t decimals, std::int32_t method, double source);

// 10^decimals, decimals held within 0..15: every one an exact double.
double PowerOfTen(std::int32_t decimals);

// A value scaled to its last decimal is taken as the whole number it stands
// for when it lies within the error of the arithmetic that made it, and only
// then: within kUnitsInLastPlace units in the last place of its source, the
// scaled magnitude of the largest value it was computed from (itself
// included), a unit in the last place counted as 2^-52 of a magnitude. A
// decimal that a double holds only nearly is off by half a unit in its last
// place (0.29 is 0.28999999999999998), scaling it by an exact power of ten
// adds half a unit of the product's, and each sum, difference or product adds
// half a unit of its result. The figures a rounding lease rounds come from a
// few such steps: a balance is the balance before plus a payment, the
// interest held apart and an interest; an interest is a balance times the
// period's growth less one, and the growth itself is off by a unit or two in
// its last place. That is at most some four units in the last place of the
// largest value they came from; eight leave room to spare. Nothing wider
// counts, however small it is beside the value: an interest of
// 3110833.58390155 at 4 decimals is 31108335839.0155 scaled, a real 0.0155 of
// a unit over, which a window of a relative 10^-12 (some 4,500 units in the
// last place) took as whole, so that round up left it at .5839; sized by the
// 67,552,775.0269 it accrued on, the window is 0.0013 of a unit. A window
// sized by the source, not by a share of the value, also keeps a part of a
// unit of a value near zero (0.00001 up to no decimals is 1) and a
// difference of large terms whole (a principal that clears nearly all of a
// balance).
inline constexpr double kUnitsInLastPlace = 8;

// A value rounded with nothing said of its sources is taken as coming from
// itself alone: whole within kUnitsInLastPlace units in its own last place,
// the error of a decimal held in a double and scaled, and nothing wider. A
// real part of a unit beyond that goes up or down however small beside the
// value (9991341343.3901596 up to 2 decimals is 9991341343.40). A row's
// interest, which carries the error of the balance it accrued on, is not
// rounded here but decided from its exact value (see PassSettings).
inline constexpr double kSourcesOfAValueAlone = 1;

inline double DecimalWhole(double scaled, double source)
{
    const double whole = WholeRounding::Nearest(scaled);
    const double magnitude = std::fmax(std::fabs(scaled), std::fabs(source));
    return std::fabs(scaled - whole) <= magnitude * (kUnitsInLastPlace * 0x1p-52) ? whole : scaled;
}

// A value already scaled to its last decimal (value × power), rounded by
// the method and scaled back; the value itself for no rounding or another
// method, and for a scaled value too large to carry decimals. The source is
// scaled as well (see DecimalWhole).
inline double RoundScaled(double value, double scaled, double source, double power,
                          std::int32_t method)
{
    if (!std::isfinite(scaled))
        return value; // too large to carry decimals: already whole at this scale
    switch (method) {
    case kRoundToNearest:
        return WholeRounding::Nearest(scaled) / power;
    case kRoundUp:
        return WholeRounding::Up(DecimalWhole(scaled, source)) / power;
    case kRoundDown:
        return WholeRounding::Down(DecimalWhole(scaled, source)) / power;
    default:
        return value;
    }
}

// RoundValue with the power of ten of its decimals looked up already, for
// loops that round many values to the same decimals; the source, when
// given, is the magnitude of the largest value the value came from.
inline double RoundValueAt(double value, double power, std::int32_t method, double source)
{
    return RoundScaled(value, value * power, source * power, power, method);
}

inline double RoundValueAt(double value, double power, std::int32_t method)
{
    return RoundValueAt(value, power, method, value * kSourcesOfAValueAlone);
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
