// Leases whose figures did not add up, or that were not repaid without a
// word, calculated in a real window and read back from what it shows: the
// schedule list, the warning label, the alert and the result buttons.
#include "CalculatedWindow.h"
#include "ShownFigures.h"

#include "support/ProbingAlertPresenter.h"
#include "lease/model/LeaseCodes.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/SystemBeep.h"
#include "ui/controls/TBBevelButtonResult.h"

#include <QLabel>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace {

constexpr int kAprRow = 7; // of the information list

class FiguresAddUp : public testing::Test
{
protected:
    FiguresAddUp() { previousBeep_ = SystemBeep::SetHandler([this] { ++beeps; }); }
    ~FiguresAddUp() override { SystemBeep::SetHandler(previousBeep_); }

    ListBox& Schedule() { return *window.ListSchedule(); }
    std::string Cell(int row, int column) { return CellText(Schedule(), row, column); }
    std::string Result(int index) { return window.BevelButtonResult(index)->Result().toStdString(); }
    int LastRow() { return Schedule().RowCount() - 1; }

    QColor RowColour(int row) { return ::RowColour(Schedule(), row); }

    // The sum of a column's shown amounts.
    std::int64_t ColumnSum(int column)
    {
        std::int64_t sum = 0;
        for (int r = 0; r < Schedule().RowCount(); ++r)
            sum += ShownUnits(Cell(r, column));
        return sum;
    }

    // Every balance the list shows is the one before less the principal.
    void ExpectBalancesAddUp()
    {
        for (int r = 1; r < Schedule().RowCount(); ++r) {
            if (Cell(r, 2).empty() && Cell(r, 5).empty())
                continue; // the lease and points rows lend; they show no principal
            EXPECT_EQ(ShownUnits(Cell(r - 1, 7)) - ShownUnits(Cell(r, 5)), ShownUnits(Cell(r, 7)))
                << "row " << r;
        }
    }

    // The one warning the calculation gave: its label, its alert, its beep
    // and its marked row.
    void ExpectWarning(const QString& label, const std::string& message, int row)
    {
        EXPECT_EQ(window.LabelNegative()->text(), label);
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].alert.message, message);
        EXPECT_EQ(alerts.alerts[0].window, &window);
        EXPECT_EQ(beeps, 1);
        ListBox& list = Schedule();
        EXPECT_TRUE(list.viewport()->rect().contains(list.visualRect(list.model()->index(row, 0))));
        EXPECT_EQ(RowColour(row), QColor::fromRgb(kWarnedRow));
        for (int other : {0, row - 1, row + 1}) {
            if (other != row && other >= 0 && other <= LastRow()) {
                EXPECT_NE(RowColour(other), QColor::fromRgb(kWarnedRow)) << "row " << other;
            }
        }
    }

    // Yearly payments compounded yearly from 15 January 2025, a year after
    // the lease date.
    void MakeYearly(double rate, double amount, double payments)
    {
        lease.Set(LeaseSlot::kRate, rate);
        lease.Set(LeaseSlot::kAmount, amount);
        lease.Set(LeaseSlot::kPayments, payments);
        lease.Set(LeaseSlot::kPaymentsPerYear, 1);
        lease.Set(LeaseSlot::kCompounding, 1);
        lease.Set(LeaseSlot::kFirstPaymentDate, Day(2025, 1, 15));
    }

    void SetSeasonalMonth(std::size_t month, std::int32_t type, double amount)
    {
        CFSeasonal& seasonal = lease.Options().seasonal;
        seasonal.month[month] = true;
        seasonal.monthtype[month] = type;
        seasonal.monthamt[month] = amount;
        seasonal.monthamtvalid[month] = true;
    }

    CalculatedWindow lease {CalculatedWindow::Shown::kInUse};
    WLease& window = lease.window;
    ProbingAlertPresenter alerts;
    MAlerts::ScopedPresenter presenter {alerts};
    int beeps = 0;

private:
    std::function<void()> previousBeep_;
};

} // namespace

// Rounded down, the first interest is 50.00 (10,000 × 0.5 %, which doubles
// hold as 50.000000000000…1): no cent is lost to the binary representation,
// and every shown balance is the one before less the shown principal. Every
// later interest is rounded down as the schedule shows it, so the payment
// that repays the lease is 304.21, a cent below the one rounded to nearest.
TEST_F(FiguresAddUp, RoundingDownTakesTheDecimalsTheFiguresStandFor)
{
    lease.Set(LeaseSlot::kRate, 6);
    lease.Set(LeaseSlot::kLeaseDate, Day(2026, 1, 15));
    lease.Set(LeaseSlot::kFirstPaymentDate, Day(2026, 2, 15));
    lease.Set(LeaseSlot::kRoundingMethod, MNumberFormatting::kRoundDown);
    lease.Calculate();
    EXPECT_EQ(Result(0), "304.21");
    EXPECT_EQ(Cell(1, 2), "304.21");
    EXPECT_EQ(Cell(1, 3), "50.00");
    EXPECT_EQ(Cell(1, 5), "254.21");
    EXPECT_EQ(Cell(1, 7), "9,745.79");
    EXPECT_EQ(Cell(2, 3), "48.72"); // 0.5 % of 9,745.79 is 48.72895
    ExpectBalancesAddUp();
    EXPECT_EQ(ShownUnits(Result(2)), ColumnSum(2));
    EXPECT_EQ(ShownUnits(Result(3)), ColumnSum(3));
    EXPECT_EQ(window.LabelNegative()->text(), QString());
    EXPECT_TRUE(alerts.alerts.empty());
}

// Fixed seasonal payments of 800 in every other month, paid three times
// over the term, take 14,400 of a lease of 10,000: no lease, and no figure.
// The window showed a payment of -150.71 and warned of it; it shows nothing,
// warns of nothing, and the months' total is what it names.
TEST_F(FiguresAddUp, FixedPaymentsAboveTheAmountShowNoFigure)
{
    for (std::size_t month : {1, 3, 5, 7, 9, 11})
        SetSeasonalMonth(month, CFStep::kFixedAmount, 800);
    window.EditLeaseAmount()->Value = window.lease().value[LeaseSlot::kAmount];
    UserTyping::Forget();
    window.windowDocument().CalculateLease();
    WLeaseResultsProbe::UpdateListScheduleAndResults(window);
    LeaseWindowTestSupport::LetWarningAlertCome(window);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Result(k), "") << k;
    EXPECT_EQ(Schedule().RowCount(), 0);
    EXPECT_EQ(window.LabelNegative()->text(), QString());
    for (const auto& told : alerts.alerts)
        EXPECT_NE(told.alert.message, "Negative payment");
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(LeaseCodes::UnknownSettingMessage(LeaseCodes::Setting::SeasonalValue, window.lease()),
              "The total of the seasonal payments is outside its limits, the lease is not "
              "calculated until it is changed");
}

// Five annual payments, all in January, all interest only: nothing repays
// the lease, and the last row still owes all of it.
TEST_F(FiguresAddUp, ALeaseThatInterestOnlyNeverRepaysIsTold)
{
    MakeYearly(8, 10'000, 5);
    SetSeasonalMonth(1, CFStep::kInterestOnly, 0);
    lease.Calculate();
    EXPECT_EQ(Result(0), "0.00");
    EXPECT_EQ(Cell(LastRow(), 7), "10,000.00");
    EXPECT_EQ(Result(2), "4,000.00");
    EXPECT_EQ(Result(3), "4,000.00");
    EXPECT_EQ(ShownUnits(Result(3)), ColumnSum(3));
    ExpectBalancesAddUp();
    ExpectWarning(QStringLiteral("Balance left over!"),
                  "Balance left after the last payment", LastRow());
    // No rate makes payments that leave the lease owed repay it.
    EXPECT_EQ(CellText(*window.ListInfo(), kAprRow, 3), "?");
}

// An advance of 10 % of 55,000 and four fixed January payments of 12,000
// leave 9,997.22 owed: the user is told, and the interest is what accrued
// (6 % a year on 49,500, then on 40,470, 30,898.20 and 20,752.09).
TEST_F(FiguresAddUp, ALeaseItsFixedPaymentsDoNotRepayIsTold)
{
    MakeYearly(6, 55'000, 5);
    lease.Options().advance.paymenttype = CFAdvance::kPercentOfCost;
    lease.Options().advance.pct = 10;
    lease.Options().advance.pctvalid = true;
    SetSeasonalMonth(1, CFStep::kFixedAmount, 12'000);
    lease.Calculate();
    EXPECT_EQ(Cell(LastRow(), 7), "9,997.22");
    EXPECT_EQ(Result(2), "53,500.00");
    EXPECT_EQ(Result(3), "8,497.22");
    EXPECT_EQ(ShownUnits(Result(2)), ColumnSum(2));
    EXPECT_EQ(ShownUnits(Result(3)), ColumnSum(3));
    ExpectBalancesAddUp();
    ExpectWarning(QStringLiteral("Balance left over!"),
                  "Balance left after the last payment", LastRow());
    EXPECT_EQ(CellText(*window.ListInfo(), kAprRow, 3), "?");
}

// 100,000,000 at 100 % a year, repaid by one payment a year later: the
// payment is twice the amount, the solver's upper bound, which settles the
// lease exactly.
TEST_F(FiguresAddUp, APaymentAtTheSolversBoundIsShown)
{
    MakeYearly(100, 100'000'000, 1);
    lease.Calculate();
    EXPECT_EQ(Result(0), "200,000,000.00");
    EXPECT_EQ(Result(2), "200,000,000.00");
    EXPECT_EQ(Result(3), "100,000,000.00");
    EXPECT_EQ(Cell(1, 2), "200,000,000.00");
    EXPECT_EQ(Cell(1, 7), "0.00");
    EXPECT_TRUE(alerts.alerts.empty());

    // Two payments from ten years on: no payment up to the bound repays it.
    lease.Set(LeaseSlot::kPayments, 2);
    lease.Set(LeaseSlot::kFirstPaymentDate, Day(2034, 1, 15));
    lease.Calculate();
    EXPECT_EQ(Result(0), "?");
    EXPECT_EQ(Result(2), "?");
    EXPECT_EQ(Cell(1, 2), "?");
}
