#pragma once
// The number pattern formatter: writes a value after a small pattern in the
// user's number format. Pattern elements:
//   "-"  a minus sign before a negative value (a negative value always gets
//        one; a value that rounds to zero gets none)
//   "#"  a digit position of the whole part: the whole part is written with
//        all its digits, at least "0"
//   "0"  a whole-part position that is always filled ("0#" gives two digits)
//   ","  group the whole part in threes with the thousands separator
//   "."  the decimal separator; after it each "0" writes its digit always and
//        each "#" only when significant. The separator is written when a
//        decimal follows it, or when the pattern has no whole-part position
//        ("." applied to 1 gives the separator alone).
// Values are rounded to the pattern's decimals with halves away from zero,
// judged on the exact binary value. Digits are ASCII; a value that is not a
// finite number is written "?".
#include <string>
#include <string_view>

namespace NumberPattern {

// The separators of a number format. An empty thousands separator means the
// format shows no grouping.
struct NumberFormat
{
    std::string decimalSeparator = ".";
    std::string thousandsSeparator = ",";
};

// "." and no grouping: the form numbers take in documents.
NumberFormat PlainFormat();

// The user's number format, as the platform layer reads it from the system.
void SetUserNumberFormat(NumberFormat format);
const NumberFormat& UserNumberFormat();

std::string Format(double value, std::string_view pattern);
std::string Format(double value, std::string_view pattern, const NumberFormat& format);

// The shortest plain decimal text (no exponent, "." separator) that reads
// back as the same value.
std::string ShortestPlainText(double value);

} // namespace NumberPattern
