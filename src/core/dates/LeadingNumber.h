#pragma once
// Reads the decimal number a text begins with: blanks before it are skipped,
// then an optional sign, digits and "." with more digits. 0 when the text does
// not begin with a number. No exponent and no grouping are read.
#include <cstdint>
#include <string_view>

namespace LeadingNumber {

double Read(std::string_view text);

// The number's whole part, held within the 32-bit range.
std::int32_t ReadWhole(std::string_view text);

} // namespace LeadingNumber
