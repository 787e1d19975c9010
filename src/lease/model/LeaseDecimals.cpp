#include "lease/model/LeaseDecimals.h"

#include "lease/model/CFLeaseRecord.h"
#include "lease/model/WholeNumber.h"

#include <algorithm>

namespace LeaseDecimals {

namespace {

std::int32_t Held(const CFLeaseRecord& lease, std::size_t slot)
{
    return std::clamp(WholeNumber(lease.value[slot]), 0, kMax);
}

} // namespace

std::int32_t Amounts(const CFLeaseRecord& lease)
{
    return Held(lease, LeaseSlot::kAmountDecimals);
}

std::int32_t Percentages(const CFLeaseRecord& lease)
{
    return Held(lease, LeaseSlot::kPercentageDecimals);
}

} // namespace LeaseDecimals
