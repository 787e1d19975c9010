// The information list's sections: rates, dates, points, residual, payment
// options, the "?" of inputs that are not valid, bold titles and dragging.
#include "ResultsTestSupport.h"

#include "lease/model/WholeNumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

// Cells of the value column 1 and column 3.
constexpr std::int32_t kNominal = 7;
// Rows of the list. Nominal to daily are read in column 1, start to duration in column 3. The
// tests also read rows 6, 7, 10 and 11 of column 3 by number, for points, APR, residual and its
// timing, and the payment options from row 15 on, so a row moved in the list has to be moved in
// those numbers too.
constexpr std::int32_t kCompounding = 8;
constexpr std::int32_t kEffective = 9;
constexpr std::int32_t kPeriodic = 10;
constexpr std::int32_t kDaily = 11;
constexpr std::int32_t kStart = 1;
constexpr std::int32_t kEnd = 2;
constexpr std::int32_t kDuration = 3;

// Holds a regular lease at 8 %, which the tests change in place through lease and options,
// building a new list after a change. The percentages expected below follow from the 8.
class Info : public testing::Test
{
protected:
    Info() { lease.Set(LeaseSlot::kRate, 8); }

    // The list for the lease's inputs as they stand (no calculation needed).
    InfoList List(const FieldValidity& fields) const
    {
        return InfoList(lease.model, fields, kDayMonthYear);
    }
    InfoList List() const { return List(FieldValidity::FromRecord(lease.model.lease)); }

    CalculatedLease lease;
    // Bound to a part of lease, so it must stay declared after it. Assigning a whole record to
    // lease.model.lease writes into the same object and keeps this reference good.
    CFOptions& options = lease.model.lease.options;
};

// A fixed residual of 100.
void PayFixedResidual(CFLeaseRecord& lease)
{
    CFResidual& residual = lease.options.residual;
    residual.payments = 1;
    residual.type = CFResidual::kFixedAmount;
    residual.amt = 100;
    residual.amtvalid = true;
}

} // namespace

// The compounding code is the number of periods per year, with 999 for continuous, 366 for exact
// days and 0 for none. Methods 2 and 5 call it a day count period and have no effective rate;
// method 3 leaves the effective and the periodic rate blank.
TEST_F(Info, RatesByComputeMethodAndCompounding)
{
    const struct
    {
        std::int32_t method;
        std::int32_t compounding;
        // Under method 0 the daily rate comes from here: day count 0 gives 8 / 365 = 0.02192 and
        // day count 3 gives 8 / 360 = 0.02222, though both rows have 365 as year length.
        std::int32_t daycount;
        // Gives the daily rate under the other methods: 8 / 360 = 0.02222 and 8 / 364 = 0.02198,
        // while a length of 0 gives "?".
        std::int32_t yearLength;
        std::int32_t decimals;
        const char* caption;
        const char* choice;
        const char* nominal;
        // Monthly: (1 + 0.08 / 12)^12 - 1 = 8.29995 %. Continuous: e^0.08 - 1 = 8.32871 %. Exact
        // days: (1 + 0.08 / 366)^366 - 1 = 8.32776 %. Without compounding it equals the nominal
        // rate.
        const char* effective;
        // The nominal rate over the compounding code: 8 / 12 = 0.66667 and 8 / 366 = 0.02186.
        // Continuous and no compounding have no period to divide by.
        const char* periodic;
        const char* daily;
    } cases[] = {
        {0, 12, 0, 365, 2, "Compounding period:", "monthly", "8.00 %", "8.30 %", "0.67 %",
         "0.02 %"},
        {0, 12, 0, 365, 5, "Compounding period:", "monthly", "8.00000 %", "8.29995 %", "0.66667 %",
         "0.02192 %"},
        {0, 12, 3, 365, 5, "Compounding period:", "monthly", "8.00000 %", "8.29995 %", "0.66667 %",
         "0.02222 %"},
        {0, 999, 0, 365, 5, "Compounding period:", "continuously", "8.00000 %", "8.32871 %",
         "not applicable", "0.02192 %"},
        {0, 0, 0, 365, 5, "Compounding period:", "none", "8.00000 %", "8.00000 %", "not applicable",
         "0.02192 %"},
        // A day count without nominal days per year has no daily rate.
        {0, 12, 6, 365, 5, "Compounding period:", "monthly", "8.00000 %", "8.29995 %", "0.66667 %",
         "not applicable"},
        {1, 999, 0, 365, 5, "Compounding period:", "continuously", "8.00000 %", "8.32871 %",
         "not applicable", "0.02192 %"},
        // A year length or a compounding the calculation does not know: the
        // rates worked out from them are unknown, as the lease is not
        // calculated; the rates that need neither stay shown.
        {1, 12, 0, 0, 5, "Compounding period:", "monthly", "8.00000 %", "8.29995 %", "0.66667 %",
         "?"},
        {2, 12, 0, 360, 5, "Day count period:", "monthly", "8.00000 %", "not applicable",
         "0.66667 %", "0.02222 %"},
        {2, 999, 0, 360, 5, "Day count period:", "unknown", "8.00000 %", "?", "?",
         "0.02222 %"}, // 999 is not in the list: named unknown, not by the default row
        {4, 366, 0, 365, 5, "Compounding period:", "exact days", "8.00000 %", "8.32776 %",
         "0.02186 %", "0.02192 %"},
        {5, 366, 0, 364, 5, "Day count period:", "exact days", "8.00000 %", "not applicable",
         "0.02186 %", "0.02198 %"},
        {3, 2, 0, 365, 5, "Compounding period:", "semianually", "8.00000 %", "", "", "0.02192 %"},
    };
    // The lease is carried from row to row, so all five slots are written in each turn and none
    // keeps a value from the row before.
    for (const auto& c : cases) {
        lease.Set(LeaseSlot::kComputeMethod, c.method);
        lease.Set(LeaseSlot::kCompounding, c.compounding);
        lease.Set(LeaseSlot::kDaycount, c.daycount);
        lease.Set(LeaseSlot::kYearLength, c.yearLength);
        lease.Set(LeaseSlot::kPercentageDecimals, c.decimals);
        const InfoList info = List();
        const std::string at =
            "method " + std::to_string(c.method) + ", compounding " + std::to_string(c.compounding);
        EXPECT_EQ(info.Cell(kCompounding, 0), c.caption) << at;
        EXPECT_EQ(info.Cell(kCompounding, 1), c.choice) << at;
        EXPECT_EQ(info.Cell(kNominal, 1), c.nominal) << at;
        EXPECT_EQ(info.Cell(kEffective, 1), c.effective) << at;
        EXPECT_EQ(info.Cell(kPeriodic, 1), c.periodic) << at;
        EXPECT_EQ(info.Cell(kDaily, 1), c.daily) << at;
    }
}

TEST_F(Info, InputsThatAreNotValidShowUnknown)
{
    // Starts from the record's own flags and clears one, so what turns to "?" comes from that
    // input alone.
    FieldValidity fields = FieldValidity::FromRecord(lease.model.lease);
    fields.rate = false;
    InfoList info = List(fields);
    for (std::int32_t row : {kNominal, kEffective, kPeriodic, kDaily})
        EXPECT_EQ(info.Cell(row, 1), "?") << row;
    EXPECT_EQ(info.Cell(kCompounding, 1), "monthly");
    EXPECT_EQ(info.Cell(kStart, 3), "15/01/2024");

    fields = FieldValidity::FromRecord(lease.model.lease);
    fields.firstPaymentDate = false;
    info = List(fields);
    // Without the first payment date the start row reads "?" as well, not just the end and the
    // duration.
    for (std::int32_t row : {kStart, kEnd, kDuration})
        EXPECT_EQ(info.Cell(row, 3), "?") << row;
    EXPECT_EQ(info.Cell(7, 3), "?"); // the APR needs the dates
    EXPECT_EQ(info.Cell(6, 3), "none");

    fields = FieldValidity::FromRecord(lease.model.lease);
    fields.amount = false;
    info = List(fields);
    // Points are a share of the amount, so the row that read "none" above turns unknown with it.
    EXPECT_EQ(info.Cell(6, 3), "?");
    EXPECT_EQ(info.Cell(7, 3), "?");
}

// A lease that gives no figure because of one slot still shows every cell
// that does not depend on that slot: a payment option or a code elsewhere
// leaves the dates and the rates shown; a code the end day or a rate is
// worked out from hides that cell alone.
TEST_F(Info, ASlotAtFaultHidesOnlyTheCellsThatDependOnIt)
{
    lease.Set(LeaseSlot::kLeaseDate, Day(2010, 1, 1));
    lease.Set(LeaseSlot::kFirstPaymentDate, Day(2010, 2, 1));
    CFLeaseRecord& record = lease.model.lease;
    // A copy, not a reference: each case starts from it again, so one fault does not carry over
    // into the next.
    const CFLeaseRecord base = record;
    const struct
    {
        // Also compared as text further down to pick the cases with known codes, so a changed
        // wording has to be changed there too.
        const char* fault;
        std::function<void(CFLeaseRecord&)> make;
        bool endDay;
        bool periodRates;
        // Depends on the day count or the year length, whichever the method reads, so an unknown
        // method hides it as well.
        bool dailyRate;
    } cases[] = {
        {"nothing", [](CFLeaseRecord&) {}, true, true, true},
        {"a step's type",
         [](CFLeaseRecord& l) {
             l.options.stepup.steps = 1;
             l.options.stepup.substeps[1] = 2;
             l.options.stepup.type[1] = 7;
         },
         true, true, true},
        {"a seasonal value past its limit",
         [](CFLeaseRecord& l) {
             l.options.seasonal.month[3] = true;
             l.options.seasonal.monthtype[3] = CFStep::kPercentage;
             l.options.seasonal.monthpct[3] = 500;
             l.options.seasonal.monthpctvalid[3] = true;
         },
         true, true, true},
        {"a residual count",
         [](CFLeaseRecord& l) {
             PayFixedResidual(l);
             l.options.residual.payments = 2;
         },
         true, true, true},
        {"the rounding method", [](CFLeaseRecord& l) { l.value[LeaseSlot::kRoundingMethod] = 9; },
         true, true, true},
        {"the day count under actuarial interest",
         [](CFLeaseRecord& l) {
             // Actuarial interest goes by the year length, so day count 99 is not read and no cell
             // turns unknown; under compound interest, further down, the same code hides the daily
             // rate.
             l.value[LeaseSlot::kComputeMethod] = ComputeMethod::kActuarial;
             l.value[LeaseSlot::kDaycount] = 99;
         },
         true, true, true},
        {"the payment frequency", [](CFLeaseRecord& l) { l.value[LeaseSlot::kPaymentsPerYear] = 5; },
         false, true, true},
        {"the date adjustment", [](CFLeaseRecord& l) { l.value[LeaseSlot::kAdjustDates] = 9; },
         false, true, true},
        {"the kind of advance", [](CFLeaseRecord& l) { l.options.advance.paymenttype = 9; }, false,
         true, true},
        {"the timing of a residual paid",
         [](CFLeaseRecord& l) {
             PayFixedResidual(l);
             l.options.residual.occurs = 9;
         },
         false, true, true},
        {"the compounding", [](CFLeaseRecord& l) { l.value[LeaseSlot::kCompounding] = 7; }, true,
         false, true},
        {"the day count under compound interest",
         [](CFLeaseRecord& l) { l.value[LeaseSlot::kDaycount] = 99; }, true, true, false},
        {"the compute method", [](CFLeaseRecord& l) { l.value[LeaseSlot::kComputeMethod] = 9; },
         true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        record = base;
        c.make(record);
        const FieldValidity fields = FieldValidity::FromRecord(record);
        // Only a day count the method does not read leaves the lease whole.
        const std::string fault = c.fault;
        // codesKnown speaks for the whole lease: a bad step type makes it false even though none
        // of the cells checked here turns to "?".
        EXPECT_EQ(fields.codesKnown,
                  fault == "nothing" || fault == "the day count under actuarial interest");
        const InfoList info = List(fields);
        EXPECT_EQ(info.Cell(kStart, 3), "01/01/2010");
        // Checks both ways: "?" has to appear where the cell is hidden and must not appear where
        // it is shown.
        EXPECT_EQ(info.Cell(kEnd, 3) == "?", !c.endDay) << info.Cell(kEnd, 3);
        EXPECT_EQ(info.Cell(kDuration, 3) == "?", !c.endDay) << info.Cell(kDuration, 3);
        EXPECT_EQ(info.Cell(kNominal, 1), "8.00000 %");
        EXPECT_EQ(info.Cell(kEffective, 1) == "?", !c.periodRates) << info.Cell(kEffective, 1);
        EXPECT_EQ(info.Cell(kPeriodic, 1) == "?", !c.periodRates) << info.Cell(kPeriodic, 1);
        EXPECT_EQ(info.Cell(kDaily, 1) == "?", !c.dailyRate) << info.Cell(kDaily, 1);
        if (c.endDay) {
            EXPECT_EQ(info.Cell(kEnd, 3), "01/01/2013");
        }
    }
}

TEST_F(Info, EndDayAndDurationFollowTheResidualTiming)
{
    // 36 monthly payments from 1 February 2010, lease date 1 January 2010.
    lease.Set(LeaseSlot::kLeaseDate, Day(2010, 1, 1));
    lease.Set(LeaseSlot::kFirstPaymentDate, Day(2010, 2, 1));
    // Without an advance the 36th payment falls 35 months after the first, on 1 January 2013,
    // which is the normal end as well. Two advance payments leave 34 to follow, so the last falls
    // on 1 November 2012 and one period after it is 1 December 2012; the normal end does not move.
    const struct
    {
        std::int32_t advance;
        std::int32_t occurs;
        const char* end;
        const char* duration;
    } cases[] = {
        {0, CFResidual::kOnNormalEndDate, "01/01/2013", "3 years"},
        {0, CFResidual::kOnLastPaymentDate, "01/01/2013", "3 years"},
        {0, CFResidual::kOnePeriodAfterLast, "01/02/2013", "3 years, 1 month"},
        {2, CFResidual::kOnNormalEndDate, "01/01/2013", "3 years"},
        {2, CFResidual::kOnePeriodAfterLast, "01/12/2012", "2 years, 11 months"},
        {2, CFResidual::kOnLastPaymentDate, "01/11/2012", "2 years, 10 months"},
    };
    for (const auto& c : cases) {
        options.advance.paymenttype = c.advance;
        options.residual.occurs = c.occurs; // with or without a residual paid
        const InfoList info = List();
        EXPECT_EQ(info.Cell(kStart, 3), "01/01/2010");
        EXPECT_EQ(info.Cell(kEnd, 3), c.end) << c.advance << " advance, occurs " << c.occurs;
        EXPECT_EQ(info.Cell(kDuration, 3), c.duration) << c.advance << ", " << c.occurs;
    }

    // The screen dates follow the order handed in.
    options.advance.paymenttype = 0;
    options.residual.occurs = CFResidual::kOnePeriodAfterLast;
    const InfoList american(lease.model, FieldValidity::FromRecord(lease.model.lease),
                            DisplaySettings {"[mm/dd/yyyy]"});
    EXPECT_EQ(american.Cell(kEnd, 3), "02/01/2013");

    // One payment on the lease date: the lease ends the day it starts.
    lease.Set(LeaseSlot::kPayments, 1);
    lease.Set(LeaseSlot::kFirstPaymentDate, Day(2010, 1, 1));
    options.residual.occurs = CFResidual::kOnNormalEndDate;
    EXPECT_EQ(List().Cell(kDuration, 3), "zero days");
}

// A document may hold any count of payments: the end day is found from its
// difference with the advance payments without overflowing it. An advance
// count no row of its sheet shows gives no end day.
TEST_F(Info, CountsAtTheEndsOfTheirRangeGiveAnEndDayWithoutOverflow)
{
    lease.Set(LeaseSlot::kLeaseDate, Day(2010, 1, 1));
    lease.Set(LeaseSlot::kFirstPaymentDate, Day(2010, 2, 1));
    // In each row below, payments minus advance leaves the 32-bit range: 60 - (-2147483648) is
    // 2147483708, above the highest value 2147483647, and -2147483648 - 1 is below the lowest.
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    const struct
    {
        double payments;
        std::int32_t advance;
    } cases[] = {{60, kLowest}, {kLowest, 1}, {kHighest, -1}, {kLowest, kHighest}};
    for (const auto& c : cases) {
        for (const std::int32_t occurs : {CFResidual::kOnNormalEndDate,
                                          CFResidual::kOnLastPaymentDate,
                                          CFResidual::kOnePeriodAfterLast}) {
            lease.Set(LeaseSlot::kPayments, c.payments);
            options.advance.paymenttype = c.advance;
            options.residual.occurs = occurs;
            const InfoList info = List();
            // A count beyond the field's limits gives no end day, as an
            // unknown advance does; the start day needs neither.
            const bool shown = c.advance >= 0 && c.advance <= 3 && c.payments >= 1 &&
                c.payments <= 720;
            EXPECT_EQ(info.Cell(kStart, 3), "01/01/2010") << c.payments << ", " << c.advance;
            EXPECT_FALSE(info.Cell(kEnd, 3).empty()) << c.payments << ", " << c.advance;
            // The four rows each break the limit of 1 to 720 payments or of 0 to 3 advance
            // payments, so this branch is taken in every turn; the condition matters for a row
            // added within the limits.
            if (!shown) {
                EXPECT_EQ(info.Cell(kEnd, 3), "?") << c.payments << ", " << c.advance;
                EXPECT_EQ(info.Cell(kDuration, 3), "?") << c.payments << ", " << c.advance;
            }
        }
    }
}

TEST_F(Info, PointsAndResidual)
{
    EXPECT_EQ(List().Cell(6, 3), "none");
    EXPECT_EQ(List().Cell(10, 3), "none");
    EXPECT_EQ(List().Cell(11, 3), "");

    lease.Set(LeaseSlot::kPoints, 2);
    options.residual.payments = 1;
    options.residual.type = CFResidual::kPercentOfCost;
    options.residual.pct = 10;
    options.residual.pctvalid = true;
    options.residual.occurs = CFResidual::kOnePeriodAfterLast;
    InfoList info = List();
    // 2 points on the regular amount of 10,000: 2 % is 200.00.
    EXPECT_EQ(info.Cell(6, 3), "200.00");
    // Where the fields' own values are given, the row reads them instead.
    const FieldValidity valid = FieldValidity::FromRecord(lease.model.lease);
    // 3 % of 5,000 is 150.00, so both the points and the amount come from the values handed in,
    // not from the record's 2 and 10,000.
    EXPECT_EQ(
        InfoList(lease.model, valid, kDayMonthYear, InfoList::FieldValues {3, 5000}).Cell(6, 3),
        "150.00");
    EXPECT_EQ(
        InfoList(lease.model, valid, kDayMonthYear, InfoList::FieldValues {0, 5000}).Cell(6, 3),
        "none");
    EXPECT_EQ(info.Cell(10, 3), "10 % of equipment cost");
    EXPECT_EQ(info.Cell(11, 3), "one period after last");

    // The percentage of 10 stays in the record and stays valid; the type decides which figure the
    // row shows.
    options.residual.type = CFResidual::kFixedAmount;
    options.residual.amt = 1500;
    options.residual.amtvalid = true;
    options.residual.occurs = CFResidual::kOnLastPaymentDate;
    info = List();
    EXPECT_EQ(info.Cell(10, 3), "1,500.00");
    EXPECT_EQ(info.Cell(11, 3), "on last payment date");

    // A type, timing or count no row shows is named unknown, never left
    // blank; the type the sheet's "none" row shows reads so.
    const struct
    {
        // 99 is the type of the sheet's "none" row and reads so, while 2 has no row and reads
        // "unknown".
        std::int32_t type;
        std::int32_t occurs;
        std::int32_t payments;
        const char* amount;
        const char* timing;
    } cases[] = {
        {2, CFResidual::kOnNormalEndDate, 1, "unknown", "on normal end date"},
        {kNotACode, CFResidual::kOnNormalEndDate, 1, "unknown", "on normal end date"},
        {CFResidual::kFixedAmount, 7, 1, "1,500.00", "unknown"},
        {CFResidual::kFixedAmount, kNotACode, 1, "1,500.00", "unknown"},
        {CFResidual::kFixedAmount, CFResidual::kOnNormalEndDate, kNotACode, "unknown",
         "on normal end date"},
        {99, CFResidual::kOnNormalEndDate, 1, "none", "on normal end date"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.occurs));
        options.residual.type = c.type;
        options.residual.occurs = c.occurs;
        options.residual.payments = c.payments;
        info = List();
        EXPECT_EQ(info.Cell(10, 3), c.amount);
        EXPECT_EQ(info.Cell(11, 3), c.timing);
    }
}

TEST_F(Info, PaymentOptionRowsGrowAndShrinkWithTheSummaries)
{
    InfoList info = List();
    // Rows 0 to 14 are there in any case and row 15 is the first row of the options, so a list
    // without options has 16.
    EXPECT_EQ(info.RowCount(), 16);
    for (std::int32_t column = 0; column < 4; ++column)
        EXPECT_EQ(info.Cell(15, column), "none");

    CFStep& up = options.stepup;
    // The total goes on row 15 and the 12 steps on rows 16 to 27, so the list has 28 rows.
    up.steps = 12;
    for (std::size_t i = 1; i <= 12; ++i) {
        up.substeps[i] = 1;
        up.pct[i] = 50;
        up.pctvalid[i] = true;
    }
    info = List();
    EXPECT_EQ(info.RowCount(), 28);
    EXPECT_EQ(info.Cell(15, 1), "12 steps / 12 payments");
    EXPECT_EQ(info.Cell(27, 1), "1 payment at 50 %");
    EXPECT_EQ(info.Cell(16, 0), "");

    // Shrunk to two steps while the step down still reaches row 27.
    options.stepdown = up;
    // Entries 3 to 12 keep their figures; the lower count alone has to hide them. The longer
    // column sets the row count, so the 12 steps down keep it at 28 while column 1 is blank from
    // row 18 on.
    up.steps = 2;
    info = List();
    EXPECT_EQ(info.RowCount(), 28);
    EXPECT_EQ(info.Cell(17, 1), "1 payment at 50 %");
    EXPECT_EQ(info.Cell(18, 1), "");
    EXPECT_EQ(info.Cell(27, 1), "");
    EXPECT_EQ(info.Cell(27, 3), "1 payment at 50 %");

    options.stepdown.steps = 0;
    // 15 rows above the options, the total and two steps make 18, numbered 0 to 17; a row past the
    // end reads as empty text.
    EXPECT_EQ(List().RowCount(), 18);
    EXPECT_EQ(List().Cell(18, 1), ""); // outside the list
}

TEST_F(Info, TheTenSectionTitlesAreBold)
{
    std::vector<std::pair<std::int32_t, std::int32_t>> bold;
    // IsBold takes no list, so the scan covers the largest size a list can have. It goes row by
    // row, and the titles below have to stand in the same order to compare equal.
    for (std::int32_t row = 0; row < InfoList::kMaxRowCount; ++row)
        for (std::int32_t column = 0; column < InfoList::kColumnCount; ++column)
            if (InfoList::IsBold(row, column))
                bold.emplace_back(row, column);
    const std::vector<std::pair<std::int32_t, std::int32_t>> titles = {
        {0, 0}, {0, 2}, {6, 0}, {6, 2}, {10, 2}, {13, 0}, {14, 0}, {14, 1}, {14, 2}, {14, 3}};
    EXPECT_EQ(bold, titles);
}

TEST_F(Info, DraggedRowsCarryFourCellsEach)
{
    // The lease is calculated here, unlike in the tests above, because the dragged text holds the
    // APR.
    lease.Calculate();
    const InfoList& info = *lease.info;
    ASSERT_EQ(info.Cell(7, 3), "8.00012 %");
    // Asked for as 7 then 6, the rows come out in the order of the list. Tabs stand between the
    // four cells and a line break after the last; an empty cell keeps its tab.
    EXPECT_EQ(info.DragText({7, 6}),
              "Rates\t\tPoints\tnone\nNominal annual rate:\t8.00000 %\tAPR:\t8.00012 %\n");
    // A blank row still gives its three tabs and the line break, while no rows give no text.
    EXPECT_EQ(info.DragText({5}), "\t\t\t\n");
    EXPECT_EQ(info.DragText({}), "");
}

// The payment options' rows show the decimals an option stored within 0..9.
TEST_F(Info, OptionRowsShowStoredDecimalsWithinZeroToNine)
{
    // Stored decimals above 9 show nine places and negative ones none; the ends of the 32-bit
    // range are tried because arithmetic on them could overflow.
    for (const auto& [decimals, fifty] :
         {std::pair<std::int32_t, std::string> {20000, "50.000000000"},
          {std::numeric_limits<std::int32_t>::max(), "50.000000000"},
          {-3, "50"},
          {std::numeric_limits<std::int32_t>::min(), "50"}}) {
        SCOPED_TRACE(decimals);
        options.residual.payments = 1;
        options.residual.type = CFResidual::kPercentOfCost;
        options.residual.pct = 50;
        options.residual.pctvalid = true;
        // The percentage and the fixed amount keep decimals of their own, so both are set and both
        // rows are checked.
        options.residual.pctprecision = decimals;
        CFStep& up = options.stepup;
        up.steps = 1;
        up.substeps[1] = 12;
        up.type[1] = CFStep::kFixedAmount;
        up.amt[1] = 50;
        up.amtvalid[1] = true;
        up.amtprecision[1] = decimals;
        const InfoList info = List();
        EXPECT_EQ(info.Cell(10, 3), fifty + " % of equipment cost");
        EXPECT_EQ(info.Cell(16, 1), "12 payments at " + fifty);
    }
}
