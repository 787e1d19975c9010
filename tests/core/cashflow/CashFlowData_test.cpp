/*
 * Exercises the row table of a cash flow: growing, reordering, copying and deleting rows, and
 * refusing bad indexes. Rows come from Row, where id and day matter, or from FullRow, where a lost
 * column must be noticed. After an operation a test reads whole rows through Get and
 * ExpectSameRow, or just the id sequence through Ids. Two facts shape the expectations: Ubound is
 * the last valid index, so -1 means empty, and Get gives the period measures as zero, so those are
 * read through PeriodAt.
 */
#include "core/cashflow/CashFlowData.h"

#include "core/cashflow/MCashFlow.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// Fills just the five fields that Append keeps and leaves the others at their defaults, so an
// appended Row reads back equal to the record it came from.
CashFlowDataRecord Row(std::int32_t id, std::int32_t day, double value = 0)
{
    CashFlowDataRecord r;
    r.id = id;
    r.daynumber = day;
    r.value = value;
    r.type = MCashFlow::kSingleOutflow;
    r.variable = 1;
    return r;
}

// A record with a distinct value in every field, based on n.
CashFlowDataRecord FullRow(int n)
{
    // FullRow(1) has value 1.5 and amount 2.5, FullRow(3) has 3.5 and 4.5. Halves and quarters are
    // exact in binary, which lets the comparisons use plain equality.
    CashFlowDataRecord r;
    r.id = n;
    r.daynumber = 1000 + n;
    r.value = n + 0.5;
    r.type = MCashFlow::kSingleUnknown;
    r.variable = n + 0.25;
    r.amount = n + 1.5;
    r.pv = n + 2.5;
    r.npv = n + 3.5;
    r.varamount = n + 4.5;
    r.screenbalance = n + 5.5;
    r.screenpayment = n + 6.5;
    r.screeninterest = n + 7.5;
    r.screenprincipal = n + 8.5;
    r.screenrate = n + 9.5;
    r.screenescrow = n + 10.5;
    r.fraction = n + 11.5;
    r.fractionP = n + 12;
    r.fractionD = n + 13;
    return r;
}

// Uses EXPECT, so a failure reports all differing columns. A column added to the record goes
// unnoticed until it is added here and in FullRow.
void ExpectSameRow(const CashFlowDataRecord& a, const CashFlowDataRecord& b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.daynumber, b.daynumber);
    EXPECT_EQ(a.value, b.value);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.variable, b.variable);
    EXPECT_EQ(a.amount, b.amount);
    EXPECT_EQ(a.pv, b.pv);
    EXPECT_EQ(a.npv, b.npv);
    EXPECT_EQ(a.varamount, b.varamount);
    EXPECT_EQ(a.screenbalance, b.screenbalance);
    EXPECT_EQ(a.screenpayment, b.screenpayment);
    EXPECT_EQ(a.screeninterest, b.screeninterest);
    EXPECT_EQ(a.screenprincipal, b.screenprincipal);
    EXPECT_EQ(a.screenrate, b.screenrate);
    EXPECT_EQ(a.screenescrow, b.screenescrow);
    EXPECT_EQ(a.fraction, b.fraction);
    EXPECT_EQ(a.fractionP, b.fractionP);
    EXPECT_EQ(a.fractionD, b.fractionD);
}

// The record a row written from `r` reads back as: the period measures are
// the engine's working columns and are not read into records.
CashFlowDataRecord ReadBack(CashFlowDataRecord r)
{
    r.fraction = 0;
    r.fractionP = 0;
    r.fractionD = 0;
    return r;
}

// Reaches the new ids, which no public operation reads.
class ProbeTable : public CashFlowData
{
public:
    using CashFlowData::CashFlowData;
    std::int32_t NewIdAt(std::int32_t i) const { return newids[static_cast<std::size_t>(i)]; }
};

std::vector<std::int32_t> Ids(const CashFlowData& table)
{
    std::vector<std::int32_t> ids;
    for (std::int32_t i = 0; i <= table.Ubound(); ++i)
        ids.push_back(table.GetID(i));
    return ids;
}

} // namespace

TEST(CashFlowData, NewTablesAreEmptyOrZero)
{
    CashFlowData empty(nullptr);
    EXPECT_EQ(empty.Ubound(), -1);
    EXPECT_EQ(empty.accuracy_adjustment, 2);
    EXPECT_FALSE(empty.hasNegativeAmortization);
    EXPECT_THROW(empty.Get(0), std::out_of_range);

    // The integer argument is the upper bound, not the row count: 4 makes five rows, 0 to 4.
    CashFlowData zeros(std::int32_t {4});
    ASSERT_EQ(zeros.Ubound(), 4);
    for (std::int32_t i = 0; i <= 4; ++i)
        ExpectSameRow(zeros.Get(i), CashFlowDataRecord {});
}

TEST(CashFlowData, AppendTakesTheRowsIdentityOnlySetTakesEverything)
{
    CashFlowData table(nullptr);
    const CashFlowDataRecord full = FullRow(7);
    table.Append(full);

    // The fields not filled in below stay at their defaults, which shows that Append did not copy
    // them although full has values there.
    CashFlowDataRecord expected;
    expected.id = full.id;
    expected.daynumber = full.daynumber;
    expected.value = full.value;
    expected.type = full.type;
    expected.variable = full.variable;
    ExpectSameRow(table.Get(0), expected);

    table.Set(0, full);
    ExpectSameRow(table.Get(0), ReadBack(full));
}

TEST(CashFlowData, RowMovesCarryEverythingButThePeriodMeasuresAndNewIds)
{
    struct Case
    {
        const char* what;
        std::function<void(ProbeTable&)> move;
        std::vector<int> rows;          // FullRow(n) expected at rows 0..2
        std::vector<bool> measuresKept; // whether each row keeps the measures Set gave it
    };
    // Rows that a move writes lose their measures; rows it just reads or leaves alone keep them.
    // Swap(0, 2) writes both ends, so row 1 alone keeps 13.5, 14 and 15. Swapping row 1 with
    // itself still counts as a write, and Copy and Restore clear the target alone.
    const Case cases[] = {
        {"Set alone", [](ProbeTable&) {}, {1, 2, 3}, {true, true, true}},
        {"Swap of two rows", [](ProbeTable& t) { t.Swap(0, 2); }, {3, 2, 1}, {false, true, false}},
        {"Swap of a row with itself",
         [](ProbeTable& t) { t.Swap(1, 1); },
         {1, 2, 3},
         {true, false, true}},
        {"Copy", [](ProbeTable& t) { t.Copy(0, 1); }, {1, 1, 3}, {true, false, true}},
        {"Save and Restore",
         [](ProbeTable& t) {
             t.Save(2);
             t.Restore(0);
         },
         {3, 2, 3},
         {false, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeTable table(std::int32_t {2});
        for (std::int32_t i = 0; i <= 2; ++i) {
            table.Set(i, FullRow(i + 1));
            table.SetNewID(i, 40 + i);
        }
        c.move(table);
        for (std::int32_t i = 0; i <= 2; ++i) {
            const auto k = static_cast<std::size_t>(i);
            ExpectSameRow(table.Get(i), ReadBack(FullRow(c.rows[k])));
            const CashFlowData::MeasuredPeriod m = table.PeriodAt(i);
            // Measures are compared with what was set at this position, not with c.rows[k],
            // because they do not travel with a moved row.
            const CashFlowDataRecord set = FullRow(i + 1);
            if (c.measuresKept[k]) {
                EXPECT_EQ(m.fraction, set.fraction) << "row " << i;
                EXPECT_EQ(m.periods, set.fractionP) << "row " << i;
                EXPECT_EQ(m.oddDays, set.fractionD) << "row " << i;
            } else {
                EXPECT_EQ(m.fraction, 0) << "row " << i;
                EXPECT_EQ(m.periods, 0) << "row " << i;
                EXPECT_EQ(m.oddDays, 0) << "row " << i;
            }
            EXPECT_EQ(table.NewIdAt(i), 40 + i) << "row " << i; // stays with its position
        }
    }
}

TEST(CashFlowData, InsertPlacesBeforeTheIndexAndAcceptsTheEnd)
{
    CashFlowData table(nullptr);
    table.Append(Row(1, 10));
    table.Append(Row(3, 30));
    // Ids go from 1, 3 to 1, 2, 3, then to 0, 1, 2, 3. The last insert uses index 4, one past
    // Ubound 3, which appends.
    table.Insert(1, Row(2, 20));
    table.Insert(0, Row(0, 5));
    table.Insert(4, Row(4, 40));
    EXPECT_EQ(Ids(table), (std::vector<std::int32_t> {0, 1, 2, 3, 4}));
    EXPECT_EQ(table.GetDaynumber(2), 20);

    // Ubound is now 4, so 5 would still be accepted as the end and 6 is the first index refused.
    EXPECT_THROW(table.Insert(6, Row(9, 90)), std::out_of_range);
    EXPECT_THROW(table.Insert(-1, Row(9, 90)), std::out_of_range);
    EXPECT_EQ(table.Ubound(), 4);
}

TEST(CashFlowData, RemoveTakesEveryRowOfTheEventAndKeepsTheOthersInOrder)
{
    CashFlowData table(nullptr);
    // Remove takes an event id, not a row index. The three adjacent 5s check that a row sliding
    // into a freed place is examined too, not skipped.
    for (std::int32_t id : {1, 2, 5, 5, 5, 3, 4})
        table.Append(Row(id, 10 * id));
    table.Remove(5);
    EXPECT_EQ(Ids(table), (std::vector<std::int32_t> {1, 2, 3, 4}));
    EXPECT_EQ(table.GetDaynumber(2), 30);

    table.Remove(42);
    EXPECT_EQ(Ids(table), (std::vector<std::int32_t> {1, 2, 3, 4}));

    // Here the matches stand apart and include the first and last rows, so removal cannot rely on
    // an event's rows being contiguous.
    CashFlowData scattered(nullptr);
    for (std::int32_t id : {7, 1, 7, 7, 2, 7})
        scattered.Append(Row(id, 1));
    scattered.Remove(7);
    EXPECT_EQ(Ids(scattered), (std::vector<std::int32_t> {1, 2}));
}

TEST(CashFlowData, RestoreWithoutASavedRowFailsAndChangesNothing)
{
    CashFlowData table(std::int32_t {2});
    EXPECT_THROW(table.Restore(1), std::logic_error);
    ExpectSameRow(table.Get(1), CashFlowDataRecord {});

    table.Set(0, FullRow(1));
    table.Save(0);
    table.Set(0, FullRow(9)); // the kept copy is the row as it was saved
    table.Restore(1);
    ExpectSameRow(table.Get(1), ReadBack(FullRow(1)));
}

// Compare tells whether the first row belongs after the second; a row compared with itself gives
// false.
TEST(CashFlowData, RowsOrderByDayThenId)
{
    CashFlowData table(nullptr);
    table.Append(Row(5, 100));
    table.Append(Row(7, 100));
    // A single key such as day + id / 100 would give 101.5 for this row and 101.2 for the next and
    // reverse them, so the day has to decide before the id counts.
    table.Append(Row(150, 100));
    table.Append(Row(20, 101));
    EXPECT_TRUE(table.Compare(1, 0)); // id 7 after id 5 on one day
    EXPECT_FALSE(table.Compare(0, 1));
    EXPECT_FALSE(table.Compare(0, 0));
    // An id of 100 or more never pushes a row past the next day.
    EXPECT_FALSE(table.Compare(2, 3));
    EXPECT_TRUE(table.Compare(3, 2));
}

TEST(CashFlowData, NewIdsReplaceTheIds)
{
    CashFlowData table(nullptr);
    table.Append(Row(10, 1));
    table.Append(Row(11, 2));
    table.Append(Row(12, 3));
    // Row 1 gets no new id and still has the initial 0, which UpdateNewIDs copies as well. Code
    // that renumbers must therefore set a new id on each row first.
    table.SetNewID(0, 3);
    table.SetNewID(2, 1);
    EXPECT_EQ(Ids(table), (std::vector<std::int32_t> {10, 11, 12}));
    table.UpdateNewIDs();
    EXPECT_EQ(Ids(table), (std::vector<std::int32_t> {3, 0, 1}));

    table.SetID(1, 8);
    EXPECT_EQ(table.GetID(1), 8);
}

TEST(CashFlowData, SetDaysReadsTheFirstAndLastRow)
{
    CashFlowData table(nullptr);
    // Arbitrary marks that must survive, since an empty table has no row to read a day from.
    table.firstday = 11;
    table.lastday = 22;
    table.SetDays();
    EXPECT_EQ(table.firstday, 11);
    EXPECT_EQ(table.lastday, 22);

    table.Append(Row(1, 300));
    table.Append(Row(2, 400));
    table.Append(Row(3, 500));
    table.SetDays();
    EXPECT_EQ(table.firstday, 300);
    EXPECT_EQ(table.lastday, 500);
}

TEST(CashFlowData, AmountColumnFollowsThePassMode)
{
    CashFlowData table(std::int32_t {0});
    // The schedule and rate modes share the amount column, while the unknown mode uses varamount,
    // so the second write does not disturb the first.
    table.SetAmountAtIndex(0, 12.5, CashFlowData::kModeSchedule);
    table.SetAmountAtIndex(0, 7.25, CashFlowData::kModeUnknown);
    EXPECT_EQ(table.GetAmountAtIndex(0, CashFlowData::kModeSchedule), 12.5);
    EXPECT_EQ(table.GetAmountAtIndex(0, CashFlowData::kModeRate), 12.5);
    EXPECT_EQ(table.GetAmountAtIndex(0, CashFlowData::kModeUnknown), 7.25);
    EXPECT_EQ(table.Get(0).amount, 12.5);
    EXPECT_EQ(table.Get(0).varamount, 7.25);

    // Mode 3 belongs to neither column: the write is dropped without an error and the read gives
    // 0.
    table.SetAmountAtIndex(0, 99, 3);
    EXPECT_EQ(table.GetAmountAtIndex(0, 3), 0);
    EXPECT_EQ(table.Get(0).amount, 12.5);
    EXPECT_EQ(table.Get(0).varamount, 7.25);
    // A mode that reads no column needs no row.
    EXPECT_EQ(table.GetAmountAtIndex(5, 3), 0);
}

TEST(CashFlowData, ResizingKeepsRowsAndZeroesNewOnes)
{
    CashFlowData table(nullptr);
    table.Append(Row(1, 10, 3.5));
    // The argument is an upper bound, as in the constructor, so 2 turns one row into three. Below,
    // -1 empties the table, while -2 throws and leaves it as it was.
    table.DataRedim(2);
    EXPECT_EQ(table.Ubound(), 2);
    EXPECT_EQ(table.Get(0).value, 3.5);
    ExpectSameRow(table.Get(2), CashFlowDataRecord {});
    table.DataRedim(-1);
    EXPECT_EQ(table.Ubound(), -1);
    EXPECT_THROW(table.DataRedim(-2), std::out_of_range);
    EXPECT_EQ(table.Ubound(), -1);
}

TEST(CashFlowData, RowAccessOutsideTheTableThrowsAndChangesNothing)
{
    CashFlowData table(nullptr);
    table.Append(Row(1, 10));
    table.Append(Row(2, 20));
    // With a row saved, Restore(2) can fail only for its index; without one, the missing row could
    // raise a plain logic_error instead of the out_of_range expected below.
    table.Save(0);
    // The lambdas capture table by reference and run in turn on the same rows, so damage done by
    // one call shows in the checks right after it.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"Get", [&] { table.Get(2); }},
        {"Get negative", [&] { table.Get(-1); }},
        {"Set", [&] { table.Set(2, FullRow(1)); }},
        {"RemoveIndex", [&] { table.RemoveIndex(2); }},
        {"Swap", [&] { table.Swap(0, 2); }},
        {"Swap first", [&] { table.Swap(-1, 0); }},
        {"Compare", [&] { table.Compare(0, 5); }},
        {"Copy source", [&] { table.Copy(3, 0); }},
        {"Copy target", [&] { table.Copy(0, 3); }},
        {"Save", [&] { table.Save(2); }},
        {"Restore", [&] { table.Restore(2); }},
        {"GetDaynumber", [&] { table.GetDaynumber(2); }},
        {"GetID", [&] { table.GetID(-1); }},
        {"SetNewID", [&] { table.SetNewID(2, 1); }},
        {"SetID", [&] { table.SetID(2, 1); }},
        {"GetAmountAtIndex", [&] { table.GetAmountAtIndex(2, CashFlowData::kModeUnknown); }},
        {"SetAmountAtIndex", [&] { table.SetAmountAtIndex(2, 1, CashFlowData::kModeSchedule); }},
    };
    for (const auto& [name, call] : calls) {
        EXPECT_THROW(call(), std::out_of_range) << name;
        EXPECT_EQ(Ids(table), (std::vector<std::int32_t> {1, 2})) << name;
        ExpectSameRow(table.Get(0), Row(1, 10));
    }
}
