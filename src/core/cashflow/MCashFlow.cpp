#include "core/cashflow/MCashFlow.h"

namespace MCashFlow {

std::int32_t EventMainType(std::int32_t code)
{
    return code % 10;
}

bool IsPeriodic(std::int32_t code)
{
    return EventMainType(code) == kMainTypePeriodic;
}

std::int32_t EventSubType(std::int32_t code)
{
    return code / 10;
}

std::int32_t EventTypeIcon(std::int32_t code)
{
    std::int32_t base = 128;
    switch (EventMainType(code)) {
    case kMainTypeSingle:
        base = 130;
        break;
    case kMainTypePeriodic:
        base = 140;
        break;
    default:
        break;
    }
    switch (EventSubType(code)) {
    case kSubtypeInflow:
        return base + 1;
    case kSubtypeUnknown:
        return base + 2;
    default:
        return base;
    }
}

} // namespace MCashFlow
