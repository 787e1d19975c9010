#pragma once
// The checks every lease read from a document passes before it reaches the
// window: nothing in a document is trusted, so each code, count, decimals
// and day number is brought to what a lease can hold.
//
// - A code that no lease can use (payments or compounding per year, compute
//   method, day count, year length, date adjustment, rounding method) takes
//   the new document's code; the compounding code is checked against the
//   choices of the lease's compute method, so that the record holds what the
//   compounding pop-up shows.
// - The amount and percentage decimals, and the decimals of every option
//   value, are held within 0..9; the decimals of an input within 0..10, the
//   most a document's value can need.
// - A date outside 1 January 1905 to 31 December 2200 and a number of
//   payments outside 1..720 are not valid; a value that is no number is 0
//   and not valid.
// - An option's value type, advance type, residual type or timing that no
//   sheet offers reads as the one a missing key gives.
// - A step schedule's count of steps and each step's payments are held
//   within 0..12.
#include "core/cashflow/SettingsSnapshot.h"

#include <cstdint>

class CFLeaseRecord;

namespace LeaseReadBounds {

inline constexpr std::int32_t kFirstDay = 366;   // 1 January 1905
inline constexpr std::int32_t kLastDay = 108477; // 31 December 2200
inline constexpr std::int32_t kMaxDecimals = 9;
inline constexpr std::int32_t kMaxValueDecimals = 10;
inline constexpr std::int32_t kMaxPayments = 720;

bool IsPaymentsPerYear(std::int32_t code);
// Whether the compounding pop-up offers the code under the compute method.
bool IsCompounding(std::int32_t code, std::int32_t computeMethod);

void Apply(CFLeaseRecord& lease, const SettingsSnapshot& defaults);

} // namespace LeaseReadBounds
