#pragma once
// The decimals a lease's amounts and percentages are rounded and shown with
// (value slots 19 and 20), and those a payment option stores for each of its
// values. A document may store any count; beyond 9 the rounding's power of
// ten no longer fits its 32-bit integer, so every use reads them within 0..9
// here, and what is shown matches what was rounded. The records keep the
// count as read, so that a save writes it back.
#include <cstdint>

class CFLeaseRecord;

namespace LeaseDecimals {

inline constexpr std::int32_t kMax = 9;

std::int32_t Amounts(const CFLeaseRecord& lease);
std::int32_t Percentages(const CFLeaseRecord& lease);
// A stored count of decimals as it is used: within 0..9.
std::int32_t Held(std::int32_t decimals);

} // namespace LeaseDecimals
