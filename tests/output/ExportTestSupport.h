#pragma once
// Fixture leases of the export tests, calculated and turned into reports in
// the "." and "," separators and the [dd/mm/yyyy] date order, whatever the
// machine's locale.
#include "output/LeaseReportFromModel.h"
#include "support/LeaseTestSupport.h"
#include "support/SettingsGuard.h"

#include <functional>
#include <string>

class ExportFixture
{
public:
    SettingsGuard globals;
    NumberSeparatorsGuard separators {".", ","};
    LeaseModel model;

    ExportFixture() { FillRegularLease(model.lease); }

    LeaseReport Report(const std::string& title)
    {
        return LeaseReportFromModel(model, {"[dd/mm/yyyy]"}, title);
    }

    // Every print item on, with texts in every print field: a note with
    // braces, a backslash, a line end and text beyond ASCII.
    void PrintEverything()
    {
        model.lease.printit.fill(true);
        model.lease.printingstring[LeasePrintItem::kTitle] = "Offer 7";
        model.lease.printingstring[LeasePrintItem::kPreparedBy] = "Jürgen Straße";
        model.lease.printingstring[LeasePrintItem::kPreparedFor] = "Café {Nord}";
        model.lease.printingstring[LeasePrintItem::kNote] =
            "Deposit {5 %} at C:\\leases\\2024\rZürich – 5 € – 東京";
    }

    // The US rule with a step up far below the interest: interest is held
    // apart and the schedule shows the escrow columns.
    void UnpaidInterest()
    {
        model.lease.value[LeaseSlot::kComputeMethod] = 5;
        model.lease.value[LeaseSlot::kYearLength] = 360;
        model.lease.value[LeaseSlot::kPayments] = 12;
        model.lease.value[LeaseSlot::kRate] = 12;
        CFStep& up = model.lease.options.stepup;
        up.steps = 1;
        up.substeps[1] = 3;
        up.pct[1] = 5;
        up.pctvalid[1] = true;
    }

    // No payment repays 100,000,000 at 100 % in two yearly payments from ten
    // years on: the payment is not settled.
    void Unsettled()
    {
        model.lease.value[LeaseSlot::kAmount] = 100'000'000;
        model.lease.value[LeaseSlot::kRate] = 100;
        model.lease.value[LeaseSlot::kPayments] = 2;
        model.lease.value[LeaseSlot::kPaymentsPerYear] = 1;
        model.lease.value[LeaseSlot::kFirstPaymentDate] = Day(2034, 1, 15);
    }
};
