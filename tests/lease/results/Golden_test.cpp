// Fixed leases calculated and shown as texts, compared with golden files:
// every cell of the schedule, every cell and bold flag of the information
// list, the result captions and texts, and the clipboard texts of copy forms
// 0 and 3. Cells are written between " | ", bold cells as *text*.
//
// After a change that is meant to alter the texts, run the test program with
// KESTRANE_UPDATE_GOLDEN=1 to write the files again, and review their diff.
#include "ResultsTestSupport.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace {

std::string Line(std::int32_t count, const std::function<std::string(std::int32_t)>& cell)
{
    std::string line;
    for (std::int32_t c = 0; c < count; ++c)
        line += (c == 0 ? "" : " | ") + cell(c);
    return line + "\n";
}

std::string Render(const CalculatedLease& lease)
{
    const LeaseSchedule& schedule = *lease.schedule;
    std::string text = "# Schedule: " + std::to_string(schedule.RowCount()) + " rows, " +
        (schedule.IsEscrowColumnShown() ? "escrow" : "normal") + " layout, widths " +
        schedule.ColumnWidths() + "\n";
    text += Line(schedule.ColumnCount(), [&](std::int32_t c) { return schedule.Header(c); });
    for (std::int32_t r = 0; r < schedule.RowCount(); ++r)
        text += Line(schedule.ColumnCount(), [&](std::int32_t c) { return schedule.Cell(r, c); });
    text += "# Last row closed: " + std::string(schedule.IsLastRowClosed() ? "yes" : "no") +
        "; label: \"" + schedule.LastPayment().labelText + "\"\n";

    text += "# Results\n";
    const ResultButtons& results = *lease.results;
    for (std::int32_t i = 0; i < ResultButtons::kCount; ++i)
        text += results.Caption(i) + " | " + results.Result(i) + "\n";
    for (std::int32_t form : {0, 3}) {
        text += "# Clipboard, form " + std::to_string(form) + "\n";
        for (std::int32_t i = 0; i < ResultButtons::kCount; ++i)
            text += results.ClipBoardCopy(i, form).value_or("(nothing)") + "\n";
    }

    const InfoList& info = *lease.info;
    text += "# Information list: " + std::to_string(info.RowCount()) + " rows\n";
    text += Line(info.ColumnCount(), [](std::int32_t c) { return InfoList::Header(c); });
    for (std::int32_t r = 0; r < info.RowCount(); ++r)
        text += Line(info.ColumnCount(), [&](std::int32_t c) {
            const std::string& cell = info.Cell(r, c);
            return InfoList::IsBold(r, c) ? "*" + cell + "*" : cell;
        });
    text += "# Options display: " + info.OptionsDisplay() + "\n";
    return text;
}

void ExpectGolden(const CalculatedLease& lease, const std::string& name)
{
    const std::filesystem::path file =
        std::filesystem::path(KESTRANE_FIXTURES_DIR) / "lease" / "results" / (name + ".txt");
    const std::string rendered = Render(lease);
    if (std::getenv("KESTRANE_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(file.parent_path());
        TestFiles::WriteFile(file, rendered);
        GTEST_SKIP() << "wrote " << file;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_EQ(rendered, TestFiles::ReadFile(file)) << name;
}

} // namespace

// 10,000 and 2 points over 36 monthly payments at 10 %, compound interest on
// 30/360 with monthly compounding.
TEST(Golden, RegularLeaseWithPoints)
{
    CalculatedLease lease;
    lease.Set(LeaseSlot::kPoints, 2);
    lease.Calculate();
    ExpectGolden(lease, "regular-with-points");
}

// Actuarial interest with every kind of row: two advance payments, a step up
// of three payments at 50 %, December interest only, a step down of two
// fixed payments, and a residual of 10 % one period after the last payment.
TEST(Golden, ActuarialLeaseWithPaymentOptions)
{
    CalculatedLease lease;
    lease.Set(LeaseSlot::kComputeMethod, 1);
    lease.Set(LeaseSlot::kAmount, 25000);
    lease.Set(LeaseSlot::kRate, 7.25);
    lease.Set(LeaseSlot::kPayments, 24);
    CFOptions& o = lease.model.lease.options;
    o.advance.paymenttype = 2;
    o.stepup.steps = 1;
    o.stepup.substeps[1] = 3;
    o.stepup.pct[1] = 50;
    o.stepup.pctvalid[1] = true;
    o.stepup.pctprecision[1] = 0;
    o.seasonal.month[12] = true;
    o.seasonal.monthtype[12] = CFStep::kInterestOnly;
    o.stepdown.steps = 1;
    o.stepdown.substeps[1] = 2;
    o.stepdown.type[1] = CFStep::kFixedAmount;
    o.stepdown.amt[1] = 500;
    o.stepdown.amtvalid[1] = true;
    o.stepdown.amtprecision[1] = 2;
    o.residual.payments = 1;
    o.residual.type = CFResidual::kPercentOfCost;
    o.residual.pct = 10;
    o.residual.pctvalid = true;
    o.residual.occurs = CFResidual::kOnePeriodAfterLast;
    lease.Calculate();
    ExpectGolden(lease, "actuarial-with-options");
}

TEST(Golden, USRuleLeaseWithUnpaidInterest)
{
    CalculatedLease lease;
    MakeUSRuleLeaseWithUnpaidInterest(lease);
    lease.Calculate();
    ASSERT_TRUE(lease.schedule->IsEscrowColumnShown());
    ExpectGolden(lease, "us-rule-escrow");
}
