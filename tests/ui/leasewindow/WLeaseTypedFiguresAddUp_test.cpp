// Leases typed into a new window whose figures a user could not add up by
// hand: a share of the payment, a percentage of the cost or a rounded
// interest that the rows did not carry in whole units of the last decimal,
// last rows that showed a negative interest, and closed last rows that
// showed a negative payment without a word. Each is read back from what the
// window shows: the schedule list, the result buttons and the warning.
#include "LeaseInputTestSupport.h"
#include "ShownFigures.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MDatesStepping.h"
#include "support/BeepCounter.h"
#include "support/LastPaymentLeases.h"
#include "support/RecordingAlertPresenter.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/TBBevelButtonResult.h"

#include <QLabel>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

using LeaseInputTest::ScreenDate;
using LeaseInputTest::TypeInto;

class TypedFiguresAddUp : public testing::Test
{
protected:
    // A new document's window under the settings new leases take.
    void Open(const SettingsSnapshot& settings)
    {
        MGlobalsAndConstants::ApplySettings(settings);
        window = LeaseInputTest::NewDocumentWindow();
    }

    // Settings as the preferences give them: compound interest, monthly
    // payments and compounding, round to nearest, 2 decimals.
    static SettingsSnapshot Monthly(std::int32_t dayCount, std::int32_t rounding,
                                    std::int32_t decimals)
    {
        SettingsSnapshot s;
        s.dayCount = dayCount;
        s.roundingType = rounding;
        s.amountDecimals = decimals;
        s.adjustDates = MDates::kAdjustNone;
        return s;
    }

    CFLeaseRecord& Lease() { return window->windowDocument().model().lease; }

    // A payment option as its sheet's OK leaves it.
    void TakeOption(std::int32_t option) { window->UpdatePaymentOption(option); }

    // Types the lease, from 15 January 2024 with the first payment a month
    // later (a week for weekly payments), and lets the timer's period pass.
    void Type(const char* rate, const char* amount, const char* payments, bool weekly = false)
    {
        TypeInto(window->EditLeaseRate(), QString::fromLatin1(rate));
        TypeInto(window->EditLeaseAmount(), QString::fromLatin1(amount));
        TypeInto(window->EditLeasePmts(), QString::fromLatin1(payments));
        TypeInto(window->EditLeaseDate(), ScreenDate(15, 1, 2024));
        TypeInto(window->EditLeaseFirstPmtDate(),
                 weekly ? ScreenDate(22, 1, 2024) : ScreenDate(15, 2, 2024));
        LeaseInputTest::LeaveField();
        LeaseInputTest::FireTimer(*window);
        LeaseWindowTestSupport::LetWarningAlertCome(*window);
        ASSERT_GT(RowCount(), 1);
    }

    ListBox& Schedule() { return *window->ListSchedule(); }
    int RowCount() { return Schedule().RowCount(); }
    int LastRow() { return RowCount() - 1; }
    std::string Cell(int row, int column)
    {
        return CellText(Schedule(), row, column);
    }
    std::string Result(int index)
    {
        return window->BevelButtonResult(index)->Result().toStdString();
    }
    std::int64_t ColumnSum(int column)
    {
        std::int64_t sum = 0;
        for (int r = 0; r < RowCount(); ++r)
            sum += ShownUnits(Cell(r, column));
        return sum;
    }

    // What a user checks by hand: every row's payment is its interest and
    // its principal, every balance the one before less the principal, the
    // totals the columns' sums, Total paid less Total interest the amount
    // financed, and the last row, closed on a zero balance, shows the
    // interest it accrued, which on a balance owed at a positive rate is
    // never negative. No warning is given.
    void ExpectFiguresAddUp()
    {
        for (int r = 1; r < RowCount(); ++r) {
            if (Cell(r, 1) == "points")
                continue; // the points lend, as the lease does
            SCOPED_TRACE("row " + std::to_string(r) + ": " + Cell(r, 2) + " | " + Cell(r, 3) +
                         " | " + Cell(r, 5) + " | " + Cell(r, 7));
            EXPECT_EQ(ShownUnits(Cell(r, 2)), ShownUnits(Cell(r, 3)) + ShownUnits(Cell(r, 5)));
            EXPECT_EQ(ShownUnits(Cell(r - 1, 7)) - ShownUnits(Cell(r, 5)), ShownUnits(Cell(r, 7)));
        }
        EXPECT_EQ(ShownUnits(Result(2)), ColumnSum(2));
        EXPECT_EQ(ShownUnits(Result(3)), ColumnSum(3));
        EXPECT_EQ(ShownUnits(Result(2)) - ShownUnits(Result(3)), ShownUnits(Result(1)));
        EXPECT_EQ(ShownUnits(Cell(LastRow(), 7)), 0);
        EXPECT_GE(ShownUnits(Cell(LastRow(), 3)), 0);
        EXPECT_EQ(window->LabelNegative()->text(), QString());
        EXPECT_TRUE(alerts.alerts.empty());
    }

    ScreenFormats formats;
    RecordingAlertPresenter alerts;
    MAlerts::ScopedPresenter presenter {alerts};
    std::unique_ptr<WLease> window;
};

} // namespace

// A step of three payments at 50 % pays half the solved payment, rounded to
// the cent as the payment is: the rows carry it so, and the amount financed
// is what Total paid less Total interest leaves.
TEST_F(TypedFiguresAddUp, AStepPaysItsShareOfThePaymentInWholeCents)
{
    Open(Monthly(MDaycount::kDaycount30_360, MNumberFormatting::kRoundToNearest, 2));
    CFStep& up = Lease().options.stepup;
    up.steps = 1;
    up.substeps[1] = 3;
    up.type[1] = CFStep::kPercentage;
    up.pct[1] = 50;
    up.pctvalid[1] = true;
    TakeOption(1);
    Type("10", "10000", "12");
    const std::int64_t payment = ShownUnits(Result(0));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(Cell(row, 1), std::to_string(row) + " step up");
        // Half the payment, to the nearest cent.
        EXPECT_LE(std::abs(2 * ShownUnits(Cell(row, 2)) - payment), 1) << Cell(row, 2);
    }
    EXPECT_EQ(Result(1), "10,000.00");
    ExpectFiguresAddUp();
}

// A seasonal April at 50 % of a payment shown without decimals.
TEST_F(TypedFiguresAddUp, ASeasonalMonthPaysItsShareInWholeUnits)
{
    Open(Monthly(MDaycount::kDaycountAct365F, MNumberFormatting::kRoundToNearest, 0));
    CFSeasonal& seasonal = Lease().options.seasonal;
    seasonal.month[4] = true;
    seasonal.monthtype[4] = CFStep::kPercentage;
    seasonal.monthpct[4] = 50;
    seasonal.monthpctvalid[4] = true;
    TakeOption(2);
    Type("12.5", "181812.79", "36");
    EXPECT_EQ(Result(1), "181,813");
    const std::int64_t payment = ShownUnits(Result(0));
    int april = 0;
    for (int row = 1; row < LastRow(); ++row) {
        if (Cell(row, 1).find("seasonal") == std::string::npos)
            continue;
        ++april;
        EXPECT_LE(std::abs(2 * ShownUnits(Cell(row, 2)) - payment), 1) << Cell(row, 2);
    }
    EXPECT_EQ(april, 3);
    ExpectFiguresAddUp();
}

// An advance of 10 % of 94,483.50 pays 9,448 of a lease shown without
// decimals: the row's payment is its principal, with no interest.
TEST_F(TypedFiguresAddUp, AnAdvanceAsAPercentageOfCostPaysWholeUnits)
{
    Open(Monthly(MDaycount::kDaycountAct365F, MNumberFormatting::kRoundToNearest, 0));
    CFAdvance& advance = Lease().options.advance;
    advance.paymenttype = CFAdvance::kPercentOfCost;
    advance.pct = 10;
    advance.pctvalid = true;
    TakeOption(0);
    Type("8", "94483.50", "36");
    EXPECT_EQ(Cell(1, 1), "1 advance");
    EXPECT_EQ(Cell(1, 2), "9,448");
    EXPECT_EQ(Cell(1, 3), "");
    EXPECT_EQ(Cell(1, 5), "9,448");
    EXPECT_EQ(Cell(1, 7), "85,036");
    EXPECT_EQ(Result(1), "94,484");
    ExpectFiguresAddUp();
}

// Four step-up steps of four quarterly payments at shares with four
// decimals, then four regular payments: every step pays its share rounded
// to the cent, and the totals are the columns' sums.
TEST_F(TypedFiguresAddUp, StepsOfSharesWithFourDecimalsAddUp)
{
    SettingsSnapshot settings = Monthly(MDaycount::kDaycountAct365F,
                                        MNumberFormatting::kRoundToNearest, 2);
    settings.paymentsPerYear = 4;
    settings.compounding = 4;
    Open(settings);
    CFStep& up = Lease().options.stepup;
    up.steps = 4;
    const double shares[] = {88.8487, 91.5142, 94.2596, 97.0874};
    for (std::size_t i = 1; i <= 4; ++i) {
        up.substeps[i] = 4;
        up.type[i] = CFStep::kPercentage;
        up.pct[i] = shares[i - 1];
        up.pctvalid[i] = true;
    }
    TakeOption(1);
    Type("8", "100000", "20");
    const auto payment = static_cast<double>(ShownUnits(Result(0)));
    for (int row = 1; row <= 16; ++row) {
        // The share of the payment, to the nearest cent.
        const double share = shares[(row - 1) / 4] / 100;
        EXPECT_LE(std::abs(static_cast<double>(ShownUnits(Cell(row, 2))) - payment * share), 0.5 + 1e-6)
            << "row " << row << ": " << Cell(row, 2);
    }
    ExpectFiguresAddUp();
}

// A month on 30/360 at 6 % accrues 0.5 % of the balance before it, so
// 0.5 % of 9,745.78 is 48.7289: round down shows 48.72 and round up 48.73.
// Each rounds the interest as the schedule shows it, in every row.
TEST_F(TypedFiguresAddUp, RoundUpAndRoundDownActOnTheInterestAsShown)
{
    for (const std::int32_t rounding : {MNumberFormatting::kRoundDown, MNumberFormatting::kRoundUp}) {
        const bool up = rounding == MNumberFormatting::kRoundUp;
        SCOPED_TRACE(up ? "round up" : "round down");
        Open(Monthly(MDaycount::kDaycount30_360, rounding, 2));
        Type("6", "10000", "36");
        EXPECT_EQ(Cell(1, 3), "50.00");
        for (int row = 1; row <= LastRow(); ++row) {
            // A two-hundredth of the balance before, in cents, down or up.
            const std::int64_t before = ShownUnits(Cell(row - 1, 7));
            EXPECT_EQ(ShownUnits(Cell(row, 3)), up ? (before + 199) / 200 : before / 200)
                << "row " << row << " on " << Cell(row - 1, 7);
        }
        ExpectFiguresAddUp();
    }
}

// Weekly payments compounded weekly on 30E/360, whose solved payment leaves
// a few units over by the last row: the last row shows the interest its week
// accrued and the leftover in its payment.
TEST_F(TypedFiguresAddUp, TheLastRowClosesWithTheInterestItAccrued)
{
    const struct
    {
        const char* rate;
        const char* amount;
        const char* payments;
        std::int32_t decimals;
    } cases[] = {{"12", "99999", "104", 0}, {"5", "250000", "720", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " over " + c.payments);
        SettingsSnapshot settings =
            Monthly(MDaycount::kDaycount30E_360, MNumberFormatting::kRoundToNearest, c.decimals);
        settings.paymentsPerYear = 52;
        settings.compounding = 52;
        Open(settings);
        Type(c.rate, c.amount, c.payments, true);
        // The last week accrues interest on what is still owed.
        EXPECT_GT(ShownUnits(Cell(LastRow(), 3)), 0);
        EXPECT_NE(Cell(LastRow(), 2), Result(0));
        ExpectFiguresAddUp();
    }
}

// The regular payment's rounding leaves more over by the last row than the
// payment itself: the last row, closed on a zero balance, shows a negative
// payment although the payment the engine holds for it is the regular one.
// The window tells the user as of any negative last payment: the label, a
// beep, the alert, the list scrolled to the last row and the row marked. At
// 30 % the large last payment the rounding needs is shown and not told of.
TEST_F(TypedFiguresAddUp, AClosedLastPaymentBelowZeroIsTold)
{
    for (const LastPaymentLease& typed : kLastPaymentLeases) {
        SCOPED_TRACE(std::string(typed.amount) + " at " + typed.rate + " % over " + typed.payments +
                     ", " + std::to_string(typed.decimals) + " decimals");
        alerts.alerts.clear();
        const BeepCounter beeps;
        Open(Monthly(MDaycount::kDaycount30_360, MNumberFormatting::kRoundToNearest,
                     typed.decimals));
        Type(typed.rate, typed.amount, typed.payments);
        const int last = LastRow();
        EXPECT_EQ(Result(0), typed.payment);
        EXPECT_EQ(Cell(last - 1, 2), typed.payment);
        EXPECT_EQ(Cell(last, 2), typed.lastPayment);
        EXPECT_EQ(ShownUnits(Cell(last, 7)), 0);
        ListBox& list = Schedule();
        if (typed.negative) {
            EXPECT_EQ(window->LabelNegative()->text(), QStringLiteral("Negative last payment!"));
            EXPECT_EQ(beeps.count(), 1);
            EXPECT_EQ(alerts.alerts.size(), 1u);
            for (const RecordingAlertPresenter::ShownAlert& shown : alerts.alerts) {
                EXPECT_EQ(shown.alert.message, "Negative last payment");
                EXPECT_EQ(shown.window, window.get());
            }
            EXPECT_TRUE(
                list.viewport()->rect().contains(list.visualRect(list.model()->index(last, 0))));
            EXPECT_EQ(RowColour(list, last), QColor::fromRgb(kWarnedRow));
            EXPECT_NE(RowColour(list, last - 1), QColor::fromRgb(kWarnedRow));
        } else {
            EXPECT_EQ(window->LabelNegative()->text(), QString());
            EXPECT_EQ(beeps.count(), 0);
            EXPECT_TRUE(alerts.alerts.empty());
            list.scrollToBottom();
            EXPECT_NE(RowColour(list, last), QColor::fromRgb(kWarnedRow));
        }
    }
}
