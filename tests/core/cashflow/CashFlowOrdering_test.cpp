/*
 * Checks how a cash flow orders and renumbers its events and keeps the data rows in step. AddEvent
 * stores an event and its rows; SortEvents then orders the events by day and subtype, numbers them
 * from 1 and carries the new ids to the rows. Events and rows are compared separately, since the
 * id is what links a row to its event.
 */
#include "support/CashFlowTestSupport.h"

#include "core/cashflow/CashFlow.h"
#include "core/cashflow/MCashFlow.h"

#include <gtest/gtest.h>

using namespace MCashFlow;

TEST(CashFlowOrdering, SortEventsRenumbersEventsAndRows)
{
    CashFlow cf;
    // Arguments run id, type, comment, details, day, amount. The amounts are chosen so that after
    // sorting the event at index i has amount i + 1.
    cf.AddEvent(7, kSingleInflow, "thirty", "c", 30, 3);
    cf.AddEvent(8, kSingleInflow, "ten", "a", 10, 1);
    cf.AddEvent(9, kSingleInflow, "twenty", "b", 20, 2);
    cf.SortEvents();

    const std::vector<std::int32_t> days = {10, 20, 30};
    const std::vector<std::int32_t> oldids = {8, 9, 7};
    const char* comments[] = {"ten", "twenty", "thirty"};
    const char* details[] = {"a", "b", "c"};
    for (std::int32_t i = 0; i <= 2; ++i) {
        const CashFlowEventsRecord event = cf.GetEventIndex(i);
        EXPECT_EQ(event.id, i + 1);
        EXPECT_EQ(event.daynumber, days[i]);
        EXPECT_EQ(event.oldid, oldids[i]);
        EXPECT_EQ(event.comment, comments[i]);
        EXPECT_EQ(event.details, details[i]);
        EXPECT_EQ(event.amount, i + 1);
    }
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 2, 3}));
    EXPECT_EQ(RowDays(cf), days);
    EXPECT_EQ(RowValues(cf), (std::vector<double> {1, 2, 3}));
}

TEST(CashFlowOrdering, SortEventsCarriesNewIdsToEveryRowOfASeries)
{
    CashFlow cf;
    // Days 20, 21, 22, and days 10, 17, 24.
    ASSERT_TRUE(cf.AddEvent(50, kPeriodicInflow, "later", "", 20, 5, 365, 3, 0, 0, 0));
    // At 52 a year the step is seven days, so this series surrounds the other: its last row, day
    // 24, comes after day 22. Rows are ordered by day across events, so renumbering 60 to 1 and 50
    // to 2 has to reach rows that are not adjacent.
    ASSERT_TRUE(cf.AddEvent(60, kPeriodicInflow, "earlier", "", 10, 6, 52, 3, 0, 0, 0));
    cf.SortEvents();
    EXPECT_EQ(cf.GetEventIndex(0).comment, "earlier");
    EXPECT_EQ(EventIds(cf), (std::vector<std::int32_t> {1, 2}));
    EXPECT_EQ(RowDays(cf), (std::vector<std::int32_t> {10, 17, 20, 21, 22, 24}));
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 1, 2, 2, 2, 1}));
    EXPECT_EQ(RowValues(cf), (std::vector<double> {6, 6, 5, 5, 5, 6}));
    // Deleting by the new id removes the right three rows only if the rows were renumbered along
    // with the event.
    EXPECT_TRUE(cf.DeleteEvent(2));
    EXPECT_EQ(RowIds(cf), (std::vector<std::int32_t> {1, 1, 1}));
}

TEST(CashFlowOrdering, OnOneDayOutflowsComeFirst)
{
    CashFlow cf;
    // Added in an order that differs from the expected one, so the subtype must break the tie. The
    // outflow's row holds its amount negated, as -5.
    cf.AddEvent(1, kSingleInflow, "inflow", "", 100, 5);
    cf.AddEvent(2, kSingleOutflow, "outflow", "", 100, 5);
    cf.AddEvent(3, kSingleRateChange, "rate", "", 100, 6);
    cf.SortEvents();
    EXPECT_EQ(cf.GetEventIndex(0).comment, "outflow");
    EXPECT_EQ(cf.GetEventIndex(1).comment, "inflow");
    EXPECT_EQ(cf.GetEventIndex(2).comment, "rate");
    EXPECT_EQ(RowValues(cf), (std::vector<double> {-5, 5, 6}));
}

TEST(CashFlowOrdering, SortingManyEventsOrdersEveryone)
{
    CashFlow cf;
    const std::int32_t days[] = {50, 3, 41, 3, 77, 12, 12, 9, 100, 1, 64};
    // Ids count down from 300, so neither they nor the order of adding match the sorted result.
    // Days 3 and 12 occur twice, which brings in ties.
    std::int32_t id = 300;
    for (std::int32_t day : days)
        cf.AddEvent(id--, kSingleInflow, "", "", day, day);
    cf.SortEvents();
    for (std::int32_t i = 1; i <= cf.GetEventCount(); ++i)
        EXPECT_LE(cf.GetEventIndex(i - 1).daynumber, cf.GetEventIndex(i).daynumber);
    for (std::int32_t i = 0; i <= cf.data.Ubound(); ++i) {
        const CashFlowDataRecord row = cf.data.Get(i);
        EXPECT_EQ(row.id, i + 1);
        EXPECT_EQ(row.value, cf.GetEvent(row.id)->daynumber);
    }
}

TEST(CashFlowOrdering, CompareEventByDayThenSubtype)
{
    CashFlow cf;
    CashFlowEventsRecord a;
    CashFlowEventsRecord b;
    a.daynumber = 10;
    b.daynumber = 10;
    a.type = kSingleInflow;
    b.type = kSingleOutflow;
    EXPECT_TRUE(cf.CompareEvent(&a, &b));
    EXPECT_FALSE(cf.CompareEvent(&b, &a));
    b.type = kSingleInflow;
    EXPECT_FALSE(cf.CompareEvent(&a, &b));
    // True means the first event belongs after the second. The day outranks the subtype: b now has
    // the later subtype but the earlier day, so a still comes after it.
    b.daynumber = 9;
    b.type = kSingleBalanceDate;
    EXPECT_TRUE(cf.CompareEvent(&a, &b));
    EXPECT_FALSE(cf.CompareEvent(&a, nullptr));
    EXPECT_FALSE(cf.CompareEvent(nullptr, &b));
}

TEST(CashFlowOrdering, SetEventIndexWritesEveryFieldIntoTheStoredEvent)
{
    CashFlow cf;
    cf.AddEvent(1, kSingleOutflow, "lease", "", 10, 1);
    // Kept to show that SetEventIndex writes into the existing object: the same pointer must be
    // found under the new id 4.
    CashFlowEventsRecord* stored = cf.GetEvent(1);

    CashFlowEventsRecord record;
    record.id = 4;
    record.type = kPeriodicUnknown;
    record.daynumber = 44;
    record.amount = 4.5;
    record.periods = 6;
    record.ppy = 12;
    record.changetype = 1;
    record.changevalue = 2.5;
    record.comment = "step";
    record.changestep = 3;
    record.oldid = 9;
    record.details = "d";
    cf.SetEventIndex(0, record);

    EXPECT_EQ(cf.GetEvent(4), stored);
    const CashFlowEventsRecord copy = cf.GetEventIndex(0);
    EXPECT_EQ(copy.type, kPeriodicUnknown);
    EXPECT_EQ(copy.daynumber, 44);
    EXPECT_EQ(copy.amount, 4.5);
    EXPECT_EQ(copy.periods, 6);
    EXPECT_EQ(copy.ppy, 12);
    EXPECT_EQ(copy.changetype, 1);
    EXPECT_EQ(copy.changevalue, 2.5);
    EXPECT_EQ(copy.comment, "step");
    EXPECT_EQ(copy.changestep, 3);
    EXPECT_EQ(copy.oldid, 9);
    EXPECT_EQ(copy.details, "d");
}
