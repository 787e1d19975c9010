// Leases typed into a new window whose APR followed the rounding method
// rather than the payments the schedule shows: round up and round down
// showed one APR for payments a unit apart. The APR the information list
// shows is the rate at which the shown payments repay the lease.
#include "LeaseInputTestSupport.h"
#include "ShownFigures.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MDatesStepping.h"
#include "support/RecordingAlertPresenter.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MAlerts.h"

#include <cstdint>
#include <memory>
#include <string>

namespace {

struct AprCase
{
    const char* name;
    std::int32_t rounding;
    const char* rate;
    const char* amount;
    const char* payments;
    const char* payment;     // every row but the last
    const char* lastPayment; // with the leftover of the rounding
    const char* apr;
};

// Monthly on 30/360, compounded monthly, amounts shown without decimals,
// from 15 January 2024 with the first payment a month later. The rates of
// the shown payments: 7.294 % for 47 payments of 602 and one of 606, 7.208 %
// for 601 and 605, 7.2437 % for 601 and 628, 5.998 % for 443 and 448.
const AprCase kCases[] = {
    {"round up", MNumberFormatting::kRoundUp, "7.25", "25000", "48", "602", "606", "7.29400 %"},
    {"round down", MNumberFormatting::kRoundDown, "7.25", "25000", "48", "601", "605", "7.20805 %"},
    {"round to nearest", MNumberFormatting::kRoundToNearest, "7.25", "25000", "48", "601", "628",
     "7.24369 %"},
    {"to nearest, no points", MNumberFormatting::kRoundToNearest, "6", "10000", "24", "443", "448",
     "5.99789 %"},
};

class AprOfShownPayments : public testing::TestWithParam<AprCase>
{
protected:
    void SetUp() override
    {
        SettingsSnapshot settings;
        settings.dayCount = MDaycount::kDaycount30_360;
        settings.roundingType = GetParam().rounding;
        settings.amountDecimals = 0;
        settings.adjustDates = MDates::kAdjustNone;
        MGlobalsAndConstants::ApplySettings(settings);
        window = LeaseInputTest::NewDocumentWindow();
    }

    std::string Schedule(int row, int column)
    {
        return CellText(*window->ListSchedule(), row, column);
    }

    ScreenFormats formats;
    RecordingAlertPresenter alerts;
    MAlerts::ScopedPresenter presenter {alerts};
    std::unique_ptr<WLease> window;
};

// The parameter as test names and failures show it.
void PrintTo(const AprCase& c, std::ostream* out)
{
    *out << c.name << ", " << c.amount << " at " << c.rate << " %";
}

} // namespace

TEST_P(AprOfShownPayments, TheAprIsTheRateOfThePaymentsShown)
{
    const AprCase& c = GetParam();
    using LeaseInputTest::TypeInto;
    TypeInto(window->EditLeaseRate(), QString::fromLatin1(c.rate));
    TypeInto(window->EditLeaseAmount(), QString::fromLatin1(c.amount));
    TypeInto(window->EditLeasePmts(), QString::fromLatin1(c.payments));
    TypeInto(window->EditLeaseDate(), LeaseInputTest::ScreenDate(15, 1, 2024));
    TypeInto(window->EditLeaseFirstPmtDate(), LeaseInputTest::ScreenDate(15, 2, 2024));
    LeaseInputTest::LeaveField();
    LeaseInputTest::FireTimer(*window);

    const int rows = window->ListSchedule()->RowCount();
    ASSERT_EQ(rows, std::stoi(c.payments) + 1);
    for (int row = 1; row < rows - 1; ++row)
        ASSERT_EQ(Schedule(row, 2), c.payment) << "row " << row;
    EXPECT_EQ(Schedule(rows - 1, 2), c.lastPayment);
    EXPECT_EQ(Schedule(rows - 1, 7), "0");
    EXPECT_EQ(CellText(*window->ListInfo(), 7, 3), c.apr);
}

INSTANTIATE_TEST_SUITE_P(TypedLeases, AprOfShownPayments, testing::ValuesIn(kCases));
