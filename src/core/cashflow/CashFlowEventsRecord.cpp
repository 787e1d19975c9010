/*
 * Derives what an event record does not store: its type parts and icon, the day of an occurrence
 * and the words describing it. MCashFlow splits the type code, and the text methods branch on
 * those parts, not on the raw code. Nothing is cached, so a changed field shows in the next call.
 */
#include "core/cashflow/CashFlowEventsRecord.h"

#include "core/cashflow/MCashFlow.h"
#include "core/dates/CivilCalendar.h"
#include "core/dates/MDatesStepping.h"
#include "core/dates/MNumberFormatting.h"
#include "core/dates/NumberPattern.h"

namespace {

std::string FrequencyWord(std::int32_t ppy)
{
    switch (ppy) {
    case 1:
        return "annually";
    case 2:
        return "semianually";
    case 4:
        return "quarterly";
    case 6:
        return "bimonthly";
    case 12:
        return "monthly";
    case 24:
        return "semimonthly";
    case 26:
        return "biweekly";
    case 52:
        return "weekly";
    // A frequency not listed, such as 3, gives an empty word; info() still writes the count after
    // it.
    default:
        return "";
    }
}

} // namespace

std::int32_t CashFlowEventsRecord::maintype() const
{
    return MCashFlow::EventMainType(type);
}

std::int32_t CashFlowEventsRecord::subtype() const
{
    return MCashFlow::EventSubType(type);
}

std::int32_t CashFlowEventsRecord::icon() const
{
    return MCashFlow::EventTypeIcon(type);
}

std::int32_t CashFlowEventsRecord::OccurrenceDay(std::int32_t k, std::int32_t adjustdates) const
{
    // The first occurrence is the stored day even with an anchor, so a clipped or weekend-moved
    // start is kept.
    if (k == 0)
        return daynumber;
    if (!anchor)
        return MDates::AdjustDate(daynumber, ppy, k, adjustdates);
    // With an anchor count of 3, k = 2 steps 5 periods from the anchor day. The sum is widened to
    // 64 bits first so that it cannot overflow.
    const std::int32_t count =
        CivilCalendar::HeldInRange(static_cast<std::int64_t>(anchor->count) + k);
    return MDates::AdjustDate(anchor->day, ppy, count, adjustdates);
}

std::string CashFlowEventsRecord::info() const
{
    const std::string sign = changevalue > 0 ? "+" : "";
    if (maintype() == MCashFlow::kMainTypeSingle)
        return "once";
    if (maintype() != MCashFlow::kMainTypePeriodic)
        return "";

    std::string text = FrequencyWord(ppy) + ", " + std::to_string(periods) + " times";
    // A balance date series returns before its growth fields are read.
    if (subtype() == MCashFlow::kSubtypeBalanceDate)
        return text;
    const std::string step = ", Step size:" + std::to_string(changestep);
    switch (changetype) {
    case 0:
        text += ", no change";
        break;
    case 1:
        // The percentage is written as the value itself, not in the screen's
        // number format.
        text += ", " + sign + NumberPattern::ShortestPlainText(changevalue) + "% " + step;
        break;
    case 2:
        text += ", " + sign + MNumberFormatting::FormatCur(changevalue) + step;
        break;
    // Another growth code adds nothing, leaving just frequency and count.
    default:
        break;
    }
    return text;
}

std::string CashFlowEventsRecord::typeinfo() const
{
    switch (subtype()) {
    case MCashFlow::kSubtypeOutflow:
        return "outflow";
    case MCashFlow::kSubtypeInflow:
        return "inflow";
    case MCashFlow::kSubtypeInterestOnly:
        return "interest only";
    case MCashFlow::kSubtypeFixedPrincipal:
        return "fixed principal";
    case MCashFlow::kSubtypeUnknown:
        return "unknown";
    case MCashFlow::kSubtypeRateChange:
        return "rate change";
    case MCashFlow::kSubtypeBalanceDate:
        return "balance date";
    default:
        return "";
    }
}
