// The result buttons' captions and texts, and the clipboard text of a click
// in each copy form.
#include "ResultsTestSupport.h"

#include <gtest/gtest.h>

TEST(ResultButtons, CaptionOfThePeriodicPaymentNamesTheFrequency)
{
    CalculatedLease lease;
    const struct
    {
        std::int32_t payments;
        const char* caption;
    } cases[] = {{12, "Monthly payment:"},
                 {4, "Quarterly payment:"},
                 {52, "Weekly payment:"},
                 // No frequency the lease does not hold is named.
                 {365, "Periodic payment:"},
                 {99, "Periodic payment:"},
                 {0, "Periodic payment:"}};
    for (const auto& c : cases) {
        lease.Set(LeaseSlot::kPaymentsPerYear, c.payments);
        lease.Refresh();
        EXPECT_EQ(lease.results->Caption(0), c.caption);
    }
    EXPECT_EQ(lease.results->Caption(1), "Amount financed:");
    EXPECT_EQ(lease.results->Caption(2), "Total paid:");
    EXPECT_EQ(lease.results->Caption(3), "Total interest:");
    EXPECT_EQ(lease.results->Caption(4), "");
}

TEST(ResultButtons, EveryCopyFormOfAResult)
{
    CalculatedLease lease;
    lease.Calculate();
    const struct
    {
        std::int32_t form;
        std::optional<std::string> text;
    } cases[] = {
        {0, "322.67"},
        {1, "322.67"},
        {2, "322.67"},
        {3, "Monthly payment: 322.67"},
        {4, "Monthly payment: 322.67"},
        {5, "Monthly payment: 322.67"},
        {6, std::nullopt}, // a form the preferences do not offer copies nothing
        {-1, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(lease.results->ClipBoardCopy(0, c.form), c.text) << c.form;
    EXPECT_EQ(lease.results->ClipBoardCopy(4, 0), std::nullopt);
}

namespace {

// The lease of 10,000 repaid by three fixed February payments a year, of the
// amount given, and no payment to solve.
void ThreeFixedYearlyPayments(CalculatedLease& lease, double amount)
{
    lease.Set(LeaseSlot::kPaymentsPerYear, 1);
    lease.Set(LeaseSlot::kPayments, 3);
    CFSeasonal& seasonal = lease.model.lease.options.seasonal;
    seasonal.month[2] = true;
    seasonal.monthtype[2] = CFStep::kFixedAmount;
    seasonal.monthamt[2] = amount;
    seasonal.monthamtvalid[2] = true;
}

} // namespace

// Three fixed yearly payments of 12,000 on 10,000 take more than the lease's
// own amount: no lease, and no figure. They showed a payment of 0,00 and a
// total interest of -1.595,64, the credit earning more than the debt cost.
TEST(ResultButtons, FixedPaymentsAboveTheAmountShowNoFigure)
{
    CalculatedLease lease;
    ThreeFixedYearlyPayments(lease, 12000);
    NumberSeparatorsGuard german {",", "."};
    lease.Calculate();
    for (std::int32_t i = 0; i < ResultButtons::kCount; ++i) {
        EXPECT_EQ(lease.results->Result(i), "") << i;
        EXPECT_EQ(lease.results->ClipBoardCopy(i, 3), std::nullopt) << i;
    }
}

// Less paid than financed: the interest is what the interest column adds up
// to, not the payments less the amount financed, which would make the
// shortfall a negative interest.
TEST(ResultButtons, TotalInterestOfALeaseNotRepaidIsTheInterestAccrued)
{
    CalculatedLease lease;
    ThreeFixedYearlyPayments(lease, 3000);
    lease.Calculate();
    EXPECT_EQ(lease.results->Result(ResultButtons::kTotalPaid), "9,000.00");
    EXPECT_EQ(lease.results->Result(ResultButtons::kTotalInterest), "1,330.30");
}

TEST(ResultButtons, IncompleteInputShowsNoResults)
{
    CalculatedLease lease;
    lease.Calculate();
    FieldValidity fields = FieldValidity::FromRecord(lease.model.lease);
    fields.payments = false;
    const ResultButtons results(lease.model, *lease.schedule, fields);
    for (std::int32_t i = 0; i < ResultButtons::kCount; ++i) {
        EXPECT_EQ(results.Result(i), "") << i;
        EXPECT_EQ(results.ClipBoardCopy(i, 3), std::nullopt) << i;
    }
}

TEST(ClipboardText, UnitTextsMoveBehindOrBeforeTheNumber)
{
    EXPECT_EQ(ClipboardText("Total paid:", "1,234.00 EUR", 1, " EUR"), "1,234.00 EUR");
    EXPECT_EQ(ClipboardText("Total paid:", "1,234.00 EUR", 2, " EUR"), "EUR 1,234.00");
    EXPECT_EQ(ClipboardText("Total paid:", "1,234.00 EUR", 4, " EUR"), "Total paid: 1,234.00 EUR");
    EXPECT_EQ(ClipboardText("Total paid:", "1,234.00 EUR", 5, " EUR"), "Total paid: EUR 1,234.00");
    EXPECT_EQ(ClipboardText("Total paid:", "1,234.00 EUR", 0, " EUR"), "1,234.00");
    EXPECT_EQ(ClipboardText("APR:", "5.00 %", 2, " EUR", " %"), "% 5.00");
    EXPECT_EQ(ClipboardText("APR:", "5.00", 5, " EUR", " %"), "APR: 5.00");
}

// A document may store any count of decimals; the results show the count
// the payment was rounded at, and a count beyond 0..9, at which no payment
// can be rounded, gives no figure.
TEST(ResultButtons, DecimalsADocumentStoresShowAsTheyRoundOrGiveNoFigure)
{
    const struct
    {
        double decimals;
        std::size_t shown;
    } cases[] = {{0, 0}, {2, 2}, {9, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimals);
        CalculatedLease lease;
        lease.Set(LeaseSlot::kAmountDecimals, c.decimals);
        lease.Calculate();
        for (std::int32_t i = 0; i < ResultButtons::kCount; ++i) {
            const std::string& text = lease.results->Result(i);
            const std::size_t point = text.find('.');
            EXPECT_EQ(point == std::string::npos ? 0 : text.size() - point - 1, c.shown) << text;
        }
    }
    for (const double decimals : {14.0, 1e9, -3.0, 2.5}) {
        SCOPED_TRACE(decimals);
        CalculatedLease lease;
        lease.Set(LeaseSlot::kAmountDecimals, decimals);
        lease.Calculate();
        for (std::int32_t i = 0; i < ResultButtons::kCount; ++i)
            EXPECT_EQ(lease.results->Result(i), "") << i;
    }
}
