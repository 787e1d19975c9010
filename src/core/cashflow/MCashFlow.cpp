/*
 * Picks an event's picture number as a base for its main type plus an offset for its subtype.
 */
#include "core/cashflow/MCashFlow.h"

namespace MCashFlow {

std::int32_t EventTypeIcon(std::int32_t code)
{
    // A periodic inflow, code 34, gives 140 + 1 = 141; an unlisted main type keeps 128.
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
