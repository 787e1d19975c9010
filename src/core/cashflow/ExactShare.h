#pragma once
// A share of an amount worked from the decimals its figures spell, not from
// their doubles: 5 % of 1,025,608.10 is exactly 51,280.405, whose double
// (51,280.40499999...) would show 51,280.40. The share is rounded to nearest
// at the decimals the amount shows, an exact half away from zero, as a row's
// interest is rounded.
#include <cstdint>

namespace ExactShare {

// `factor` times `amount`, each taken as the shortest decimal that reads
// back as its double (the figure as it was typed or stored), rounded to the
// decimals the product shows (MNumberFormatting::ShownValue). Where the
// digits do not fit in 128 bits, the double product as it shows; a value
// that is not finite is left as it is.
double Rounded(double amount, double factor, std::int32_t decimals);

// `percent` percent of `amount`, the same way.
double PercentOf(double amount, double percent, std::int32_t decimals);

} // namespace ExactShare
