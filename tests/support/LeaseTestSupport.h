#pragma once
// Helpers shared by the lease model tests: a complete lease with no payment
// options, and the events of a cash flow as comparable values.
#include "support/CashFlowTestSupport.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDatesStepping.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseModel.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// A complete monthly lease: 10,000 over 36 payments at 10 %, no points, the
// first payment one month after the lease date, compound interest on 30/360
// with monthly compounding, amounts rounded to nearest at 2 decimals.
inline void FillRegularLease(CFLeaseRecord& lease)
{
    auto set = [&lease](std::size_t slot, double value) {
        lease.value[slot] = value;
        lease.valid[slot] = true;
    };
    set(LeaseSlot::kRate, 10);
    set(LeaseSlot::kAmount, 10000);
    set(LeaseSlot::kPayments, 36);
    set(LeaseSlot::kPoints, 0);
    set(LeaseSlot::kLeaseDate, Day(2024, 1, 15));
    set(LeaseSlot::kFirstPaymentDate, Day(2024, 2, 15));
    lease.value[LeaseSlot::kAdjustDates] = 0;
    lease.value[LeaseSlot::kDeferment] = 1;
    lease.value[LeaseSlot::kPaymentsPerYear] = 12;
    lease.value[LeaseSlot::kCompounding] = 12;
    lease.value[LeaseSlot::kDaycount] = MDaycount::kDaycount30_360;
    lease.value[LeaseSlot::kRoundingMethod] = MNumberFormatting::kRoundToNearest;
    lease.value[LeaseSlot::kAmountDecimals] = 2;
    lease.value[LeaseSlot::kPercentageDecimals] = 5;
    lease.value[LeaseSlot::kComputeMethod] = ComputeMethod::kCompound;
    lease.value[LeaseSlot::kYearLength] = 365;
}

// A calculable lease that uses a value of every kind the document holds as a
// number, each a figure that appears once in its document.
inline CFLeaseRecord EveryNumber()
{
    CFLeaseRecord l;
    FillRegularLease(l);
    l.value[LeaseSlot::kRate] = 7.25;
    l.value[LeaseSlot::kAmount] = 25000.5;
    l.value[LeaseSlot::kPoints] = 1.375;
    l.value[LeaseSlot::kPayments] = 37;
    l.options.advance.paymenttype = CFAdvance::kPercentOfCost;
    l.options.advance.pct = 3.5;
    l.options.advance.pctvalid = true;
    CFStep& up = l.options.stepup;
    up.steps = 2;
    up.type[1] = CFStep::kFixedAmount;
    up.substeps[1] = 3;
    up.amt[1] = 111.25;
    up.amtvalid[1] = true;
    up.type[2] = CFStep::kPercentage;
    up.substeps[2] = 4;
    up.pct[2] = 2.75;
    up.pctvalid[2] = true;
    CFStep& down = l.options.stepdown;
    down.steps = 1;
    down.type[1] = CFStep::kFixedAmount;
    down.substeps[1] = 2;
    down.amt[1] = 222.75;
    down.amtvalid[1] = true;
    CFSeasonal& s = l.options.seasonal;
    s.month[2] = true;
    s.monthtype[2] = CFStep::kFixedAmount;
    s.monthamt[2] = 333.5;
    s.monthamtvalid[2] = true;
    s.month[5] = true;
    s.monthtype[5] = CFStep::kPercentage;
    s.monthpct[5] = 4.125;
    s.monthpctvalid[5] = true;
    CFResidual& r = l.options.residual;
    r.payments = 1;
    r.type = CFResidual::kFixedAmount;
    r.amt = 5555.5;
    r.amtvalid = true;
    r.occurs = CFResidual::kOnNormalEndDate;
    return l;
}

// The regular lease made one that no payment repays: 100,000,000 at 100 %
// with two yearly payments from ten years on, which no payment up to twice
// the maximum amount settles.
inline void MakePaymentOutOfReach(CFLeaseRecord& lease)
{
    lease.value[LeaseSlot::kAmount] = 100'000'000;
    lease.value[LeaseSlot::kRate] = 100;
    lease.value[LeaseSlot::kPayments] = 2;
    lease.value[LeaseSlot::kPaymentsPerYear] = 1;
    lease.value[LeaseSlot::kFirstPaymentDate] = Day(2034, 1, 15);
}

// The regular lease over 12 payments, the first three a step up of fixed
// payments of 4,000 that repay more than the lease: the solved regular
// payments, the last row among them, are negative.
inline void MakeLastPaymentNegative(CFLeaseRecord& lease)
{
    lease.value[LeaseSlot::kPayments] = 12;
    CFStep& up = lease.options.stepup;
    up.steps = 1;
    up.substeps[1] = 3;
    up.type[1] = CFStep::kFixedAmount;
    up.amt[1] = 4000;
    up.amtvalid[1] = true;
}

// Steps of a step up or step down, each of `payments` payments paying the
// given percentage of the regular payment.
inline void SetPercentageSteps(CFStep& step, std::int32_t payments,
                               const std::vector<double>& percentages)
{
    step.steps = static_cast<std::int32_t>(percentages.size());
    for (std::size_t i = 1; i <= percentages.size(); ++i) {
        step.substeps[i] = payments;
        step.type[i] = CFStep::kPercentage;
        step.pct[i] = percentages[i - 1];
        step.pctvalid[i] = true;
    }
}

// A residual of a fixed amount, paid at `occurs`.
inline void SetFixedResidual(CFResidual& residual, double amount, std::int32_t occurs)
{
    residual.payments = 1;
    residual.type = CFResidual::kFixedAmount;
    residual.amt = amount;
    residual.amtvalid = true;
    residual.occurs = occurs;
}

// An event as the tests compare it.
struct EventValues
{
    std::int32_t id;
    std::int32_t type;
    std::string comment;
    std::int32_t day;
    double amount;
    std::int32_t periods;

    bool operator==(const EventValues&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const EventValues& e)
{
    return out << "{" << e.id << ", " << e.type << ", \"" << e.comment << "\", day " << e.day
               << ", " << e.amount << ", " << e.periods << " periods}";
}

inline std::vector<EventValues> EventsOf(const CashFlow& cf)
{
    std::vector<EventValues> events;
    for (std::int32_t i = 0; i <= cf.GetEventCount(); ++i) {
        const CashFlowEventsRecord e = cf.GetEventIndex(i);
        events.push_back({e.id, e.type, e.comment, e.daynumber, e.amount, e.periods});
    }
    return events;
}

// Day of payment position k of a monthly lease without date adjustment.
inline std::int32_t MonthlyPosition(std::int32_t firstPayment, std::int32_t k)
{
    return MDates::AdjustDate(firstPayment, 12, k, 0);
}
