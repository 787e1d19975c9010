/*
 * Splits a lease's payments into advance, step-up, regular and step-down ones, then dates the
 * regular ones and counts them by calendar month. The plan comes first, because its step-up count
 * fixes where the regular payments start.
 */
#include "lease/model/PaymentPlan.h"

#include "core/dates/MDates.h"
#include "core/dates/MDatesStepping.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/WholeNumber.h"

namespace {

std::int32_t SlotWhole(const CFLeaseRecord& lease, std::size_t slot)
{
    return WholeNumber(lease.value[slot]);
}

} // namespace

std::optional<PaymentPlan> PaymentPlanOf(const CFLeaseRecord& lease)
{
    const CFOptions& options = lease.options;
    const double payments = lease.value[LeaseSlot::kPayments];
    const std::int32_t advanceType = options.advance.paymenttype;
    // Written as a negated range so that a NaN count is refused too. The advance type is a payment
    // count unless it is kPercentOfCost, which is exempt from the range.
    if (!(payments >= 0 && payments <= kMostPayments) ||
        (advanceType != CFAdvance::kPercentOfCost &&
         (advanceType < 0 || advanceType > kMostPayments)))
        return std::nullopt;
    PaymentPlan plan;
    plan.advance = advanceType == CFAdvance::kPercentOfCost ? 1 : advanceType;
    plan.stepUp = options.stepup.CalculatedPayments();
    plan.stepDown = options.stepdown.CalculatedPayments();
    // Of 36 payments with 2 in advance, 12 step-up and 6 step-down, 16 are regular. More taken
    // than there are gives a negative count, which RegularPaymentDays treats as none.
    plan.regular = WholeNumber(payments - plan.advance - plan.stepUp - plan.stepDown);
    return plan;
}

std::int32_t PaymentDate(const CFLeaseRecord& lease, std::int32_t position)
{
    return MDates::AdjustDate(SlotWhole(lease, LeaseSlot::kFirstPaymentDate),
                              SlotWhole(lease, LeaseSlot::kPaymentsPerYear), position,
                              SlotWhole(lease, LeaseSlot::kAdjustDates));
}

std::vector<std::int32_t> RegularPaymentDays(const CFLeaseRecord& lease, const PaymentPlan& plan)
{
    std::vector<std::int32_t> days;
    // With 12 step-up and 16 regular payments, the positions run from 12 to 27.
    for (std::int32_t j = 0; j < plan.regular; ++j)
        days.push_back(PaymentDate(lease, plan.stepUp + j));
    return days;
}

std::array<std::int32_t, 13> SeasonalPaymentCounts(const CFLeaseRecord& lease)
{
    // Indexed by month number, so entry 0 is spare.
    std::array<std::int32_t, 13> counts {};
    if (!lease.valid[LeaseSlot::kPayments] || !lease.valid[LeaseSlot::kFirstPaymentDate]) {
        counts.fill(1);
        return counts;
    }
    if (const std::optional<PaymentPlan> plan = PaymentPlanOf(lease))
        for (const std::int32_t day : RegularPaymentDays(lease, *plan))
            ++counts[static_cast<std::size_t>(MDates::MonthNumberFromDaynumber(day))];
    return counts;
}
