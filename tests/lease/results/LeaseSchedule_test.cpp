// The schedule list's texts beyond the golden files: the payment counter,
// the "?" of a payment the model could not settle, the closing of the last
// row, the negative last payment, the interest paid of a payment that
// clears interest held apart and of a negative payment, dragged rows and the
// cleared state, and round up on large figures.
#include "ResultsTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Dragged and copied rows end with a line feed, as Linux text does: rows
// ended by a carriage return alone paste into a terminal or an editor as one
// line. The exports end their lines the same way.
const std::string kLF = "\n";

class Schedule : public testing::Test
{
protected:
    CalculatedLease lease;
    CFOptions& options = lease.model.lease.options;

    std::string Cell(std::int32_t row, std::int32_t column) const
    {
        return lease.schedule->Cell(row, column);
    }
};

} // namespace

TEST(ScheduleComments, RowsAreClassifiedByTheirCommentIgnoringCase)
{
    const struct
    {
        const char* comment;
        bool regular;
        bool special;
    } cases[] = {
        {"payment", true, false}, {"Payment", true, false},   {"advance", false, true},
        {"step up", false, true}, {"STEP DOWN", false, true}, {"seasonal", false, true},
        {"lease", false, false},  {"points", false, false},   {"residual", false, false},
        {"", false, false},       {"stepup", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LeaseSchedule::IsRegularPayment(c.comment), c.regular) << c.comment;
        EXPECT_EQ(LeaseSchedule::IsSpecialPayment(c.comment), c.special) << c.comment;
        EXPECT_EQ(LeaseSchedule::IsPayment(c.comment), c.regular || c.special) << c.comment;
    }
}

TEST_F(Schedule, AdvancePaymentsCountAsPayments)
{
    options.advance.paymenttype = 2;
    lease.Calculate();
    EXPECT_EQ(Cell(0, LeaseSchedule::kID), "lease");
    EXPECT_EQ(Cell(1, LeaseSchedule::kID), "1 advance");
    EXPECT_EQ(Cell(2, LeaseSchedule::kID), "2 advance");
    EXPECT_EQ(Cell(3, LeaseSchedule::kID), "3");
    EXPECT_EQ(lease.schedule->PaymentNumber(lease.LastRow()), 36);
    EXPECT_EQ(Cell(lease.LastRow(), LeaseSchedule::kID), "36");
}

// Five points of 1,025,608.10 are exactly 51,280.405, a 25 % advance of
// 2,381.10 and a 50 % residual of 1,190.55 exactly 595.275; the doubles of
// the products lie a hair below the half, and were paid as 51,280.40 and
// 595.27. A lease that
// rounds pays the exact half away from zero, as it rounds a row's interest;
// one that does not round shows the points so too.
TEST_F(Schedule, APercentageOfCostAtAnExactHalfIsPaidRoundedAwayFromZero)
{
    lease.Set(LeaseSlot::kAmount, 1025608.10);
    lease.Set(LeaseSlot::kPoints, 5);
    lease.Calculate();
    EXPECT_EQ(lease.info->Cell(6, 3), "51,280.41");
    EXPECT_EQ(Cell(1, LeaseSchedule::kBalance), "1,076,888.51");
    EXPECT_EQ(lease.results->Result(ResultButtons::kAmountFinanced), "1,076,888.51");
    lease.Set(LeaseSlot::kRoundingMethod, MNumberFormatting::kRoundNone);
    lease.Calculate();
    EXPECT_EQ(lease.info->Cell(6, 3), "51,280.41");

    lease.Set(LeaseSlot::kRoundingMethod, MNumberFormatting::kRoundToNearest);
    lease.Set(LeaseSlot::kAmount, 2381.10);
    lease.Set(LeaseSlot::kPoints, 0);
    options.advance.paymenttype = CFAdvance::kPercentOfCost;
    options.advance.pct = 25;
    options.advance.pctvalid = true;
    lease.Calculate();
    ASSERT_TRUE(lease.model.PaymentValid());
    EXPECT_EQ(Cell(1, LeaseSchedule::kID), "1 advance");
    EXPECT_EQ(Cell(1, LeaseSchedule::kPayment), "595.28");
    EXPECT_EQ(Cell(1, LeaseSchedule::kBalance), "1,785.82");

    lease.Set(LeaseSlot::kAmount, 1190.55);
    options.advance.paymenttype = 0;
    options.residual.payments = 1;
    options.residual.type = CFResidual::kPercentOfCost;
    options.residual.pct = 50;
    options.residual.pctvalid = true;
    options.residual.occurs = CFResidual::kOnePeriodAfterLast;
    lease.Calculate();
    ASSERT_TRUE(lease.model.PaymentValid());
    EXPECT_EQ(lease.model.lease.value[LeaseSlot::kResidualAmount], 595.28);
    const CashFlowData& rows = lease.model.cf.data;
    EXPECT_EQ(rows.Get(rows.Ubound()).amount, 595.28);
}

TEST_F(Schedule, CounterOfALongLeaseFollowsTheRowsNotTheIds)
{
    // 720 payments: regular payment ids reach the ids a short lease gives
    // its step-down steps and its residual.
    lease.Set(LeaseSlot::kPayments, 720);
    options.advance.paymenttype = 3;
    options.stepdown.steps = 1;
    options.stepdown.substeps[1] = 4;
    options.stepdown.pct[1] = 50;
    options.stepdown.pctvalid[1] = true;
    options.residual.payments = 1;
    options.residual.type = CFResidual::kFixedAmount;
    options.residual.amt = 1000;
    options.residual.amtvalid = true;
    options.residual.occurs = CFResidual::kOnLastPaymentDate;
    lease.Calculate();
    ASSERT_TRUE(lease.model.PaymentValid());
    const std::int32_t last = lease.LastRow();
    EXPECT_EQ(Cell(last, LeaseSchedule::kID), "residual");
    EXPECT_EQ(Cell(last - 1, LeaseSchedule::kID), "720 step down");
    EXPECT_EQ(Cell(last - 5, LeaseSchedule::kID), "716");
    // Regular payment 700 has the id of a short lease's residual.
    ASSERT_EQ(lease.model.cf.data.GetID(703), 900);
    EXPECT_EQ(Cell(703, LeaseSchedule::kID), "703");
    EXPECT_TRUE(lease.schedule->IsLastRowClosed());
    EXPECT_EQ(Cell(last, LeaseSchedule::kBalance), "0.00");
}

TEST(LongLeaseSchedule, TheResidualClosesTheRowsWhateverTheNumberOfPayments)
{
    // 100,000 at 5 %, monthly, a residual of 10,000 at each of its timings,
    // with and without a step-down: a long lease numbers its rows, ends on
    // its residual and leaves the rounding's leftover there as a lease of 36
    // payments does. Without advance payments the residual on the normal end
    // date or the last payment date shares its day with the last payment.
    const std::int32_t timings[] = {CFResidual::kOnNormalEndDate, CFResidual::kOnePeriodAfterLast,
                                    CFResidual::kOnLastPaymentDate};
    for (const std::int32_t payments : {36, 600, 700, 701, 719, 720}) {
        for (const std::int32_t occurs : timings) {
            for (const bool stepDown : {false, true}) {
                SCOPED_TRACE(testing::Message() << payments << " payments, residual timing "
                                                << occurs << (stepDown ? ", step down" : ""));
                CalculatedLease lease;
                lease.Set(LeaseSlot::kAmount, 100'000);
                lease.Set(LeaseSlot::kRate, 5);
                lease.Set(LeaseSlot::kPayments, payments);
                CFOptions& o = lease.model.lease.options;
                if (stepDown)
                    SetPercentageSteps(o.stepdown, 3, {80, 40});
                SetFixedResidual(o.residual, 10'000, occurs);
                lease.Calculate();
                ASSERT_TRUE(lease.model.PaymentValid());

                // The lease, each payment counted in order, the residual.
                const LeaseSchedule& schedule = *lease.schedule;
                const std::int32_t last = lease.LastRow();
                ASSERT_EQ(last, payments + 1);
                for (std::int32_t row = 1; row <= payments; ++row) {
                    const bool stepRow = stepDown && row > payments - 6;
                    ASSERT_EQ(schedule.Cell(row, LeaseSchedule::kID),
                              std::to_string(row) + (stepRow ? " step down" : ""));
                }
                EXPECT_EQ(schedule.Cell(last, LeaseSchedule::kID), "residual");

                // Every event answers to its own id.
                LeaseModel& model = lease.model;
                for (std::int32_t e = 0; e <= model.cf.GetEventCount(); ++e) {
                    const CashFlowEventsRecord event = model.cf.GetEventIndex(e);
                    ASSERT_TRUE(model.GetEvent(event.id));
                    ASSERT_EQ(std::tie(model.eventRec->comment, model.eventRec->daynumber),
                              std::tie(event.comment, event.daynumber))
                        << event.id;
                }

                // The regular payments all show the solved payment; the
                // residual takes the leftover and closes the balance.
                const std::string payment = schedule.Cell(1, LeaseSchedule::kPayment);
                for (std::int32_t row = 2; row <= payments - (stepDown ? 6 : 0); ++row)
                    ASSERT_EQ(schedule.Cell(row, LeaseSchedule::kPayment), payment) << row;
                EXPECT_TRUE(schedule.IsLastRowClosed());
                EXPECT_EQ(schedule.Cell(last, LeaseSchedule::kBalance), "0.00");
                EXPECT_EQ(schedule.LastPayment().labelText, "");
            }
        }
    }
}

TEST_F(Schedule, PaymentTheModelCouldNotSettleShowsAsUnknown)
{
    MakePaymentOutOfReach(lease.model.lease);
    lease.Calculate();
    ASSERT_EQ(lease.model.paymentResult(), LeaseModel::PaymentResult::OutOfReach);

    // The lease row does not depend on the payment.
    EXPECT_EQ(Cell(0, LeaseSchedule::kBalance), "100,000,000.00");
    for (std::int32_t row = 1; row <= lease.LastRow(); ++row) {
        EXPECT_EQ(Cell(row, LeaseSchedule::kDate).size(), 10u);
        for (std::int32_t c = LeaseSchedule::kPayment; c < LeaseSchedule::kColumnCount; ++c)
            EXPECT_EQ(Cell(row, c), "?") << row << ", " << c;
    }
    EXPECT_FALSE(lease.schedule->IsLastRowClosed());
    EXPECT_FALSE(lease.schedule->LastPayment().negative);

    const ResultButtons& results = *lease.results;
    EXPECT_EQ(results.Result(ResultButtons::kPeriodicPayment), "?");
    EXPECT_EQ(results.Result(ResultButtons::kAmountFinanced), "100,000,000.00");
    EXPECT_EQ(results.Result(ResultButtons::kTotalPaid), "?");
    EXPECT_EQ(results.Result(ResultButtons::kTotalInterest), "?");
    EXPECT_EQ(results.ClipBoardCopy(ResultButtons::kPeriodicPayment, 0), std::nullopt);
    EXPECT_EQ(lease.info->Cell(7, 3), "?"); // the APR
}

TEST_F(Schedule, LeaseLeftUnsettledIsNotShownSettled)
{
    // Three fixed yearly payments of 3,000 and nothing to solve: 9,000 does
    // not repay 10,000 at 10 %.
    lease.Set(LeaseSlot::kPaymentsPerYear, 1);
    lease.Set(LeaseSlot::kPayments, 3);
    options.seasonal.month[2] = true;
    options.seasonal.monthtype[2] = CFStep::kFixedAmount;
    options.seasonal.monthamt[2] = 3000;
    options.seasonal.monthamtvalid[2] = true;
    lease.Calculate();
    ASSERT_EQ(lease.model.paymentResult(), LeaseModel::PaymentResult::NothingToSolve);
    const std::int32_t last = lease.LastRow();
    const CashFlowDataRecord row = lease.model.cf.data.Get(last);

    EXPECT_FALSE(lease.schedule->IsLastRowClosed());
    EXPECT_EQ(Cell(last, LeaseSchedule::kBalance),
              MNumberFormatting::FormatDoubleWP(-row.screenbalance, 2));
    EXPECT_NE(Cell(last, LeaseSchedule::kBalance), "0.00");
    EXPECT_EQ(Cell(last, LeaseSchedule::kInterest),
              MNumberFormatting::FormatDoubleWP(-row.screeninterest, 2));
    EXPECT_EQ(Cell(last, LeaseSchedule::kPrincipal),
              MNumberFormatting::FormatDoubleWP(row.screenprincipal, 2));
}

// The last row closes with the interest its period accrued, as every other
// row shows it, and the leftover of the payment's rounding goes into its
// payment: payment = interest + principal, and the interest is never made
// negative by a leftover larger than it.
TEST_F(Schedule, LastRowTakesTheRoundingLeftOverInItsPayment)
{
    lease.Calculate();
    const std::int32_t last = lease.LastRow();
    const CashFlowDataRecord row = lease.model.cf.data.Get(last);
    ASSERT_NE(row.screenbalance, 0); // the rounded payment leaves a little
    ASSERT_LT(std::abs(row.screenbalance), 1);

    EXPECT_TRUE(lease.schedule->IsLastRowClosed());
    EXPECT_EQ(Cell(last, LeaseSchedule::kBalance), "0.00");
    EXPECT_EQ(Cell(last, LeaseSchedule::kInterest),
              MNumberFormatting::FormatDoubleWP(-row.screeninterest, 2));
    EXPECT_EQ(Cell(last, LeaseSchedule::kInterestPaid), Cell(last, LeaseSchedule::kInterest));
    EXPECT_EQ(Cell(last, LeaseSchedule::kPrincipal),
              MNumberFormatting::FormatDoubleWP(
                  row.screenpayment + row.screeninterest - row.screenbalance, 2));
    EXPECT_EQ(Cell(last, LeaseSchedule::kPayment),
              MNumberFormatting::FormatDoubleWP(row.screenpayment - row.screenbalance, 2));
    EXPECT_NE(Cell(last, LeaseSchedule::kPayment),
              MNumberFormatting::FormatDoubleWP(row.screenpayment, 2));
    // Total paid holds the last payment as the row shows it.
    const double regular = lease.model.cf.variable();
    EXPECT_EQ(lease.results->Result(ResultButtons::kTotalPaid),
              MNumberFormatting::FormatDoubleWP(
                  regular * 35 + (row.screenpayment - row.screenbalance), 2));
}

TEST_F(Schedule, NegativeLastPaymentIsReported)
{
    MakeLastPaymentNegative(lease.model.lease);
    lease.Calculate();
    ASSERT_TRUE(lease.model.PaymentValid());
    ASSERT_LT(lease.model.cf.variable(), 0);

    const std::int32_t last = lease.LastRow();
    const LeaseSchedule::LastPaymentCheck& check = lease.schedule->LastPayment();
    EXPECT_TRUE(check.negative);
    EXPECT_EQ(check.labelText, "Negative last payment!");
    EXPECT_EQ(check.scrollToRow, last);
    EXPECT_EQ(check.highlightedRow, last);
    EXPECT_EQ(check.leaseAlert, 5);
    EXPECT_TRUE(lease.schedule->IsHighlighted(last));
    EXPECT_FALSE(lease.schedule->IsHighlighted(last - 1));
    EXPECT_EQ(Cell(last, LeaseSchedule::kPayment).front(), '-');
    EXPECT_EQ(lease.results->Result(ResultButtons::kPeriodicPayment).front(), '-');

    // The next calculation without one clears the label and scrolls to the top.
    options.stepup.steps = 0;
    lease.Calculate();
    EXPECT_EQ(lease.schedule->LastPayment(), LeaseSchedule::LastPaymentCheck {});
    EXPECT_FALSE(lease.schedule->IsHighlighted(lease.LastRow()));
}

// A closed last row whose principal and interest are both zero pays
// nothing: its Payment cell is empty, as any solved payment of zero is,
// rather than showing the regular payment the engine holds for it. 1,000 at
// 0 % over 501 payments of 2 is repaid by the 500th.
TEST_F(Schedule, AClosedLastRowThatPaysNothingShowsNoPayment)
{
    lease.Set(LeaseSlot::kRate, 0);
    lease.Set(LeaseSlot::kAmount, 1000);
    lease.Set(LeaseSlot::kPayments, 501);
    lease.Set(LeaseSlot::kAmountDecimals, 0);
    lease.Calculate();
    const std::int32_t last = lease.LastRow();
    ASSERT_EQ(Cell(last - 1, LeaseSchedule::kPayment), "2");
    ASSERT_EQ(Cell(last - 1, LeaseSchedule::kBalance), "0");
    EXPECT_TRUE(lease.schedule->IsLastRowClosed());
    EXPECT_EQ(Cell(last, LeaseSchedule::kPayment), "");
    EXPECT_EQ(Cell(last, LeaseSchedule::kPrincipal), "0");
    EXPECT_EQ(Cell(last, LeaseSchedule::kBalance), "0");
    EXPECT_EQ(lease.results->Result(ResultButtons::kTotalPaid), "1,000");
    EXPECT_EQ(lease.schedule->LastPayment(), LeaseSchedule::LastPaymentCheck {});
}

// A lease at 0 % accrues no interest, and a zero interest cell is blank in
// every row: the closed last row's too, which showed "0.00" where every row
// before it showed nothing.
TEST_F(Schedule, AZeroPercentLeaseShowsNoInterestInItsLastRowEither)
{
    lease.Set(LeaseSlot::kRate, 0);
    lease.Calculate();
    const std::int32_t last = lease.LastRow();
    ASSERT_TRUE(lease.schedule->IsLastRowClosed());
    for (std::int32_t row = 1; row <= last; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Cell(row, LeaseSchedule::kInterest), "");
        EXPECT_EQ(Cell(row, LeaseSchedule::kInterestPaid), "");
    }
    // 36 payments of 277.78 overpay 10,000 by 0.08, which the last one returns.
    EXPECT_EQ(Cell(last, LeaseSchedule::kPayment), "277.70");
    EXPECT_EQ(Cell(last, LeaseSchedule::kPrincipal), "277.70");
    EXPECT_EQ(Cell(last, LeaseSchedule::kBalance), "0.00");
    EXPECT_EQ(lease.results->Result(ResultButtons::kTotalInterest), "0.00");
}

// Under the US rule a payment first pays the interest held apart before,
// then principal. The interest paid is all it paid of interest, this
// period's and what it cleared of the held-apart interest, so that the
// payment is the interest paid and the principal paid, and the interest
// due falls by what was paid of it. The smaller of the period's interest
// and the payment, the rule for a lease with nothing held apart, left the
// cleared interest in no column: here 218.73 of 541.79.
TEST_F(Schedule, InterestPaidCountsTheHeldApartInterestAPaymentClears)
{
    MakeUSRuleLeaseWithUnpaidInterest(lease);
    lease.Calculate();
    ASSERT_TRUE(lease.schedule->IsEscrowColumnShown());
    const struct
    {
        std::int32_t row;
        const char* payment;
        const char* interestPaid;
        const char* principal;
        const char* interestDue;
    } rows[] = {
        {1, "27.09", "27.09", "", "72.91"},   {2, "27.09", "27.09", "", "145.82"},
        {3, "27.09", "27.09", "", "218.73"},  {4, "541.79", "318.73", "223.06", ""},
        {5, "541.79", "97.77", "444.02", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.row);
        EXPECT_EQ(Cell(r.row, LeaseSchedule::kInterest), r.row == 5 ? "97.77" : "100.00");
        EXPECT_EQ(Cell(r.row, LeaseSchedule::kPayment), r.payment);
        EXPECT_EQ(Cell(r.row, LeaseSchedule::kInterestPaid), r.interestPaid);
        EXPECT_EQ(Cell(r.row, LeaseSchedule::kPrincipal), r.principal);
        EXPECT_EQ(Cell(r.row, LeaseSchedule::kInterestDue), r.interestDue);
    }
}

// A negative payment pays none of the interest the lessee owes: its money is
// lent, so its whole payment is principal, and the interest due keeps only
// unpaid interest. Under the US rule the money lent bears interest as
// principal while the unpaid interest is held apart bearing none; the
// interest-only row pays the interest due and no principal, and the closed
// last row pays all the interest due. Worked by hand: interest is
// round(P / 120) on the principal due P, the regular payment x settles the
// lease at -344.8, -345 in whole units. Before the engine held the money
// lent apart with the unpaid interest, its rows earned nothing and the
// payment was -584. The normal layout's hidden interest paid, which the
// exports write, shows no negative payment either. 10,000 at 10 %, six
// monthly payments in whole units, a residual of 12,000 on the last payment
// date and April interest only.
TEST(ScheduleNegativePayments, PayNoInterestTheLesseeOwes)
{
    struct Row
    {
        std::int32_t row;
        const char* payment;
        const char* interest;
        const char* interestPaid;
        const char* principal;
        const char* interestDue;
        const char* balance;
    };
    const struct
    {
        bool usRule;
        std::vector<Row> rows;
    } cases[] = {
        {true,
         {
             {1, "-345", "83", "", "-345", "83", "10,345"},
             // 1/120 of 10,345.
             {2, "-345", "86", "", "-345", "169", "10,690"},
             // Interest only: the interest due.
             {3, "258", "89", "258", "", "", "10,690"},
             {6, "-345", "95", "", "-345", "276", "11,725"},
             // The closed last row pays all the interest due; its period
             // accrued none.
             {7, "12,001", "", "276", "11,725", "", "0"},
         }},
        {false,
         {
             {1, "-310", "83", "", "-393", "", "10,393"},
             {3, "90", "90", "90", "", "", "10,790"},
             {6, "-310", "97", "", "-407", "", "12,000"},
         }},
    };
    for (const auto& c : cases) {
        CalculatedLease lease;
        lease.Set(LeaseSlot::kPayments, 6);
        lease.Set(LeaseSlot::kAmountDecimals, 0);
        if (c.usRule) {
            lease.Set(LeaseSlot::kComputeMethod, 5);
            lease.Set(LeaseSlot::kYearLength, 360);
        }
        CFResidual& residual = lease.model.lease.options.residual;
        residual.payments = 1;
        residual.type = CFResidual::kFixedAmount;
        residual.amt = 12000;
        residual.amtvalid = true;
        residual.occurs = CFResidual::kOnLastPaymentDate;
        CFSeasonal& seasonal = lease.model.lease.options.seasonal;
        seasonal.month[4] = true;
        seasonal.monthtype[4] = CFStep::kInterestOnly;
        lease.Calculate();
        ASSERT_EQ(lease.schedule->IsEscrowColumnShown(), c.usRule);
        for (const Row& r : c.rows) {
            SCOPED_TRACE(std::string(c.usRule ? "escrow" : "normal") + ", row " +
                         std::to_string(r.row));
            const auto cell = [&](std::int32_t column) {
                return lease.schedule->Cell(r.row, column);
            };
            EXPECT_EQ(cell(LeaseSchedule::kPayment), r.payment);
            EXPECT_EQ(cell(LeaseSchedule::kInterest), r.interest);
            EXPECT_EQ(cell(LeaseSchedule::kInterestPaid), r.interestPaid);
            EXPECT_EQ(cell(LeaseSchedule::kPrincipal), r.principal);
            EXPECT_EQ(cell(LeaseSchedule::kInterestDue), r.interestDue);
            EXPECT_EQ(cell(LeaseSchedule::kBalance), r.balance);
        }
        EXPECT_EQ(lease.schedule->LastPayment().labelText, "Negative payment!");
    }
}

TEST(ScheduleDrag, DraggedRowsCarryColumnsZeroToSixInListOrder)
{
    // Each row: columns 0 to 5 each followed by a tab, then column 6 and a
    // line feed. The hidden interest paid and interest due go along;
    // the balance (principal due) does not.
    const struct
    {
        const char* layout;
        void (*set)(CalculatedLease&);
        std::vector<std::int32_t> rows;
        std::string text;
    } cases[] = {
        {"normal",
         [](CalculatedLease& l) { l.Set(LeaseSlot::kPoints, 2); },
         {5, 2, 3, 2},
         "15/02/2024\t1\t329.13\t85.00\t85.00\t244.13\t" + kLF +
             "15/03/2024\t2\t329.13\t82.97\t82.97\t246.16\t" + kLF +
             "15/05/2024\t4\t329.13\t78.85\t78.85\t250.28\t" + kLF},
        // The lease row's empty cells keep their tabs; rows outside the list
        // are left out.
        {"normal", [](CalculatedLease&) {}, {0, 99, -1}, "15/01/2024\tlease\t\t\t\t\t" + kLF},
        {"normal", [](CalculatedLease&) {}, {}, ""},
        {"escrow",
         MakeUSRuleLeaseWithUnpaidInterest,
         {4, 1},
         "15/02/2024\t1 step up\t27.09\t100.00\t27.09\t\t72.91" + kLF +
             "15/05/2024\t4\t541.79\t100.00\t318.73\t223.06\t" + kLF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        CalculatedLease lease;
        c.set(lease);
        lease.Calculate();
        EXPECT_EQ(lease.schedule->IsEscrowColumnShown(), std::string(c.layout) == "escrow");
        EXPECT_EQ(lease.schedule->DragText(c.rows), c.text);
    }
}

TEST_F(Schedule, ClearedResultsShowNothing)
{
    lease.Calculate();
    ASSERT_GT(lease.schedule->RowCount(), 0);
    lease.model.ClearResults();
    lease.Refresh();
    EXPECT_EQ(lease.schedule->RowCount(), 0);
    EXPECT_EQ(lease.schedule->Cell(0, 0), "");
    EXPECT_EQ(lease.schedule->LastPayment(), LeaseSchedule::LastPaymentCheck {});
    for (std::int32_t i = 0; i < ResultButtons::kCount; ++i) {
        EXPECT_EQ(lease.results->Result(i), "") << i;
        EXPECT_FALSE(lease.results->ClipBoardCopy(i, 0)) << i;
    }
    EXPECT_EQ(lease.results->Caption(0), "Monthly payment:");
    EXPECT_EQ(lease.info->Cell(7, 3), ""); // the APR goes with the other results
    EXPECT_EQ(lease.info->Cell(7, 1), "10.00000 %");

    lease.Calculate();
    EXPECT_EQ(lease.results->Result(0), "322.67");
}

// Round up takes a real part of a unit up however large the figures. Row 43
// accrues 92 days of 2028's 366 on 67,552,775.0269 owed at a quarterly
// 4.57945 %: 67,552,775.0269 × (1.0457945^(368/366) - 1) is
// 3,110,833.58390155..., 0.0155 of a unit over .5839 at 4 decimals. Taken as
// whole within a relative 10^-12 of its size, it showed 3,110,833.5839.
TEST_F(Schedule, RoundUpKeepsAPartOfAUnitOnLargeFigures)
{
    lease.Set(LeaseSlot::kAmount, 79880038.8849);
    lease.Set(LeaseSlot::kRate, 18.3178);
    lease.Set(LeaseSlot::kPayments, 560);
    lease.Set(LeaseSlot::kPaymentsPerYear, 4);
    lease.Set(LeaseSlot::kCompounding, 4);
    lease.Set(LeaseSlot::kDaycount, MDaycount::kDaycountActAct);
    lease.Set(LeaseSlot::kRoundingMethod, MNumberFormatting::kRoundUp);
    lease.Set(LeaseSlot::kAmountDecimals, 4);
    lease.Set(LeaseSlot::kLeaseDate, Day(2018, 7, 20));
    lease.Set(LeaseSlot::kFirstPaymentDate, Day(2018, 8, 20));
    options.advance.paymenttype = CFAdvance::kPercentOfCost;
    options.advance.pct = 12.91;
    options.advance.pctvalid = true;
    lease.Calculate();
    EXPECT_EQ(Cell(42, LeaseSchedule::kBalance), "67,552,775.0269");
    EXPECT_EQ(Cell(43, LeaseSchedule::kDate), "20/11/2028");
    EXPECT_EQ(Cell(43, LeaseSchedule::kInterest), "3,110,833.5840");
}
