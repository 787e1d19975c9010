#pragma once
// Codes, counts and day numbers travel in the lease record as doubles; this
// is how they become 32-bit whole numbers.
#include <cstdint>

// The fraction dropped, held within the 32-bit range; 0 for a value that is
// not a number.
std::int32_t WholeNumber(double value);
