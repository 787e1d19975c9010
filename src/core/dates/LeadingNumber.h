#pragma once
// Reads the decimal number a text begins with: blanks and tabs before it are
// skipped, then an optional sign, digits and "." with more digits and, where
// asked for, an exponent ("1.5E-1"). 0 when the text does not begin with a
// number. No grouping is read. The one scanner of leading numbers: screen
// dates read whole parts with it, property-list values their numbers.
#include <cstdint>
#include <string_view>

namespace LeadingNumber {

enum class Exponent { Stop, Read };

// A number too large for a double reads as infinity (with its sign), one too
// small as 0. An exponent counts only when digits follow it ("12e" reads 12).
double Read(std::string_view text, Exponent exponent = Exponent::Stop);

// The number's whole part, held within the 32-bit range.
std::int32_t ReadWhole(std::string_view text);

} // namespace LeadingNumber
