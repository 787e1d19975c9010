#include "support/CashFlowTestSupport.h"

#include "core/cashflow/CashFlow.h"
#include "core/cashflow/MCashFlow.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

TEST(CashFlowSettings, GeneralRecordTakesTheSettingsItIsGiven)
{
    SettingsGuard guard;
    MGlobalsAndConstants::gCPY = 4;
    MGlobalsAndConstants::gDayCountConvention = MDaycount::kDaycount30_360;
    MGlobalsAndConstants::gRoundingType = MNumberFormatting::kRoundToNearest;
    MGlobalsAndConstants::gAdjustDates = 0;
    MGlobalsAndConstants::gComputeMethod = ComputeMethod::kSimple;
    MGlobalsAndConstants::gYearLength = 360;
    MNumberFormatting::gAmountsRounding = 3;
    MNumberFormatting::gPercentageRounding = 4;

    const CashFlowGeneralRecord record(MGlobalsAndConstants::CurrentSettings());
    EXPECT_EQ(record.CPY, 4);
    EXPECT_EQ(record.daycount, MDaycount::kDaycount30_360);
    EXPECT_EQ(record.roundingType, MNumberFormatting::kRoundToNearest);
    EXPECT_EQ(record.adjustdates, 0);
    EXPECT_EQ(record.computeMethod, ComputeMethod::kSimple);
    EXPECT_EQ(record.yearLength, 360);
    EXPECT_EQ(record.roundingAmt, 3);
    EXPECT_EQ(record.roundingPct, 4);
    EXPECT_EQ(record.compType, 2);
    EXPECT_TRUE(record.variableAutoUpdate);
    EXPECT_FALSE(record.USRule);
    EXPECT_FALSE(record.rateValid);
    EXPECT_EQ(record.theme, 0);
    EXPECT_EQ(record.rate, 0);

    // A cash flow keeps the settings it was made with; a later change of
    // the globals reaches only what is made from a new snapshot.
    CashFlow cf(MGlobalsAndConstants::CurrentSettings());
    MGlobalsAndConstants::gCPY = 52;
    MNumberFormatting::gAmountsRounding = 0;
    EXPECT_EQ(cf.cpy(), 4);
    EXPECT_EQ(cf.roundingAmt(), 3);
    EXPECT_EQ(CashFlowGeneralRecord(MGlobalsAndConstants::CurrentSettings()).CPY, 52);
    EXPECT_EQ(CashFlow().cpy(), 12) << "without settings a cash flow takes the initial values";
}

TEST(CashFlowSettings, StartUpDefaults)
{
    const CashFlowGeneralRecord record;
    EXPECT_EQ(record.CPY, 12);
    EXPECT_EQ(record.daycount, MDaycount::kDaycountAct365F);
    EXPECT_EQ(record.roundingType, MNumberFormatting::kRoundNone);
    EXPECT_EQ(record.adjustdates, 1);
    EXPECT_EQ(record.computeMethod, ComputeMethod::kCompound);
    EXPECT_EQ(record.yearLength, 365);
    EXPECT_EQ(record.roundingAmt, 2);
    EXPECT_EQ(record.roundingPct, 5);
    EXPECT_EQ(MGlobalsAndConstants::gContext, "Kestrane");
}

TEST(CashFlowSettings, EffectiveRateAndCompoundingType)
{
    struct Case
    {
        std::int32_t cpy;
        double ear;
        std::int32_t compType;
    };
    const Case cases[] = {
        {Compounding::kNone, 0.12, 1},
        {12, 0.1268250301319698, 2},
        {Compounding::kContinuous, 0.1274968515793757, 2},
        {1, 0.12, 2},
        // (1 + 0.12/365)^365 - 1, worked in decimal: pow on a rounded 1 + r
        // missed it by 10 units in its last place.
        {365, 0.12747461563840260, 2},
    };
    for (const auto& c : cases) {
        CashFlow cf;
        cf.setRate(12);
        cf.setCpy(c.cpy);
        EXPECT_NEAR(cf.ear(), c.ear, 1e-15) << c.cpy;
        EXPECT_EQ(cf.compType(), c.compType) << c.cpy;
    }
}

TEST(CashFlowSettings, DaysPerYearByComputeMethod)
{
    struct Case
    {
        std::int32_t method, daycount, yearLength, days;
    };
    const Case cases[] = {
        {ComputeMethod::kCompound, MDaycount::kDaycountAct360, 364, 360},
        {ComputeMethod::kCompound, MDaycount::kDaycountAct365F, 364, 365},
        {ComputeMethod::kCompound, MDaycount::kDaycount30_360, 364, 360},
        {ComputeMethod::kCompound, MDaycount::kDaycountActAct, 360, 365},
        {ComputeMethod::kActuarial, MDaycount::kDaycountAct360, 364, 364},
        {ComputeMethod::kSimple, MDaycount::kDaycountAct365F, 360, 360},
        {ComputeMethod::kCanadian, MDaycount::kDaycount30_360, 365, 365},
    };
    for (const auto& c : cases) {
        CashFlow cf;
        cf.setComputeMethod(c.method);
        cf.setDaycount(c.daycount);
        cf.setYearLength(c.yearLength);
        EXPECT_EQ(cf.daysPerYear(), c.days) << c.method << "/" << c.daycount;
    }
}

TEST(CashFlowSettings, ThemeNames)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "Cash Flow"}, {1, "Lease"}, {2, "Loan"}, {3, ""}, {-1, ""}};
    for (const auto& [theme, name] : cases) {
        CashFlow cf;
        cf.setTheme(theme);
        EXPECT_EQ(cf.themeDescriprion(), name) << theme;
    }
}

TEST(CashFlowSettings, GetGeneralIsASeparateCopyWithTheDerivedValues)
{
    CashFlow cf;
    cf.setCpy(Compounding::kNone);
    cf.setTheme(1);
    cf.setRate(6.5);
    CashFlowGeneralRecord record = cf.GetGeneral();
    EXPECT_EQ(record.compType, 1);
    EXPECT_EQ(record.themedescription, "Lease");
    EXPECT_EQ(record.rate, 6.5);
    record.rate = 9;
    record.theme = 2;
    EXPECT_EQ(cf.rate(), 6.5);
    EXPECT_EQ(cf.theme(), 1);
}

TEST(CashFlowSettings, SetGeneralTakesEverySettingOfAnother)
{
    CashFlow source;
    source.setCpy(4);
    source.setRate(5.25);
    source.setRateValid(true);
    source.setRatePrecision(2);
    source.setVariable(812.34);
    source.setVariablePrecision(2);
    source.setVariableValid(true);
    source.setVariableAutoUpdate(false);
    source.setSortOrder(3);
    source.setTheme(2);
    source.setDaycount(MDaycount::kDaycount30E_360);
    source.setRoundingAmt(1);
    source.setRoundingPct(3);
    source.setRoundingType(MNumberFormatting::kRoundUp);
    source.setComputeMethod(ComputeMethod::kActuarial);
    source.setYearLength(364);
    source.setAdjustDates(5);
    source.setUSRule(true);

    CashFlow target;
    target.SetGeneral(source.GetGeneral());
    EXPECT_EQ(target.cpy(), 4);
    EXPECT_EQ(target.rate(), 5.25);
    EXPECT_TRUE(target.rateValid());
    EXPECT_EQ(target.ratePrecision(), 2);
    EXPECT_EQ(target.variable(), 812.34);
    EXPECT_EQ(target.variablePrecision(), 2);
    EXPECT_TRUE(target.variableValid());
    EXPECT_FALSE(target.variableAutoUpdate());
    EXPECT_EQ(target.sortOrder(), 3);
    EXPECT_EQ(target.theme(), 2);
    EXPECT_EQ(target.daycount(), MDaycount::kDaycount30E_360);
    EXPECT_EQ(target.roundingAmt(), 1);
    EXPECT_EQ(target.roundingPct(), 3);
    EXPECT_EQ(target.roundingType(), MNumberFormatting::kRoundUp);
    EXPECT_EQ(target.computeMethod(), ComputeMethod::kActuarial);
    EXPECT_EQ(target.yearLength(), 364);
    EXPECT_EQ(target.adjustDates(), 5);
    EXPECT_TRUE(target.USRule());
    EXPECT_EQ(target.compType(), 2);
}

TEST(CashFlowSettings, CopyToCopiesTheCalculationSettings)
{
    CashFlow source;
    source.setVariableAutoUpdate(false);
    source.setRateValid(true);
    source.setVariableValid(true);
    source.setUSRule(true);
    source.setSortOrder(7);
    source.setRatePrecision(3);
    source.setVariablePrecision(4);
    source.setCpy(2);
    source.setDaycount(MDaycount::kDaycount30EPlus_360);
    source.setRate(8.125);
    source.setVariable(455.5);
    source.setRoundingType(MNumberFormatting::kRoundDown);
    source.setRoundingPct(1);
    source.setRoundingAmt(0);
    source.setComputeMethod(ComputeMethod::kSimple);
    source.setYearLength(360);
    source.setAdjustDates(0);
    source.setTheme(0);

    CashFlow target;
    target.setTheme(2);
    target.AddEvent(1, MCashFlow::kSingleOutflow, "old", "", 10, 1);
    ASSERT_TRUE(source.CopyTo(target));

    EXPECT_EQ(target.GetEventCount(), -1);
    EXPECT_EQ(target.data.Ubound(), -1);
    EXPECT_FALSE(target.variableAutoUpdate());
    EXPECT_TRUE(target.rateValid());
    EXPECT_TRUE(target.variableValid());
    EXPECT_TRUE(target.USRule());
    EXPECT_EQ(target.sortOrder(), 7);
    EXPECT_EQ(target.ratePrecision(), 3);
    EXPECT_EQ(target.variablePrecision(), 4);
    EXPECT_EQ(target.cpy(), 2);
    EXPECT_EQ(target.daycount(), MDaycount::kDaycount30EPlus_360);
    EXPECT_EQ(target.rate(), 8.125);
    EXPECT_EQ(target.variable(), 455.5);
    EXPECT_EQ(target.roundingType(), MNumberFormatting::kRoundDown);
    EXPECT_EQ(target.roundingPct(), 1);
    EXPECT_EQ(target.roundingAmt(), 0);
    EXPECT_EQ(target.computeMethod(), ComputeMethod::kSimple);
    EXPECT_EQ(target.yearLength(), 360);
    EXPECT_EQ(target.adjustDates(), 0);
    // The target keeps its own theme.
    EXPECT_EQ(target.theme(), 2);
}

TEST(CashFlowSettings, CopyToRenumbersTheEventsByPosition)
{
    CashFlow source;
    source.setVariable(250);
    source.AddEvent(1, MCashFlow::kSingleOutflow, "lease", "the car", 100, 10000);
    source.AddEvent(2, MCashFlow::kSingleOutflow, "points", "", 100, 100);
    ASSERT_TRUE(source.AddEvent(201, MCashFlow::kPeriodicUnknown, "payment", "monthly", 131, 1, 12,
                                3, 2, 5, 1));

    CashFlow target;
    ASSERT_TRUE(source.CopyTo(target));
    ASSERT_EQ(EventIds(target), (std::vector<std::int32_t> {0, 1, 2}));
    const char* comments[] = {"lease", "points", "payment"};
    for (std::int32_t i = 0; i <= 2; ++i) {
        const CashFlowEventsRecord event = target.GetEventIndex(i);
        const CashFlowEventsRecord original = source.GetEventIndex(i);
        EXPECT_EQ(event.comment, comments[i]);
        EXPECT_EQ(event.details, "");
        EXPECT_EQ(event.type, original.type);
        EXPECT_EQ(event.daynumber, original.daynumber);
        EXPECT_EQ(event.amount, original.amount);
        EXPECT_EQ(event.ppy, original.ppy);
        EXPECT_EQ(event.periods, original.periods);
        EXPECT_EQ(event.changetype, original.changetype);
        EXPECT_EQ(event.changevalue, original.changevalue);
        EXPECT_EQ(event.changestep, original.changestep);
    }
    EXPECT_EQ(RowIds(target), (std::vector<std::int32_t> {0, 1, 2, 2, 2}));
    EXPECT_EQ(RowDays(target), RowDays(source));
    EXPECT_EQ(RowValues(target), RowValues(source));
    for (const auto& row : RowsOf(target))
        EXPECT_EQ(row.variable, row.id == 2 ? 250 : 1);

    // The source is unchanged, and later changes stay apart.
    EXPECT_EQ(EventIds(source), (std::vector<std::int32_t> {1, 2, 201}));
    target.DeleteEvent(1);
    EXPECT_EQ(source.GetEventCount(), 2);
    EXPECT_EQ(source.data.Ubound(), 4);
}

TEST(CashFlowSettings, CopyToSkipsEventsOfNoKnownMainTypeButKeepsTheirNumber)
{
    CashFlow source;
    source.AddEvent(10, MCashFlow::kSingleOutflow, "a", "", 100, 1);
    source.AddEvent(11, 3, "b", "", 110, 1);
    source.AddEvent(12, MCashFlow::kSingleInflow, "c", "", 120, 1);

    CashFlow target;
    ASSERT_TRUE(source.CopyTo(target));
    EXPECT_EQ(EventIds(target), (std::vector<std::int32_t> {0, 2}));
    EXPECT_EQ(target.GetEvent(2)->comment, "c");
    EXPECT_EQ(RowIds(target), (std::vector<std::int32_t> {0, 2}));
}

TEST(CashFlowSettings, CopyDatesItsSeriesAsTheSource)
{
    CashFlow source;
    source.setAdjustDates(0);
    ASSERT_TRUE(source.AddEvent(1, MCashFlow::kPeriodicInflow, "", "", Day(2010, 4, 30), 100, 12, 4,
                                0, 0, 0));

    CashFlow target;
    target.setAdjustDates(1);
    ASSERT_TRUE(source.CopyTo(target));
    EXPECT_EQ(target.adjustDates(), 0);
    EXPECT_EQ(RowDays(target), RowDays(source));
    EXPECT_EQ(RowDays(target)[1], Day(2010, 5, 30));
}

TEST(CashFlowSettings, CopyKeepsTheAnchorOfASeries)
{
    CashFlow source;
    source.setAdjustDates(0);
    ASSERT_TRUE(source.AddEvent(1, 34, "", "", Day(2024, 2, 29), 100, 12, 3, 0, 0, 0,
                                SeriesAnchor {Day(2024, 1, 31), 1}));

    CashFlow target;
    ASSERT_TRUE(source.CopyTo(target));
    EXPECT_EQ(RowDays(target), RowDays(source));
    EXPECT_EQ(RowDays(target),
              (std::vector<std::int32_t> {Day(2024, 2, 29), Day(2024, 3, 31), Day(2024, 4, 30)}));
}

namespace {

// Everything a copy holds that a calculation or a reader could see.
struct CopyContents
{
    std::vector<std::tuple<std::int32_t, std::int32_t, std::string, std::string, std::int32_t,
                           double, std::int32_t, std::int32_t, std::int32_t, double, std::int32_t,
                           std::int32_t, bool>>
        events;
    std::vector<std::tuple<std::int32_t, std::int32_t, double, std::int32_t, double, double>> rows;
    bool operator==(const CopyContents&) const = default;
};

CopyContents ContentsOf(const CashFlow& cf)
{
    CopyContents c;
    for (std::int32_t i = 0; i <= cf.GetEventCount(); ++i) {
        const CashFlowEventsRecord e = cf.GetEventIndex(i);
        c.events.emplace_back(e.id, e.type, e.comment, e.details, e.daynumber, e.amount, e.periods,
                              e.ppy, e.changetype, e.changevalue, e.changestep, e.oldid,
                              e.anchor.has_value());
    }
    for (const CashFlowDataRecord& r : RowsOf(cf))
        c.rows.emplace_back(r.id, r.daynumber, r.value, r.type, r.variable, r.amount);
    return c;
}

} // namespace

TEST(CashFlowSettings, CopyFromMappedRowsIsTheCopyOfTheEvents)
{
    // Ids that do not follow the events' order (a later event of a smaller id
    // on a shared day), an anchored series, a series that grows, a single
    // amount given through the periodic form, and an event of no known main
    // type, whose number the copy skips.
    CashFlow source;
    source.setVariable(321.5);
    source.setAdjustDates(0);
    source.AddEvent(50, 2, "lease", "x", Day(2024, 1, 31), 1000);
    ASSERT_TRUE(source.AddEvent(40, 64, "step up", "", Day(2024, 2, 29), 0.5, 12, 3, 0, 0, 0,
                                SeriesAnchor {Day(2024, 1, 31), 1}));
    ASSERT_TRUE(source.AddEvent(7, 34, "grows", "", Day(2024, 1, 31), 10, 12, 4, 2, 5, 1));
    ASSERT_TRUE(source.AddEvent(60, 32, "single", "", Day(2024, 3, 31), 70, 12, 5, 1, 3, 2));
    ASSERT_TRUE(source.AddEvent(61, 33, "odd", "", Day(2024, 3, 31), 1, 12, 2, 0, 0, 0));
    source.AddEvent(3, 62, "payment", "", Day(2024, 3, 31), 1);

    // Every id is its own, so each row's event is the one with its id.
    std::vector<std::int32_t> rowEvents;
    for (const CashFlowDataRecord& row : RowsOf(source)) {
        for (std::int32_t e = 0; e <= source.GetEventCount(); ++e) {
            if (source.GetEventID(e) == row.id)
                rowEvents.push_back(e);
        }
    }
    ASSERT_EQ(rowEvents.size(), RowsOf(source).size());

    CashFlow expanded;
    ASSERT_TRUE(source.CopyTo(expanded));
    CashFlow mapped;
    mapped.AddEvent(9, 2, "old", "", 1, 1);
    ASSERT_TRUE(source.CopyTo(mapped, rowEvents));
    EXPECT_EQ(ContentsOf(mapped), ContentsOf(expanded));
    EXPECT_EQ(mapped.variable(), 321.5);

    // A mapping to events of other ids, or without every row, is not taken:
    // the copy is made by expanding.
    std::swap(rowEvents.front(), rowEvents.back());
    CashFlow misplaced;
    ASSERT_TRUE(source.CopyTo(misplaced, rowEvents));
    EXPECT_EQ(ContentsOf(misplaced), ContentsOf(expanded));
    CashFlow unmapped;
    rowEvents.pop_back();
    ASSERT_TRUE(source.CopyTo(unmapped, rowEvents));
    EXPECT_EQ(ContentsOf(unmapped), ContentsOf(expanded));
}

TEST(CashFlowSettings, CopyOntoItselfChangesNothing)
{
    CashFlow cf;
    cf.AddEvent(5, MCashFlow::kSingleOutflow, "lease", "x", 100, 1);
    ASSERT_TRUE(cf.CopyTo(cf));
    EXPECT_EQ(EventIds(cf), std::vector<std::int32_t> {5});
    EXPECT_EQ(cf.GetEvent(5)->details, "x");
    EXPECT_EQ(RowIds(cf), std::vector<std::int32_t> {5});
}
