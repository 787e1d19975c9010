#pragma once
// Helpers of the results tests: a calculated lease with its views, in the
// "." and "," separators and the [dd/mm/yyyy] date order, whatever the
// machine's locale.
#include "support/LeaseTestSupport.h"

#include "lease/results/FieldValidity.h"
#include "lease/results/InfoList.h"
#include "lease/results/LeaseSchedule.h"
#include "lease/results/ResultButtons.h"

#include <memory>

inline const DisplaySettings kDayMonthYear {"[dd/mm/yyyy]"};

// A lease model and the views of its last calculation; Refresh builds them
// again after a change.
class CalculatedLease
{
public:
    CalculatedLease() { FillRegularLease(model.lease); }

    void Set(std::size_t slot, double value) { model.lease.value[slot] = value; }

    void Calculate()
    {
        model.CalculateLease();
        Refresh();
    }

    void Refresh()
    {
        const FieldValidity fields = FieldValidity::FromRecord(model.lease);
        results.reset();
        schedule = std::make_unique<LeaseSchedule>(model, kDayMonthYear);
        results = std::make_unique<ResultButtons>(model, *schedule, fields);
        info = std::make_unique<InfoList>(model, fields, kDayMonthYear);
    }

    std::int32_t LastRow() const { return schedule->RowCount() - 1; }

    SettingsGuard globals;
    NumberSeparatorsGuard separators {".", ","};
    LeaseModel model;
    std::unique_ptr<LeaseSchedule> schedule;
    std::unique_ptr<ResultButtons> results;
    std::unique_ptr<InfoList> info;
};

// The US rule with a step up far below the interest: interest is held apart,
// and the schedule takes the escrow layout.
inline void MakeUSRuleLeaseWithUnpaidInterest(CalculatedLease& lease)
{
    lease.Set(LeaseSlot::kComputeMethod, 5);
    lease.Set(LeaseSlot::kYearLength, 360);
    lease.Set(LeaseSlot::kPayments, 24);
    lease.Set(LeaseSlot::kRate, 12);
    CFStep& up = lease.model.lease.options.stepup;
    up.steps = 1;
    up.substeps[1] = 3;
    up.pct[1] = 5;
    up.pctvalid[1] = true;
}
