/*
 * Answers the sheet's questions from a method code, a flag or the lease's slots and keeps no
 * state; only WriteBack changes the lease, through Store.
 */
#include "ui/sheets/ComputeOptionsRules.h"

#include "core/dates/ActuarialDaycount.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/WholeNumber.h"

namespace ComputeOptionsRules {
namespace {

// Date adjustment "end of month" and rounding "round to nearest" share code 1.
constexpr double kUsualCode = 1;

bool Store(CFLeaseRecord& lease, std::size_t slot, std::int32_t code)
{
    // The pop-up was given the slot as a whole number: that number back is
    // no change, and the slot keeps what the document held.
    if (WholeNumber(lease.value[slot]) == code)
        return false;
    lease.value[slot] = code;
    return true;
}

} // namespace

bool ShowsDayCount(std::int32_t computeMethod)
{
    return computeMethod == ComputeMethod::kCompound;
}

bool EnablesLastRows(std::int32_t computeMethod)
{
    return computeMethod != ComputeMethod::kTValueNormal &&
        computeMethod != ComputeMethod::kTValueUSRule;
}

bool ResetsLastRows(std::int32_t computeMethod)
{
    // Both TValue methods count here although EnablesLastRows disables the rows for them: a
    // disabled row is reset too.
    return computeMethod == ComputeMethod::kCompound ||
        computeMethod == ComputeMethod::kActuarial ||
        computeMethod == ComputeMethod::kTValueNormal ||
        computeMethod == ComputeMethod::kTValueUSRule;
}

int AdjustDatesTop()
{
    return kSecondRowTop + kRowSpacing;
}

int RoundingTop()
{
    return kSecondRowTop + 2 * kRowSpacing;
}

int ButtonTop(bool showAllOptions)
{
    // Hidden rows take no space: 78 + 40 = 118 with three rows, 134 + 40 = 174 with five.
    return (showAllOptions ? RoundingTop() : kSecondRowTop) + kButtonsBelowLastRow;
}

int SheetHeight(bool showAllOptions)
{
    return ButtonTop(showAllOptions) + kButtonsAboveBottom;
}

bool DifferentDocumentOptions(const CFLeaseRecord& lease)
{
    // The raw slot is compared, not its whole number as in Store, so 1.5 counts as different.
    return lease.value[LeaseSlot::kAdjustDates] != kUsualCode ||
        lease.value[LeaseSlot::kRoundingMethod] != kUsualCode;
}

bool WriteBack(CFLeaseRecord& lease, const Codes& codes, bool showAllOptions)
{
    bool changed = Store(lease, LeaseSlot::kComputeMethod, codes.computeMethod);
    // Store stands left of ||, because the other order would skip the write once changed is true.
    changed = Store(lease, LeaseSlot::kDaycount, codes.dayCount) || changed;
    changed = Store(lease, LeaseSlot::kYearLength, codes.yearLength) || changed;
    // Hidden rows are left out, so their slots keep what they held even when codes differs.
    if (showAllOptions) {
        changed = Store(lease, LeaseSlot::kAdjustDates, codes.adjustDates) || changed;
        changed = Store(lease, LeaseSlot::kRoundingMethod, codes.rounding) || changed;
    }
    return changed;
}

} // namespace ComputeOptionsRules
