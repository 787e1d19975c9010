#pragma once
// Codes, counts and day numbers travel in the lease record as doubles; this
// is how they become 32-bit whole numbers.
#include <cstdint>
#include <limits>

// The fraction dropped, held within the 32-bit range; 0 for a value that is
// not a number.
std::int32_t WholeNumber(double value);

// What a code slot holds when what was read there is no whole number (a
// fraction, no finite number, a text, a container, a boolean): the lowest
// 32-bit number, which no list of codes carries, so that the lease reads it
// as a code no row shows. The document keeps what was read, and its writer
// writes that back while the lease still holds this stand-in.
inline constexpr std::int32_t kNotACode = std::numeric_limits<std::int32_t>::min();

// A value as a code: the whole number it is, held within the 32-bit range,
// or kNotACode when it has a fraction or is no finite number.
std::int32_t CodeOf(double value);
