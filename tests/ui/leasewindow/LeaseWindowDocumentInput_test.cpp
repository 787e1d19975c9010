// What the input handlers store, without a window: which changes of a number
// or date field are reported, the first-payment deferment, the lease of a
// new document, the settings a window remembers, and the calculation
// requests that never nest.
#include "ui/leasewindow/LeaseWindowDocument.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDates.h"
#include "core/dates/MDatesStepping.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseCodes.h"

#include <gtest/gtest.h>

namespace {

std::int32_t Day(std::int32_t day, std::int32_t month, std::int32_t year)
{
    return MDates::DaynumberFromDayMonthYear(day, month, year);
}

} // namespace

TEST(LeaseWindowDocumentInput, ANumberIsReportedOnlyWhenTheStoredValueChanges)
{
    LeaseWindowDocument document;
    CFLeaseRecord& lease = document.model().lease;
    const double& last = document.model().last.value[LeaseSlot::kAmount];
    // Typed 1234.561 at two decimals: stored rounded, reported.
    EXPECT_TRUE(document.NumberInputChanged(LeaseSlot::kAmount, true, 1234.561, 2));
    EXPECT_TRUE(lease.valid[LeaseSlot::kAmount]);
    EXPECT_DOUBLE_EQ(lease.value[LeaseSlot::kAmount], 1234.56);
    EXPECT_DOUBLE_EQ(last, 1234.56);
    // More decimals that round to the same amount: nothing to report.
    EXPECT_FALSE(document.NumberInputChanged(LeaseSlot::kAmount, true, 1234.5649, 2));
    // An invalid text keeps the number, clears the flag and is reported on
    // every keystroke.
    EXPECT_TRUE(document.NumberInputChanged(LeaseSlot::kAmount, false, 0, 2));
    EXPECT_TRUE(document.NumberInputChanged(LeaseSlot::kAmount, false, 0, 2));
    EXPECT_FALSE(lease.valid[LeaseSlot::kAmount]);
    EXPECT_DOUBLE_EQ(lease.value[LeaseSlot::kAmount], 1234.56);
    EXPECT_EQ(last, -1);
    // The same amount again after an invalid text is a change.
    EXPECT_TRUE(document.NumberInputChanged(LeaseSlot::kAmount, true, 1234.56, 2));
}

TEST(LeaseWindowDocumentInput, TheRateRemembersWhatWasTyped)
{
    LeaseWindowDocument document;
    const CFLeaseRecord& lease = document.model().lease;
    EXPECT_TRUE(document.NumberInputChanged(LeaseSlot::kRate, true, 5.1234, 2, true));
    EXPECT_DOUBLE_EQ(lease.value[LeaseSlot::kRate], 5.12);
    // The stored rate stays 5.12, but the remembered typed rate differs from
    // it: while the typed rate has more decimals, each keystroke counts.
    EXPECT_TRUE(document.NumberInputChanged(LeaseSlot::kRate, true, 5.1231, 2, true));
    EXPECT_TRUE(document.NumberInputChanged(LeaseSlot::kRate, true, 5.12, 2, true));
    EXPECT_FALSE(document.NumberInputChanged(LeaseSlot::kRate, true, 5.12, 2, true));
    // The number of payments is stored as the field reads it.
    EXPECT_TRUE(document.NumberInputChanged(LeaseSlot::kPayments, true, 36, std::nullopt));
    EXPECT_EQ(lease.value[LeaseSlot::kPayments], 36);
}

TEST(LeaseWindowDocumentInput, ADateIsReportedWhenItsDayChangesOrItIsNoDate)
{
    LeaseWindowDocument document;
    const CFLeaseRecord& lease = document.model().lease;
    const std::int32_t day = Day(15, 1, 2010);
    // The previous values of the dates start at 0: the first date is a change.
    EXPECT_TRUE(document.DateInputChanged(LeaseSlot::kLeaseDate, true, day));
    EXPECT_FALSE(document.DateInputChanged(LeaseSlot::kLeaseDate, true, day));
    EXPECT_TRUE(document.DateInputChanged(LeaseSlot::kLeaseDate, false, 0));
    EXPECT_FALSE(lease.valid[LeaseSlot::kLeaseDate]);
    EXPECT_EQ(lease.value[LeaseSlot::kLeaseDate], day);
    EXPECT_TRUE(document.DateInputChanged(LeaseSlot::kLeaseDate, true, day));
}

TEST(LeaseWindowDocumentInput, ALimitChangeStoresWhatTheFieldShowsWithoutAReport)
{
    LeaseWindowDocument document;
    CFLeaseRecord& lease = document.model().lease;
    document.NumberInputChanged(LeaseSlot::kAmount, true, 5000, 2);
    document.StoreFieldValue(LeaseSlot::kAmount, false, 5000, 2);
    EXPECT_FALSE(lease.valid[LeaseSlot::kAmount]);
    EXPECT_EQ(document.model().last.value[LeaseSlot::kAmount], -1);
    document.StoreFieldValue(LeaseSlot::kAmount, true, 5000.004, 2);
    EXPECT_TRUE(lease.valid[LeaseSlot::kAmount]);
    EXPECT_DOUBLE_EQ(lease.value[LeaseSlot::kAmount], 5000);
    // The value stored is the one last seen: typing it again reports nothing.
    EXPECT_FALSE(document.NumberInputChanged(LeaseSlot::kAmount, true, 5000, 2));
}

TEST(LeaseWindowDocumentInput, TheDefermentStepsWholeMonthsUnderTheDateAdjustment)
{
    const struct
    {
        std::int32_t leaseDate;
        std::int32_t adjustment;
        std::int32_t months;
        std::int32_t firstPayment;
    } cases[] = {
        {Day(31, 1, 2011), MDates::kAdjustNone, 1, Day(28, 2, 2011)},
        {Day(28, 2, 2011), MDates::kAdjustNone, 1, Day(28, 3, 2011)},
        {Day(28, 2, 2011), MDates::kAdjustEndOfMonth, 1, Day(31, 3, 2011)},
        {Day(30, 11, 2010), MDates::kAdjustNone, 3, Day(28, 2, 2011)},
        {Day(15, 1, 2010), MDates::kAdjustNone, 0, Day(15, 1, 2010)},
        // A Saturday moved to the following business day.
        {Day(16, 1, 2010), MDates::kAdjustFollowing, 0, Day(18, 1, 2010)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leaseDate);
        LeaseWindowDocument document;
        CFLeaseRecord& lease = document.model().lease;
        lease.value[LeaseSlot::kLeaseDate] = c.leaseDate;
        lease.value[LeaseSlot::kAdjustDates] = c.adjustment;
        EXPECT_EQ(document.DeferFirstPayment(c.months), c.firstPayment);
        EXPECT_EQ(lease.value[LeaseSlot::kDeferment], c.months);
    }
}

TEST(LeaseWindowDocumentInput, ANewLeaseTakesTheSettingsAndTheTValueModesTheirOwnRules)
{
    const struct
    {
        std::int32_t method;
        std::int32_t adjustment;
        std::int32_t rounding;
        bool usRule;
        // The US rule of the settings, which simple interest alone takes.
        bool usRuleSetting = false;
    } cases[] = {
        {ComputeMethod::kCompound, MDates::kAdjustNone, MNumberFormatting::kRoundDown, false},
        {ComputeMethod::kSimple, MDates::kAdjustNone, MNumberFormatting::kRoundDown, false},
        {ComputeMethod::kTValueNormal, MDates::kAdjustEndOfMonth,
         MNumberFormatting::kRoundToNearest, false},
        {ComputeMethod::kTValueUSRule, MDates::kAdjustEndOfMonth,
         MNumberFormatting::kRoundToNearest, true},
        {ComputeMethod::kCompound, MDates::kAdjustNone, MNumberFormatting::kRoundDown, false, true},
        {ComputeMethod::kActuarial, MDates::kAdjustNone, MNumberFormatting::kRoundDown, false,
         true},
        {ComputeMethod::kSimple, MDates::kAdjustNone, MNumberFormatting::kRoundDown, true, true},
        {ComputeMethod::kTValueNormal, MDates::kAdjustEndOfMonth,
         MNumberFormatting::kRoundToNearest, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + (c.usRuleSetting ? ", US rule set" : ""));
        SettingsSnapshot settings;
        settings.computeMethod = c.method;
        settings.usRule = c.usRuleSetting;
        settings.adjustDates = MDates::kAdjustNone;
        settings.roundingType = MNumberFormatting::kRoundDown;
        settings.dayCount = 3;
        settings.yearLength = 360;
        settings.compounding = 4;
        settings.paymentsPerYear = 2;
        settings.percentageDecimals = 3;
        settings.amountDecimals = 1;
        LeaseWindowDocument::PrintDefaults print;
        print.print[LeasePrintItem::kTitle] = true;
        print.text[LeasePrintItem::kTitle] = "Fleet";
        print.text[LeasePrintItem::kNote] = "note";
        const std::int32_t today = Day(3, 3, 2021);

        LeaseWindowDocument document;
        document.SetDefaultValues(settings, today, print);
        const CFLeaseRecord& lease = document.model().lease;
        EXPECT_EQ(lease.value[LeaseSlot::kComputeMethod], c.method);
        EXPECT_EQ(lease.value[LeaseSlot::kAdjustDates], c.adjustment);
        EXPECT_EQ(lease.value[LeaseSlot::kRoundingMethod], c.rounding);
        EXPECT_EQ(lease.valid[LeaseSlot::kUSRule], c.usRule);
        EXPECT_EQ(lease.value[LeaseSlot::kDaycount], 3);
        EXPECT_EQ(lease.value[LeaseSlot::kYearLength], 360);
        EXPECT_EQ(lease.value[LeaseSlot::kCompounding], 4);
        EXPECT_EQ(lease.value[LeaseSlot::kPaymentsPerYear], 2);
        EXPECT_EQ(lease.value[LeaseSlot::kPercentageDecimals], 3);
        EXPECT_EQ(lease.value[LeaseSlot::kAmountDecimals], 1);
        for (const std::size_t slot : {LeaseSlot::kLeaseDate, LeaseSlot::kPrintDate}) {
            EXPECT_TRUE(lease.valid[slot]);
            EXPECT_EQ(lease.value[slot], today);
        }
        // The lease date is known as seen, so filling its field reports nothing.
        EXPECT_EQ(document.model().last.value[LeaseSlot::kLeaseDate], today);
        for (const std::size_t slot : {LeaseSlot::kRate, LeaseSlot::kAmount, LeaseSlot::kPayments})
            EXPECT_FALSE(lease.valid[slot]);
        EXPECT_TRUE(lease.printit[LeasePrintItem::kTitle]);
        EXPECT_FALSE(lease.printit[LeasePrintItem::kRate]);
        EXPECT_EQ(lease.printingstring[LeasePrintItem::kTitle], "Fleet");
        EXPECT_EQ(lease.printingstring[LeasePrintItem::kNote], "note");
    }
}

TEST(LeaseWindowDocumentInput, RememberingTheSettingsTakesWhatADeactivationTakes)
{
    LeaseWindowDocument document;
    CFLeaseRecord& lease = document.model().lease;
    lease.value[LeaseSlot::kAmountDecimals] = 1;
    lease.value[LeaseSlot::kPercentageDecimals] = 4;
    lease.value[LeaseSlot::kComputeMethod] = ComputeMethod::kTValueNormal;
    lease.options.advance.paymenttype = 2;
    document.RememberSettings("[mm/dd/yyyy]", ",");
    const LeaseWindowState& state = document.state;
    EXPECT_EQ(state.lastAmtRounding, 1);
    EXPECT_EQ(state.lastPctRounding, 4);
    EXPECT_EQ(state.lastComputeMethod, ComputeMethod::kTValueNormal);
    EXPECT_EQ(state.lastdateformat, "[mm/dd/yyyy]");
    EXPECT_EQ(state.lastdecsep, ",");
    EXPECT_EQ(state.lastMinimumNumberOfPayments, document.model().MinimumNumberOfPayments());
    EXPECT_EQ(state.lastMinimumNumberOfPayments, 3);
    EXPECT_EQ(state.lastMinimumLeaseAmount, document.model().MinimumLeaseAmount());
}

TEST(LeaseWindowDocumentInput, ARequestDuringACalculationRunsAfterItNeverInsideIt)
{
    LeaseWindowDocument document;
    int depth = 0;
    int deepest = 0;
    int runs = 0;
    std::function<void()> calculation = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        ++runs;
        // The first run's own steps ask for another calculation, twice.
        if (runs == 1) {
            EXPECT_FALSE(document.RequestCalculation(calculation));
            EXPECT_FALSE(document.RequestCalculation(calculation));
        }
        --depth;
    };
    EXPECT_TRUE(document.RequestCalculation(calculation));
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(runs, 2);

    // A calculation that asks again every time still comes to an end.
    runs = 0;
    std::function<void()> greedy = [&] {
        ++runs;
        document.RequestCalculation(greedy);
    };
    EXPECT_TRUE(document.RequestCalculation(greedy));
    EXPECT_EQ(runs, 3);
    // And the next request runs again.
    runs = 0;
    EXPECT_TRUE(document.RequestCalculation([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
}

// A slot a document held as no value gives no figure until the user's own
// change of its field stores what the field shows; the lease then
// calculates.
TEST(LeaseWindowDocumentInput, TheUsersChangeOfASlotReadAsNoValueStoresWhatTheFieldShows)
{
    LeaseWindowDocument document;
    CFLeaseRecord& lease = document.model().lease;
    lease.value[LeaseSlot::kComputeMethod] = ComputeMethod::kCompound;
    lease.value[LeaseSlot::kDaycount] = 3;
    lease.value[LeaseSlot::kCompounding] = 12;
    lease.value[LeaseSlot::kPaymentsPerYear] = 12;
    lease.value[LeaseSlot::kYearLength] = 365;
    lease.value[LeaseSlot::kAmountDecimals] = 2;
    lease.value[LeaseSlot::kPercentageDecimals] = 5;
    document.NumberInputChanged(LeaseSlot::kAmount, true, 10000, 2);
    document.NumberInputChanged(LeaseSlot::kPoints, true, 0, 5);
    document.NumberInputChanged(LeaseSlot::kPayments, true, 12, std::nullopt);
    document.DateInputChanged(LeaseSlot::kLeaseDate, true, Day(15, 1, 2024));
    lease.unreadable[LeaseSlot::kRate] = true;
    lease.unreadable[LeaseSlot::kFirstPaymentDate] = true;
    EXPECT_EQ(LeaseCodes::UnknownSetting(lease), LeaseCodes::Setting::Rate);

    document.NumberInputChanged(LeaseSlot::kRate, true, 7.5, 5);
    EXPECT_FALSE(lease.unreadable[LeaseSlot::kRate]);
    EXPECT_EQ(LeaseCodes::UnknownSetting(lease), LeaseCodes::Setting::FirstPaymentDate);
    document.DateInputChanged(LeaseSlot::kFirstPaymentDate, true, Day(15, 2, 2024));
    EXPECT_EQ(LeaseCodes::UnknownSetting(lease), std::nullopt);
    document.model().CalculateLease();
    EXPECT_EQ(document.model().paymentResult(), LeaseModel::PaymentResult::Solved);
}
