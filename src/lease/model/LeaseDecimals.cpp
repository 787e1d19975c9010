/*
 * Turns the decimal counts a lease stores as doubles into whole numbers within 0..9, leaving the
 * record as read.
 */
#include "lease/model/LeaseDecimals.h"

#include "lease/model/CFLeaseRecord.h"
#include "lease/model/WholeNumber.h"

#include <algorithm>

namespace LeaseDecimals {

namespace {

std::int32_t HeldSlot(const CFLeaseRecord& lease, std::size_t slot)
{
    // The fraction goes before the limits apply: 2.7 gives 2, and a value that is not a number
    // gives 0.
    return Held(WholeNumber(lease.value[slot]));
}

} // namespace

std::int32_t Amounts(const CFLeaseRecord& lease)
{
    return HeldSlot(lease, LeaseSlot::kAmountDecimals);
}

std::int32_t Percentages(const CFLeaseRecord& lease)
{
    return HeldSlot(lease, LeaseSlot::kPercentageDecimals);
}

std::int32_t Held(std::int32_t decimals)
{
    // A count of -1 becomes 0 and 12 becomes 9.
    return std::clamp(decimals, 0, kMax);
}

} // namespace LeaseDecimals
