/*
 * Checks how a cash flow turns its events into dated, signed rows, and how the event list and the
 * row table stay in step. An event goes in through AddEvent or EditEvent, a single amount becoming
 * one row and a series one row per occurrence, and the tests read the result back through the row
 * table and the event getters. Rows are sorted by day and then id, while events stay in the order
 * they were added, so the two orders can differ. Each test builds its own cash flows, so none
 * depends on another having run.
 */
#include "support/CashFlowTestSupport.h"

#include "core/cashflow/CashFlow.h"
#include "core/cashflow/MCashFlow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace MCashFlow;

namespace {

// Single outflow events of amount 1 on the given days, ids 1, 2, 3, ...
void AddSingles(CashFlow& cf, const std::vector<std::int32_t>& days)
{
    // The ids rise with the position in the list, so for days given in ascending order, equal days
    // included, row i is the event with id i + 1.
    std::int32_t id = 1;
    for (std::int32_t day : days)
        cf.AddEvent(id++, kSingleOutflow, "", "", day, 1);
}

} // namespace

TEST(CashFlow, NewCashFlowIsEmpty)
{
    CashFlow cf;
    // GetEventCount answers the index of the last event, not a number of events: -1 when empty, 0
    // with one event. Loops over events therefore run up to and including it.
    EXPECT_EQ(cf.GetEventCount(), -1);
    EXPECT_EQ(cf.data.Ubound(), -1);
    EXPECT_EQ(cf.GetUnknownCount(), 0);
    EXPECT_FALSE(cf.HasInterestOnlyEvents());
    EXPECT_FALSE(cf.HasRateChangeEvents());
    EXPECT_EQ(cf.GetEvent(1), nullptr);
    // Deleting an id that is not there reports false, while emptying a list that is already empty
    // still counts as success.
    EXPECT_FALSE(cf.DeleteEvent(1));
    EXPECT_TRUE(cf.DeleteAllEvents());
    EXPECT_EQ(cf.FindDayIndex(10), -1);
    const CashFlowDataIdxFound day = cf.FindDay(10);
    // On an empty table the place where a row belongs is index 0, so found is what tells a match
    // from an insertion point.
    EXPECT_EQ(day.index, 0);
    EXPECT_FALSE(day.found);
    const CashFlowDataIdxFound dayId = cf.FindDayID(10, 3);
    EXPECT_EQ(dayId.index, 0);
    EXPECT_FALSE(dayId.found);
    EXPECT_EQ(cf.pane, 0);
}

// Runs each single type through the short AddEvent form and checks both results: the row, where
// the sign may be turned, and the event, which keeps the amount as it was given.
TEST(CashFlow, SingleEventsGiveOneSignedRow)
{
    struct Case
    {
        std::int32_t type;
        double amount, value, variable;
    };
    const Case cases[] = {
        {kSingleOutflow, 1000, -1000, 1},     // outflow: negated
        {kSingleOutflow, -50, 50, 1},         // a negative outflow turns positive
        {kSingleInflow, 1000, 1000, 1},       // inflow
        {kSingleInterestOnly, 0, 0, 1},       // interest only
        {kSingleFixedPrincipal, 300, 300, 1}, // fixed principal
        {kSingleUnknown, 1, 1, 250},          // unknown: the multiplier, times the solved amount
        {kSingleRateChange, 7.5, 7.5, 1},     // rate change: the new rate
    };
    for (const auto& c : cases) {
        CashFlow cf;
        // Set before the event is added, because a row takes its variable at that moment. Only the
        // unknown type is expected to carry the 250; the others get the neutral multiplier 1.
        cf.setVariable(250);
        cf.AddEvent(9, c.type, "payment", "note", 1000, c.amount);
        ASSERT_EQ(cf.data.Ubound(), 0) << c.type;
        const CashFlowDataRecord row = cf.data.Get(0);
        EXPECT_EQ(row.id, 9);
        EXPECT_EQ(row.type, c.type);
        EXPECT_EQ(row.daynumber, 1000);
        EXPECT_EQ(row.value, c.value) << c.type;
        EXPECT_EQ(row.variable, c.variable) << c.type;

        const CashFlowEventsRecord* event = cf.GetEvent(9);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->amount, c.amount);
        // The short form has no frequency or period arguments, so the event is stored with one
        // period and frequency 0.
        EXPECT_EQ(event->periods, 1);
        EXPECT_EQ(event->ppy, 0);
        EXPECT_EQ(event->comment, "payment");
        EXPECT_EQ(event->details, "note");
    }
}

// Each date is counted from the first day, not from the row before it. From 31 January the second
// row is clipped to 28 February, yet the third is 31 March again; stepping from the clipped day
// would give 28 March. Rule 1 keeps a month-end start on month ends, so 30 April leads to 31 May
// where rule 0 gives 30 May.
TEST(CashFlow, PeriodicEventsAreDatedFromTheFirstDayUnderTheAdjustmentRule)
{
    struct Case
    {
        std::int32_t adjust, ppy, start;
        std::vector<std::int32_t> days;
    };
    const Case cases[] = {
        {0,
         12,
         Day(2010, 1, 31),
         {Day(2010, 1, 31), Day(2010, 2, 28), Day(2010, 3, 31), Day(2010, 4, 30)}},
        {0, 12, Day(2010, 4, 30), {Day(2010, 4, 30), Day(2010, 5, 30), Day(2010, 6, 30)}},
        {1, 12, Day(2010, 4, 30), {Day(2010, 4, 30), Day(2010, 5, 31), Day(2010, 6, 30)}},
        {0, 4, Day(2010, 11, 30), {Day(2010, 11, 30), Day(2011, 2, 28), Day(2011, 5, 30)}},
        {0, 52, Day(2010, 1, 1), {Day(2010, 1, 1), Day(2010, 1, 8), Day(2010, 1, 15)}},
        {0, 26, Day(2010, 1, 1), {Day(2010, 1, 1), Day(2010, 1, 15), Day(2010, 1, 29)}},
        {0, 365, Day(2010, 2, 27), {Day(2010, 2, 27), Day(2010, 2, 28), Day(2010, 3, 1)}},
        {0, 24, Day(2010, 1, 31), {Day(2010, 1, 31), Day(2010, 2, 15), Day(2010, 2, 28)}},
        // A weekend start stays: the first occurrence is never stepped.
        {3, 12, Day(2010, 5, 1), {Day(2010, 5, 1), Day(2010, 6, 1), Day(2010, 7, 1)}},
    };
    for (const auto& c : cases) {
        CashFlow cf;
        cf.setAdjustDates(c.adjust);
        // The number of expected days doubles as the period count, so a case cannot ask for more
        // or fewer rows than it lists.
        const auto periods = static_cast<std::int32_t>(c.days.size());
        ASSERT_TRUE(cf.AddEvent(1, kPeriodicInflow, "", "", c.start, 100, c.ppy, periods, 0, 0, 0));
        EXPECT_EQ(RowDays(cf), c.days) << "ppy " << c.ppy << " adjust " << c.adjust;
        EXPECT_EQ(RowValues(cf), std::vector<double>(c.days.size(), 100));
        EXPECT_EQ(cf.GetEvent(1)->periods, periods);
        EXPECT_EQ(cf.GetEvent(1)->ppy, c.ppy);
    }
}

TEST(CashFlow, AnchoredSeriesIsSteppedFromItsAnchor)
{
    // A series that is position 3 of a monthly stepping from 31 January: it
    // starts on the clipped 30 April and pays on 31 May and 30 June, where
    // stepped from its own first day it would pay on the 30th each time.
    // Under the following rule a series anchored at Saturday 15 June 2024
    // goes back to the 15th after its own first day was moved to the 17th.
    struct Case
    {
        // count is how many steps the series' own first day lies from the anchor, so occurrence k
        // is step count + k. With anchor 31 January and count 3, k = 1 is step 4, which is 31 May.
        std::int32_t adjust, anchorDay, count, start;
        std::vector<std::int32_t> days;
    };
    const Case cases[] = {
        {0,
         Day(2024, 1, 31),
         3,
         Day(2024, 4, 30),
         {Day(2024, 4, 30), Day(2024, 5, 31), Day(2024, 6, 30)}},
        {3,
         Day(2024, 6, 15),
         0,
         Day(2024, 6, 17),
         {Day(2024, 6, 17), Day(2024, 7, 15), Day(2024, 8, 15)}},
    };
    for (const auto& c : cases) {
        CashFlow cf;
        cf.setAdjustDates(c.adjust);
        ASSERT_TRUE(cf.AddEvent(1, 34, "step up", "", c.start, 100, 12, 3, 0, 0, 0,
                                SeriesAnchor {c.anchorDay, c.count}));
        EXPECT_EQ(RowDays(cf), c.days) << "adjust " << c.adjust;
        const CashFlowEventsRecord* event = cf.GetEvent(1);
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->daynumber, c.start);
        EXPECT_EQ(event->periods, 3);
        // OccurrenceDay has to give the same days as the rows, since both describe one schedule.
        // Occurrence 0 is the start day itself, even where the anchor's own step would be another
        // day, as with the 17th against the 15th.
        for (std::int32_t k = 0; k < 3; ++k)
            EXPECT_EQ(event->OccurrenceDay(k, c.adjust), c.days[static_cast<std::size_t>(k)]);
    }
}

// Occurrence i, counted from 0, has grown i / changestep times in whole numbers. With step 2 and a
// linear 10, occurrences 0 to 4 have grown 0, 0, 1, 1, 2 times: 100, 100, 110, 110, 120. Rule 2
// adds the change value, rule 1 applies it as a percentage, and outflows grow in size before the
// sign is turned.
TEST(CashFlow, PeriodicEventsGrowEveryChangeStep)
{
    struct Case
    {
        const char* name;
        std::int32_t type, periods, changetype;
        double changevalue;
        std::int32_t changestep;
        std::vector<double> values;
    };
    const Case cases[] = {
        {"constant", kPeriodicInflow, 3, 0, 10, 1, {100, 100, 100}},
        {"linear outflow", kPeriodicOutflow, 4, 2, 10, 1, {-100, -110, -120, -130}},
        {"linear inflow by twos", kPeriodicInflow, 5, 2, 10, 2, {100, 100, 110, 110, 120}},
        {"geometric", kPeriodicInflow, 4, 1, 10, 1, {100, 110, 121, 133.1}},
        {"geometric outflow", kPeriodicOutflow, 3, 1, 10, 1, {-100, -110, -121}},
        {"negative step counts like its size",
         kPeriodicInflow,
         5,
         2,
         10,
         -2,
         {100, 100, 110, 110, 120}},
        // A step read from a damaged document: its size is beyond any count.
        {"most negative step",
         kPeriodicInflow,
         3,
         2,
         10,
         std::numeric_limits<std::int32_t>::min(),
         {100, 100, 100}},
        {"step 0 never grows", kPeriodicInflow, 3, 1, 10, 0, {100, 100, 100}},
        {"unknown growth rule", kPeriodicInflow, 3, 3, 10, 1, {100, 100, 100}},
    };
    for (const auto& c : cases) {
        CashFlow cf;
        ASSERT_TRUE(cf.AddEvent(1, c.type, "", "", Day(2020, 1, 1), 100, 12, c.periods,
                                c.changetype, c.changevalue, c.changestep));
        const std::vector<double> values = RowValues(cf);
        // Asserted rather than expected, because the loop below indexes both lists and would read
        // past the shorter one.
        ASSERT_EQ(values.size(), c.values.size()) << c.name;
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_NEAR(values[i], c.values[i], 1e-9) << c.name << " occurrence " << i + 1;
    }
}

// A monthly series that grows 10 percent once every 12 payments: 100 for the first year, 110 for
// the second and 121 for the third. The division i / 12 is done in integers before the cast, so i
// = 11 gives power 0 and i = 12 gives power 1.
TEST(CashFlow, GeometricGrowthByTheYear)
{
    CashFlow cf;
    ASSERT_TRUE(cf.AddEvent(1, kPeriodicInflow, "", "", Day(2020, 1, 1), 100, 12, 36, 1, 10, 12));
    const std::vector<double> values = RowValues(cf);
    ASSERT_EQ(values.size(), 36u);
    for (std::size_t i = 0; i < 36; ++i)
        EXPECT_NEAR(values[i], 100 * std::pow(1.1, static_cast<double>(i / 12)), 1e-9) << i;
}

// In an unknown series the amount is a multiplier and stays in value, while variable holds the
// solved amount; a payment is the product of the two, here 0.5 times 321.5.
TEST(CashFlow, UnknownRowsOfASeriesTakeTheSolvedAmount)
{
    CashFlow cf;
    cf.setVariable(321.5);
    ASSERT_TRUE(
        cf.AddEvent(11, kPeriodicUnknown, "step up", "", Day(2020, 1, 15), 0.5, 12, 3, 0, 0, 0));
    for (const auto& row : RowsOf(cf)) {
        EXPECT_EQ(row.id, 11);
        EXPECT_EQ(row.type, kPeriodicUnknown);
        EXPECT_EQ(row.value, 0.5);
        EXPECT_EQ(row.variable, 321.5);
    }
    // Counts events, not rows: the three rows come from one series.
    EXPECT_EQ(cf.GetUnknownCount(), 1);
}

// Period counts of 1, 0 and below all yield one row on the start day, but the event keeps the
// number it was given, so the count stored in an event cannot be taken as its number of rows.
TEST(CashFlow, ASeriesOfFewerThanTwoPeriodsIsItsFirstRowAndKeepsItsPeriods)
{
    struct Case
    {
        std::int32_t type, periods;
        double value;
    };
    const Case cases[] = {
        {kPeriodicInflow, 1, 100},
        {kPeriodicInflow, 0, 100},
        {kPeriodicOutflow, 0, -100},
        {kPeriodicUnknown, 0, 100},
        {kPeriodicInflow, -3, 100},
        {kPeriodicInflow, std::numeric_limits<std::int32_t>::min(), 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " periods " + std::to_string(c.periods));
        CashFlow cf;
        // The lease on day 100 sorts ahead of the series, which puts the row under test at index 1
        // both on day 200 and, after the edit, on day 300.
        cf.AddEvent(1, kSingleOutflow, "lease", "", 100, 1000);
        // Linear growth of 10 per occurrence is passed on purpose: the first occurrence has not
        // grown yet, so the row must still be 100 in size.
        ASSERT_TRUE(cf.AddEvent(2, c.type, "step", "", 200, 100, 12, c.periods, 2, 10, 1));
        EXPECT_EQ(EventIds(cf), (std::vector<std::int32_t> {1, 2}));
        EXPECT_EQ(cf.GetEvent(2)->periods, c.periods);
        EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 2}));
        EXPECT_EQ(cf.data.GetDaynumber(1), 200);
        EXPECT_EQ(cf.data.Get(1).value, c.value);

        // Editing into such a series replaces the event in the same way.
        ASSERT_TRUE(cf.EditEvent(2, c.type, "step", "", 300, 100, 12, c.periods, 0, 0, 0));
        EXPECT_EQ(cf.GetEvent(2)->periods, c.periods);
        EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 2}));
        EXPECT_EQ(cf.data.GetDaynumber(1), 300);
    }
}

TEST(CashFlow, PeriodicFormWithFewOccurrencesOrASingleType)
{
    CashFlow cf;
    ASSERT_TRUE(cf.AddEvent(1, kPeriodicInflow, "", "", 500, 100, 12, 1, 0, 0, 0));
    // A single-amount code through the periodic form is one row, and its
    // frequency and periods are not looked at.
    ASSERT_TRUE(cf.AddEvent(2, kSingleInflow, "", "", 600, 100, 12, 24, 0, 0, 0));
    // Frequency 3 is one that a series of 12 periods is refused for; here it passes because the
    // type, not the argument list, decides whether dates are stepped.
    ASSERT_TRUE(cf.AddEvent(3, kSingleOutflow, "", "", 700, 100, 3, 0, 0, 0, 0));
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 2, 3}));
    EXPECT_EQ(cf.GetEvent(2)->periods, 24);
}

// A refused add or edit must leave both events and rows as they were, with no half-built series
// behind. The {13, 2} case has the smallest period count that needs a step at all, so one
// undatable step is enough for the refusal.
TEST(CashFlow, PeriodicEventThatCannotBeDatedIsRefused)
{
    struct Case
    {
        std::int32_t ppy, periods;
    };
    const Case cases[] = {{3, 12},
                          {0, 12},
                          {360, 12},
                          {999, 12},
                          {-12, 12},
                          {13, 2},
                          {0, std::numeric_limits<std::int32_t>::max()}};
    for (const auto& c : cases) {
        CashFlow cf;
        cf.AddEvent(1, kSingleOutflow, "lease", "", 100, 1000);
        EXPECT_FALSE(cf.AddEvent(2, kPeriodicInflow, "", "", 200, 50, c.ppy, c.periods, 0, 0, 0))
            << c.ppy << " " << c.periods;
        // Index 0 is still the last event, so only the lease is in the list.
        EXPECT_EQ(cf.GetEventCount(), 0);
        EXPECT_EQ(RowIds(cf), std::vector<std::int32_t> {1});

        // Editing an event into one that cannot be dated keeps the event.
        ASSERT_TRUE(cf.AddEvent(3, kPeriodicInflow, "", "", 200, 50, 12, 2, 0, 0, 0));
        EXPECT_FALSE(cf.EditEvent(3, kPeriodicInflow, "", "", 200, 50, c.ppy, c.periods, 0, 0, 0));
        EXPECT_EQ(EventIds(cf), (std::vector<std::int32_t> {1, 3}));
        EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 3, 3}));
    }
}

// The one row of a series is dated on the series' own day, so its frequency
// is never stepped: any frequency serves, and the event keeps the one given.
TEST(CashFlow, AOneRowSeriesIsAddedWhateverItsFrequency)
{
    // The extremes of the type are included because arithmetic on them, such as negating the
    // lowest value, would overflow if the frequency or the period count were used in a
    // calculation.
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    const std::int32_t frequencies[] = {0, 3, 13, 360, -12, kLowest, kHighest};
    const std::int32_t periodCounts[] = {1, 0, -3, kLowest};
    for (const std::int32_t ppy : frequencies) {
        for (const std::int32_t periods : periodCounts) {
            SCOPED_TRACE("ppy " + std::to_string(ppy) + " periods " + std::to_string(periods));
            CashFlow cf;
            cf.AddEvent(1, kSingleOutflow, "lease", "", 100, 1000);
            ASSERT_TRUE(
                cf.AddEvent(2, kPeriodicOutflow, "step", "", 200, 50, ppy, periods, 2, 10, 1));
            EXPECT_EQ(cf.GetEvent(2)->ppy, ppy);
            EXPECT_EQ(cf.GetEvent(2)->periods, periods);
            EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 2}));
            EXPECT_EQ(RowDays(cf), (std::vector<std::int32_t> {100, 200}));
            EXPECT_EQ(cf.data.Get(1).value, -50);

            // Edited in place, and stepped from the lease's own dates, alike.
            ASSERT_TRUE(
                cf.EditEvent(2, kPeriodicOutflow, "step", "", 300, 60, ppy, periods, 0, 0, 0));
            EXPECT_EQ(RowDays(cf), (std::vector<std::int32_t> {100, 300}));
            // The anchor does not move the row: with a single occurrence the series stays on its
            // own day 400, and the five steps from day 100 are not taken.
            ASSERT_TRUE(cf.AddEvent(3, kPeriodicInflow, "step", "", 400, 70, ppy, periods, 0, 0, 0,
                                    SeriesAnchor {100, 5}));
            EXPECT_EQ(RowDays(cf), (std::vector<std::int32_t> {100, 300, 400}));

            // A copy takes it as it is.
            CashFlow copy;
            ASSERT_TRUE(cf.CopyTo(copy));
            EXPECT_EQ(RowDays(copy), (std::vector<std::int32_t> {100, 300, 400}));
            // Index 1 is event 2, as the edit put it back at the end, behind the lease, before
            // event 3 was added.
            EXPECT_EQ(copy.GetEventIndex(1).ppy, ppy);
        }
    }
}

// The events are added out of order on purpose. Day decides first, so id 20 on day 101 comes after
// id 150 on day 100; within day 100 the ids compare as numbers.
TEST(CashFlow, RowsStandInDayThenIdOrder)
{
    CashFlow cf;
    cf.AddEvent(7, kSingleOutflow, "", "", 100, 1);
    cf.AddEvent(5, kSingleOutflow, "", "", 100, 1);
    cf.AddEvent(150, kSingleOutflow, "", "", 100, 1);
    cf.AddEvent(20, kSingleOutflow, "", "", 101, 1);
    cf.AddEvent(6, kSingleOutflow, "", "", 100, 1);
    cf.AddEvent(1, kSingleOutflow, "", "", 99, 1);
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 5, 6, 7, 150, 20}));
    EXPECT_EQ(RowDays(cf), (std::vector<std::int32_t> {99, 100, 100, 100, 100, 101}));
}

// With day and id equal, a new row goes behind the ones already there, even when the types differ.
TEST(CashFlow, RowsOfOneEventAndDayKeepTheirAddingOrder)
{
    CashFlow cf;
    cf.AddEvent(4, kSingleOutflow, "", "", 100, 1);
    cf.AddEvent(4, kSingleInflow, "", "", 100, 2);
    cf.AddEvent(4, kSingleOutflow, "", "", 100, 3);
    EXPECT_EQ(RowValues(cf), (std::vector<double> {-1, 2, -3}));
}

// A missing day gets the index at which a row for it would be inserted: day 25 between 20 and 30
// gives 2, and day 35 gives 3, one past the last row, so the index must not be used to read a row
// unless found is true.
TEST(CashFlow, FindDayAnswersTheRowOrWhereItBelongs)
{
    CashFlow cf;
    AddSingles(cf, {10, 20, 30});
    struct Case
    {
        std::int32_t day, index;
        bool found;
    };
    const Case cases[] = {{20, 1, true},  {10, 0, true}, {30, 2, true},
                          {25, 2, false}, {5, 0, false}, {35, 3, false}};
    for (const auto& c : cases) {
        const CashFlowDataIdxFound r = cf.FindDay(c.day);
        EXPECT_EQ(r.index, c.index) << c.day;
        EXPECT_EQ(r.found, c.found) << c.day;
    }
}

// Unlike FindDay, this answer carries no found flag, and a missing day can still give the index of
// a row: day 25 gives 1, the row of day 20. Day 5 gives -1 with two rows but 0 with one, so a
// caller has to compare the day of the row it gets.
TEST(CashFlow, FindDayIndexHalvesTheRows)
{
    CashFlow two;
    AddSingles(two, {10, 20});
    EXPECT_EQ(two.FindDayIndex(5), -1);
    EXPECT_EQ(two.FindDayIndex(20), 1);
    EXPECT_EQ(two.FindDayIndex(15), 1); // row 1 is where day 15 belongs
    EXPECT_EQ(two.FindDayIndex(25), 1);

    CashFlow one;
    AddSingles(one, {10});
    EXPECT_EQ(one.FindDayIndex(5), 0);

    // Of several rows of the day, the one the search meets first.
    CashFlow five;
    AddSingles(five, {10, 10, 10, 10, 10});
    // The middle of indexes 0 to 4 is 2, so the match is neither the first nor the last row of the
    // day.
    EXPECT_EQ(five.FindDayIndex(10), 2);
}

// The place is behind a row with the same day and id: 10/5 gives 2, although that pair stands at
// index 1. This is what keeps equal rows in their adding order. The day outweighs the id, so 5/99
// goes to the front and 15/0 behind every row of day 10.
TEST(CashFlow, FindDayIdGivesThePlaceInDayThenIdOrder)
{
    CashFlow cf;
    cf.AddEvent(1, kSingleOutflow, "", "", 10, 1);
    cf.AddEvent(5, kSingleOutflow, "", "", 10, 1);
    cf.AddEvent(9, kSingleOutflow, "", "", 10, 1);
    cf.AddEvent(30, kSingleOutflow, "", "", 20, 1);
    struct Case
    {
        std::int32_t day, id, index;
    };
    const Case cases[] = {{10, 3, 1}, {10, 9, 3}, {10, 12, 3}, {10, 0, 0}, {10, 5, 2},
                          {5, 99, 0}, {15, 0, 3}, {20, 31, 4}, {25, 1, 4}};
    for (const auto& c : cases) {
        const CashFlowDataIdxFound r = cf.FindDayID(c.day, c.id);
        EXPECT_EQ(r.index, c.index) << c.day << "/" << c.id;
        // False even for 10/5 and 10/9, which are in the table, so this flag cannot serve as a
        // test for presence.
        EXPECT_FALSE(r.found);
    }
}

// The two series alternate, so the rows to be removed are scattered through the table and the rest
// must close up without changing order. On 15 April the last row of series 3 comes before the
// residual because its id is lower.
TEST(CashFlow, DeleteEventRemovesTheEventAndExactlyItsRows)
{
    CashFlow cf;
    cf.AddEvent(1, kSingleOutflow, "lease", "", Day(2020, 1, 1), 1000);
    ASSERT_TRUE(
        cf.AddEvent(2, kPeriodicInflow, "payment", "", Day(2020, 2, 1), 100, 12, 3, 0, 0, 0));
    ASSERT_TRUE(
        cf.AddEvent(3, kPeriodicInflow, "payment", "", Day(2020, 2, 15), 50, 12, 3, 0, 0, 0));
    cf.AddEvent(4, kSingleInflow, "residual", "", Day(2020, 4, 15), 10);
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 2, 3, 2, 3, 2, 3, 4}));

    EXPECT_TRUE(cf.DeleteEvent(2));
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 3, 3, 3, 4}));
    EXPECT_EQ(EventIds(cf), (std::vector<std::int32_t> {1, 3, 4}));
    // Later events move down one place, so an event index held from before a deletion may point at
    // another event.
    EXPECT_EQ(cf.GetEventID(1), 3);
    EXPECT_EQ(cf.GetEvent(2), nullptr);

    EXPECT_FALSE(cf.DeleteEvent(2));
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 3, 3, 3, 4}));
}

TEST(CashFlow, EventsWithOneIdAreFoundAndDeletedFirstFirst)
{
    CashFlow cf;
    cf.AddEvent(5, kSingleOutflow, "first", "", 10, 1);
    cf.AddEvent(5, kSingleInflow, "second", "", 20, 1);
    EXPECT_EQ(cf.GetEvent(5)->comment, "first");
    // Both events' rows carry the id, so both go with the first event.
    EXPECT_TRUE(cf.DeleteEvent(5));
    // The second event is still listed although no rows are left, so rows and events only
    // correspond one to one while ids are unique.
    EXPECT_EQ(cf.GetEvent(5)->comment, "second");
    EXPECT_EQ(cf.data.Ubound(), -1);
}

// GetEvent returns a pointer into the list, not a copy, so the new comment is visible through
// GetEventIndex as well.
TEST(CashFlow, GetEventHandsOutTheStoredEvent)
{
    CashFlow cf;
    cf.AddEvent(1, kSingleOutflow, "lease", "", 10, 1000);
    cf.GetEvent(1)->comment = "changed";
    EXPECT_EQ(cf.GetEventIndex(0).comment, "changed");
    EXPECT_EQ(cf.data.Get(0).value, -1000);
}

TEST(CashFlow, EditEventReplacesTheEventAtTheEnd)
{
    CashFlow cf;
    cf.AddEvent(1, kSingleOutflow, "lease", "", 10, 1000);
    cf.AddEvent(2, kSingleInflow, "payment", "", 20, 100);
    cf.AddEvent(3, kSingleInflow, "payment", "", 30, 100);

    // Frequency 365 steps by single days, so two periods from day 15 give rows on days 15 and 16.
    // The edited event moves to the end of the event list, while its rows go to the front by day.
    ASSERT_TRUE(cf.EditEvent(1, kPeriodicOutflow, "lease", "", 15, 500, 365, 2, 0, 0, 0));
    EXPECT_EQ(EventIds(cf), (std::vector<std::int32_t> {2, 3, 1}));
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 1, 2, 3}));
    EXPECT_EQ(RowDays(cf), (std::vector<std::int32_t> {15, 16, 20, 30}));
    EXPECT_EQ(cf.data.Get(0).value, -500);

    // Editing an id that does not exist adds the event, taking the last index from 2 to 3.
    cf.EditEvent(9, kSingleInflow, "new", "", 40, 1);
    EXPECT_EQ(cf.GetEventCount(), 3);
    EXPECT_EQ(cf.GetEventID(3), 9);
}

TEST(CashFlow, CountsAndTestsLookAtTheSubtypes)
{
    CashFlow cf;
    cf.AddEvent(1, kSingleOutflow, "", "", 10, 1);
    EXPECT_FALSE(cf.HasInterestOnlyEvents());
    cf.AddEvent(2, kSingleUnknown, "", "", 20, 1);
    ASSERT_TRUE(cf.AddEvent(3, kPeriodicUnknown, "", "", 30, 1, 12, 2, 0, 0, 0));
    ASSERT_TRUE(cf.AddEvent(4, kPeriodicInterestOnly, "", "", 40, 0, 12, 2, 0, 0, 0));
    // One single and one series make two, although they have three rows between them; both main
    // types count because only the subtype is compared.
    EXPECT_EQ(cf.GetUnknownCount(), 2);
    EXPECT_TRUE(cf.HasInterestOnlyEvents());
    EXPECT_FALSE(cf.HasRateChangeEvents());
    cf.AddEvent(5, kSingleRateChange, "", "", 50, 6.5);
    EXPECT_TRUE(cf.HasRateChangeEvents());
}

// Only events and rows are cleared. The rate and the variable survive, so a cash flow can be
// refilled without setting them again.
TEST(CashFlow, DeleteAllEventsKeepsTheSettings)
{
    CashFlow cf;
    cf.setRate(7.25);
    cf.setVariable(99);
    cf.AddEvent(1, kSingleOutflow, "", "", 10, 1);
    ASSERT_TRUE(cf.AddEvent(2, kPeriodicInflow, "", "", 20, 1, 12, 4, 0, 0, 0));
    EXPECT_TRUE(cf.DeleteAllEvents());
    EXPECT_EQ(cf.GetEventCount(), -1);
    EXPECT_EQ(cf.data.Ubound(), -1);
    EXPECT_EQ(cf.rate(), 7.25);
    EXPECT_EQ(cf.variable(), 99);
}

// Event access by index is bounds-checked on both sides, for writing as well as reading. With one
// event only index 0 is valid, which is also what GetEventCount returns.
TEST(CashFlow, EventAccessOutsideTheListThrows)
{
    CashFlow cf;
    cf.AddEvent(1, kSingleOutflow, "", "", 10, 1);
    EXPECT_EQ(cf.GetEventID(0), 1);
    EXPECT_THROW(cf.GetEventID(1), std::out_of_range);
    EXPECT_THROW(cf.GetEventID(-1), std::out_of_range);
    EXPECT_THROW(cf.GetEventIndex(1), std::out_of_range);
    EXPECT_THROW(cf.SetEventIndex(1, CashFlowEventsRecord {}), std::out_of_range);
}
