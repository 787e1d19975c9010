#pragma once
// The lease the benchmarks calculate: 250,000 at 8.5 % with 1.5 points,
// monthly payments (under actuarial interest unless another compute method
// is given), and every payment option, filled as the window and the option
// sheets store a lease a user typed, so that it calculates: the benchmarks
// time real figures, and tests/lease/model/BenchLease_test.cpp says so.
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/CivilCalendar.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/CFLeaseRecord.h"

#include <cstdint>

inline void FillLease(CFLeaseRecord& lease, std::int32_t payments,
                      std::int32_t computeMethod = ComputeMethod::kActuarial)
{
    auto set = [&lease](std::size_t slot, double value) {
        lease.value[slot] = value;
        lease.valid[slot] = true;
    };
    set(LeaseSlot::kRate, 8.5);
    set(LeaseSlot::kAmount, 250000);
    set(LeaseSlot::kPayments, payments);
    set(LeaseSlot::kPoints, 1.5);
    set(LeaseSlot::kLeaseDate, static_cast<double>(CivilCalendar::DaysFromCivil(2024, 1, 15)));
    set(LeaseSlot::kFirstPaymentDate,
        static_cast<double>(CivilCalendar::DaysFromCivil(2024, 2, 15)));
    lease.value[LeaseSlot::kPaymentsPerYear] = 12;
    lease.value[LeaseSlot::kCompounding] = 12;
    lease.value[LeaseSlot::kDaycount] = MDaycount::kDaycount30_360;
    lease.value[LeaseSlot::kRoundingMethod] = MNumberFormatting::kRoundToNearest;
    lease.value[LeaseSlot::kAmountDecimals] = 2;
    lease.value[LeaseSlot::kPercentageDecimals] = 5;
    lease.value[LeaseSlot::kComputeMethod] = computeMethod;
    lease.value[LeaseSlot::kYearLength] = 365;

    // Every option value as its sheet stores a typed one: valid, with the
    // decimals it was typed with. A value that is not valid is one the
    // sheet would not let a user store, and gives no figure.
    CFOptions& o = lease.options;
    o.advance.paymenttype = 2;
    o.stepup.steps = 3;
    for (std::size_t i = 1; i <= 3; ++i) {
        o.stepup.substeps[i] = 4;
        o.stepup.pct[i] = 25.0 * static_cast<double>(i);
        o.stepup.pctvalid[i] = true;
    }
    o.seasonal.month[1] = true;
    o.seasonal.monthpct[1] = 50;
    o.seasonal.monthpctvalid[1] = true;
    o.seasonal.month[8] = true;
    o.seasonal.monthtype[8] = CFStep::kInterestOnly;
    o.stepdown.steps = 2;
    o.stepdown.substeps[1] = 6;
    o.stepdown.pct[1] = 75;
    o.stepdown.pctvalid[1] = true;
    o.stepdown.substeps[2] = 6;
    o.stepdown.type[2] = CFStep::kFixedAmount;
    o.stepdown.amt[2] = 500;
    o.stepdown.amtvalid[2] = true;
    o.residual.payments = 1;
    o.residual.type = CFResidual::kPercentOfCost;
    o.residual.pct = 10;
    o.residual.pctvalid = true;
    o.residual.occurs = CFResidual::kOnNormalEndDate;
}
