// The payment options' descriptions, use and the minimums they impose.
#include "support/LeaseTestSupport.h"

#include "lease/model/CFOptions.h"
#include "lease/model/WholeNumber.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>

namespace {

// Separates the lines of a description: a carriage return, not a line feed.
const std::string kCR = "\r";

// Sets the decimal point and the thousands comma for each test, so that the expected texts do not
// depend on the separators of the machine the tests run on.
class OptionDescriptions : public testing::Test
{
protected:
    NumberSeparatorsGuard separators {".", ","};
};

// Steps are numbered from 1 and element 0 is left alone. The schedule is 12 payments at 5.5 % and
// then one of 1,250.00: 13 payments, of which only the fixed one adds to the minimum amount. No
// valid flag is set.
CFStep TwoSteps()
{
    CFStep step;
    step.steps = 2;
    step.substeps[1] = 12;
    step.type[1] = CFStep::kPercentage;
    step.pct[1] = 5.5;
    step.pctprecision[1] = 1;
    step.substeps[2] = 1;
    step.type[2] = CFStep::kFixedAmount;
    step.amt[2] = 1250;
    step.amtprecision[2] = 2;
    return step;
}

} // namespace

TEST_F(OptionDescriptions, NewRecordsReadNoneAndImposeNothing)
{
    const CFOptions o;
    EXPECT_EQ(o.advance.description(), "none");
    EXPECT_EQ(o.stepup.description("", 0), "none");
    EXPECT_EQ(o.stepdown.description("", 1), "none");
    EXPECT_EQ(o.seasonal.description(""), "none");
    EXPECT_EQ(o.residual.description(""), "none");
    EXPECT_EQ(o.advance.MinimumPct(), 0);
    EXPECT_EQ(o.advance.payments(), 0);
    EXPECT_EQ(o.stepup.MinimumAmt(), 0);
    EXPECT_EQ(o.stepup.stepstotal(), 0);
    EXPECT_EQ(o.residual.MinimumAmt(), 0);
    EXPECT_EQ(o.residual.MinimumPct(), 0);
    EXPECT_EQ(o.residual.PaymentCount(), 0);
    // A new step element already counts one payment, yet stepstotal is 0 above, because the number
    // of steps in use is 0 and the elements are not reached.
    for (std::size_t i = 1; i <= 12; ++i)
        EXPECT_EQ(o.stepup.substeps[i], 1);
    EXPECT_EQ(o.stepup.substeps[0], 0);
}

TEST_F(OptionDescriptions, Advance)
{
    struct Case
    {
        std::int32_t paymenttype;
        double pct;
        std::int32_t precision;
        std::string text;
        std::int32_t payments;
        double minimumPct;
    };
    // Types 1 to 3 are themselves the number of payments in advance. Type 99 is a percentage of
    // the cost and takes one payment, and its minimum is a fraction: 12.5 becomes 0.125. It is not
    // capped, so 1234.5 gives 12.345. Under type 0 the stored 12.5 counts for nothing.
    const Case cases[] = {
        {0, 12.5, 1, "none", 0, 0},
        {1, 0, 0, "1", 1, 0},
        {2, 0, 0, "2", 2, 0},
        {3, 0, 0, "3", 3, 0},
        {99, 12.5, 1, "12.5 % of equipment cost", 1, 0.125},
        {99, 0, 0, "0 % of equipment cost", 1, 0},
        {99, 1234.5, 2, "1,234.50 % of equipment cost", 1, 12.345},
    };
    for (const Case& c : cases) {
        CFAdvance advance;
        advance.paymenttype = c.paymenttype;
        advance.pct = c.pct;
        advance.pctprecision = c.precision;
        EXPECT_EQ(advance.description(), c.text) << c.paymenttype;
        EXPECT_EQ(advance.payments(), c.payments) << c.paymenttype;
        EXPECT_DOUBLE_EQ(advance.MinimumPct(), c.minimumPct) << c.paymenttype;
        EXPECT_EQ(advance.used(), c.paymenttype != 0);
    }
}

TEST_F(OptionDescriptions, StepsCountStepsAndPaymentsSingularAndPlural)
{
    // An interest only step has no value to show, so its line ends without an "at" part.
    CFStep interestOnly;
    interestOnly.steps = 1;
    interestOnly.substeps[1] = 3;
    interestOnly.type[1] = CFStep::kInterestOnly;

    // One step with one payment, to get the singular in both lines. The amount has no decimals
    // stored and so reads "80", not "80.00".
    CFStep single;
    single.steps = 1;
    single.substeps[1] = 1;
    single.type[1] = CFStep::kFixedAmount;
    single.amt[1] = 80;

    const struct
    {
        CFStep step;
        std::string text;
    } cases[] = {
        {TwoSteps(),
         "2 steps / 13 payments" + kCR + "12 payments at 5.5 %" + kCR + "1 payment at 1,250.00"},
        {interestOnly, "1 step / 3 payments" + kCR + "3 interest only payments"},
        {single, "1 step / 1 payment" + kCR + "1 payment at 80"},
        {CFStep(), "none"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.step.description("", 0), c.text);
        // The direction does not change the text.
        EXPECT_EQ(c.step.description("", 1), c.text);
    }
}

// The currency is appended to the amount without a space, and neither the heading nor the
// percentage line carries it.
TEST_F(OptionDescriptions, StepCurrencyFollowsFixedAmountsOnly)
{
    EXPECT_EQ(TwoSteps().description("EUR", 0),
              "2 steps / 13 payments" + kCR + "12 payments at 5.5 %" + kCR +
                  "1 payment at 1,250.00EUR");
}

TEST_F(OptionDescriptions, StepOfATypeNoRowShowsKeepsItsLineAndNamesTheTypeUnknown)
{
    CFStep step = TwoSteps();
    // Type 7 is none of the kinds a step has. Its 12 payments still count in the heading's 13, so
    // the heading and the lines below it agree.
    step.type[1] = 7;
    EXPECT_EQ(step.description("", 0), "2 steps / 13 payments" + kCR +
                                           "12 payments of unknown type" + kCR +
                                           "1 payment at 1,250.00");
}

TEST_F(OptionDescriptions, DecimalsFollowTheUserSeparators)
{
    // Takes over from the fixture's separators for this test: the first argument is the decimal
    // sign, the second the thousands sign.
    NumberSeparatorsGuard german {",", "."};
    EXPECT_EQ(TwoSteps().description("", 0),
              "2 steps / 13 payments" + kCR + "12 payments at 5,5 %" + kCR +
                  "1 payment at 1.250,00");
}

TEST_F(OptionDescriptions, SeasonalMonthsInCalendarOrder)
{
    CFSeasonal seasonal;
    // December chosen before January: the order of the calendar stands.
    seasonal.month[12] = true;
    seasonal.monthtype[12] = CFStep::kFixedAmount;
    seasonal.monthamt[12] = 1000;
    seasonal.monthamtprecision[12] = 2;
    // No decimals are stored for this percentage, so it reads "50 %", while December's two
    // decimals give "1,000.00".
    seasonal.month[1] = true;
    seasonal.monthtype[1] = CFStep::kPercentage;
    seasonal.monthpct[1] = 50;
    seasonal.month[7] = true;
    seasonal.monthtype[7] = CFStep::kInterestOnly;
    EXPECT_TRUE(seasonal.used());
    EXPECT_EQ(seasonal.description(""),
              "January: 50 %" + kCR + "July: interest only" + kCR + "December: 1,000.00");
    EXPECT_EQ(seasonal.description("$"),
              "January: 50 %" + kCR + "July: interest only" + kCR + "December: 1,000.00$");
}

TEST_F(OptionDescriptions, Residual)
{
    struct Case
    {
        std::int32_t type;
        std::int32_t payments;
        std::int32_t occurs;
        std::string text;
    };
    // Each case holds both 10 % and 2,500.00, and the type picks which one the first line shows.
    // The second line is the timing: 0, 1 and 2 are known codes. A payments value of 0 gives
    // "none" whatever the type, and a count of 5 reads like a count of 1.
    const Case cases[] = {
        {0, 1, 0, "10 % of equipment cost" + kCR + "on normal end date"},
        {0, 1, 1, "10 % of equipment cost" + kCR + "one period after last"},
        {1, 5, 2, "2,500.00" + kCR + "on last payment date"},
        // A timing, type or count no row shows is named unknown in its line.
        {1, 1, 7, "2,500.00" + kCR + "unknown"},
        {1, 1, kNotACode, "2,500.00" + kCR + "unknown"},
        {2, 1, 0, "unknown" + kCR + "on normal end date"},
        {kNotACode, 1, 0, "unknown" + kCR + "on normal end date"},
        {1, kNotACode, 0, "unknown" + kCR + "on normal end date"},
        {1, 0, 0, "none"},
        // The type the sheet's "none" row shows, yet present: named by its row.
        {99, 1, 0, "none" + kCR + "on normal end date"},
        {99, 0, 0, "none"},
    };
    for (const Case& c : cases) {
        CFResidual residual;
        residual.type = c.type;
        residual.payments = c.payments;
        residual.occurs = c.occurs;
        residual.pct = 10;
        residual.amt = 2500;
        residual.amtprecision = 2;
        EXPECT_EQ(residual.description(""), c.text)
            << c.type << " " << c.payments << " " << c.occurs;
    }
}

// The third step's amount is marked not valid and counts all the same: 1 × 1,250 + 4 × 100 =
// 1,650. The percentage step adds payments, 12 + 1 + 4 = 17, but no amount.
TEST(OptionMinimums, StepsCountFixedAmountsWhateverTheirValidity)
{
    CFStep step = TwoSteps(); // 12 × 5.5 % and 1 × 1,250
    step.steps = 3;
    step.substeps[3] = 4;
    step.type[3] = CFStep::kFixedAmount;
    step.amt[3] = 100;
    step.amtvalid[3] = false;
    EXPECT_DOUBLE_EQ(step.MinimumAmt(), 1250 + 400);
    EXPECT_EQ(step.stepstotal(), 17);
}

TEST(OptionMinimums, TheStepCountIsReadWithinItsRangeThePaymentsAsHeld)
{
    CFStep step;
    step.steps = 40; // past the arrays: read as 12
    for (std::size_t i = 1; i <= 12; ++i) {
        // One count past the sheet's limit, one negative, one far beyond a lease's length, and 2
        // for each of the other nine steps.
        step.substeps[i] = i == 1 ? 99 : (i == 2 ? -5 : (i == 3 ? 100000 : 2));
        step.type[i] = CFStep::kFixedAmount;
        step.amt[i] = 10;
    }
    EXPECT_EQ(step.StepCount(), 12);
    // 99 - 5 + 100000 + 9 × 2 payments, as held.
    EXPECT_EQ(step.stepstotal(), 100112);
    // Each payment is 10, so the held total of 100,112 gives 1,001,120. The negative count takes
    // its 50 off here, unlike in the calculated minimum below.
    EXPECT_DOUBLE_EQ(step.MinimumAmt(), 1001120);
    // The calculation and its limits take a document's 99 payments as 99,
    // beyond the sheet's 12, none for a negative count and more than a
    // lease's 720 as 720: 99 + 0 + 720 + 9 × 2.
    EXPECT_EQ(step.StepPayments(1), 99);
    EXPECT_EQ(step.StepPayments(2), 0);
    EXPECT_EQ(step.StepPayments(3), 720);
    // The calculated figures use the limited counts of StepPayments: 837 payments of 10 make
    // 8,370.
    EXPECT_EQ(step.CalculatedPayments(), 837);
    EXPECT_DOUBLE_EQ(step.CalculatedMinimumAmt(), 8370);

    // Totals past the 32-bit range stay at its ends.
    step.substeps.fill(std::numeric_limits<std::int32_t>::max());
    // Twelve times the largest 32-bit number does not fit an std::int32_t, so the sum has to be
    // limited rather than wrap to some other count.
    EXPECT_EQ(step.stepstotal(), std::numeric_limits<std::int32_t>::max());
    step.substeps.fill(std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(step.stepstotal(), std::numeric_limits<std::int32_t>::min());

    // A negative number of steps counts as no steps in the figures, but the description must not
    // say "none", since the record does hold something.
    step.steps = -3;
    EXPECT_FALSE(step.used());
    EXPECT_EQ(step.stepstotal(), 0);
    EXPECT_EQ(step.MinimumAmt(), 0);
    // A count no row shows: which steps there are is not known.
    EXPECT_EQ(step.description("", 0), "unknown");
}

TEST_F(OptionDescriptions, StepPaymentsAreCountedAsHeldAndACountNoRowShowsIsUnknown)
{
    // Replaces the payment counts of TwoSteps in order from step 1 and keeps its types and values,
    // so that the cases differ only in their counts.
    const auto withPayments = [](std::initializer_list<std::int32_t> payments) {
        CFStep step = TwoSteps(); // 5.5 % then 1,250.00
        std::size_t i = 1;
        for (const std::int32_t n : payments)
            step.substeps[i++] = n;
        return step;
    };
    // Figures and text part ways here. The figures use the counts as held: 20 and 15 give 35
    // payments and 15 × 1,250 = 18,750, and a count of -3 gives -3,750. The text shows a count
    // only if a row could show it, and one unknown count makes the total unknown too, as {0, 1}
    // does although its sum is 1. In the last case 1250.0 keeps the product in floating point,
    // where it cannot overflow.
    const struct
    {
        CFStep step;
        std::int32_t total;
        double minimum;
        std::string text;
    } cases[] = {
        {withPayments({12, 1}), 13, 1250,
         "2 steps / 13 payments" + kCR + "12 payments at 5.5 %" + kCR + "1 payment at 1,250.00"},
        // A document row without its count of payments reads 0, which no
        // row shows: that count and the total are unknown.
        {withPayments({0, 0}), 0, 0,
         "2 steps / unknown payments" + kCR + "unknown payments at 5.5 %" + kCR +
             "unknown payments at 1,250.00"},
        {withPayments({12, 0}), 12, 0,
         "2 steps / unknown payments" + kCR + "12 payments at 5.5 %" + kCR +
             "unknown payments at 1,250.00"},
        {withPayments({0, 1}), 1, 1250,
         "2 steps / unknown payments" + kCR + "unknown payments at 5.5 %" + kCR +
             "1 payment at 1,250.00"},
        {withPayments({20, 15}), 35, 18750,
         "2 steps / unknown payments" + kCR + "unknown payments at 5.5 %" + kCR +
             "unknown payments at 1,250.00"},
        {withPayments({3, -3}), 0, -3750,
         "2 steps / unknown payments" + kCR + "3 payments at 5.5 %" + kCR +
             "unknown payments at 1,250.00"},
        {withPayments({3, kNotACode}), kNotACode + 3, 1250.0 * kNotACode,
         "2 steps / unknown payments" + kCR + "3 payments at 5.5 %" + kCR +
             "unknown payments at 1,250.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.step.stepstotal(), c.total);
        EXPECT_DOUBLE_EQ(c.step.MinimumAmt(), c.minimum);
        EXPECT_EQ(c.step.description("", 0), c.text);
    }

    // Without an "at" part the word "unknown" takes the place of the number directly before
    // "interest only payments".
    CFStep interestOnly;
    interestOnly.steps = 1;
    interestOnly.substeps[1] = 0;
    interestOnly.type[1] = CFStep::kInterestOnly;
    EXPECT_EQ(interestOnly.description("", 0),
              "1 step / unknown payments" + kCR + "unknown interest only payments");
}

TEST(OptionMinimums, StepsOfNoPaymentsAddNone)
{
    CFStep step = TwoSteps(); // 12 × 5.5 % and 1 × 1,250
    // The step stays in use with its amount of 1,250, but 0 × 1,250 adds nothing, and the heading
    // still speaks of 2 steps.
    step.substeps[2] = 0;
    EXPECT_EQ(step.stepstotal(), 12);
    EXPECT_EQ(step.MinimumAmt(), 0);
    EXPECT_EQ(step.description("", 0),
              "2 steps / unknown payments" + kCR + "12 payments at 5.5 %" + kCR +
                  "unknown payments at 1,250.00");
}

TEST(OptionMinimums, ResidualByPaymentsAndType)
{
    struct Case
    {
        std::int32_t type;
        std::int32_t payments;
        double amt;
        double pct;
        int count;
    };
    // Each case stores 2,500 and 10 %, so a result of 0 shows that the type or the payments ruled
    // the value out. The percentage comes back as a fraction, 0.1.
    const Case cases[] = {
        {1, 0, 0, 0, 0},    // cleared: the stored amount counts for nothing
        {1, 5, 2500, 0, 1}, // any count but 0 is one residual payment
        {0, 1, 0, 0.1, 1},
        // Neither kind: present and taking a payment, but with no amount.
        {99, 1, 0, 0, 1},
        {99, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CFResidual residual;
        residual.type = c.type;
        residual.payments = c.payments;
        residual.amt = 2500;
        residual.pct = 10;
        EXPECT_DOUBLE_EQ(residual.MinimumAmt(), c.amt);
        EXPECT_DOUBLE_EQ(residual.MinimumPct(), c.pct);
        EXPECT_EQ(residual.PaymentCount(), c.count);
        // Use depends on the payments alone: type 99 with one payment counts as used although
        // neither minimum has a value.
        EXPECT_EQ(residual.used(), c.count == 1);
    }
}

// Decimals an option stores for a value, as a document may hold them, are
// used within 0..9 as the lease's own are: no description runs to thousands
// of digits or takes a negative count. The records keep what was stored.
TEST_F(OptionDescriptions, StoredDecimalsAreUsedWithinZeroToNine)
{
    // The ends of the 32-bit range. The lowest has no positive counterpart, so code that merely
    // turned the sign around would overflow on it.
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kHighest = std::numeric_limits<std::int32_t>::max();
    struct Case
    {
        std::int32_t decimals;
        std::string fifty; // 50 as it is shown
    };
    // Below 0 the value is shown with no decimals, above 9 with nine. 9 and 10 stand on either
    // side of the upper limit and read the same.
    const Case cases[] = {
        {-3, "50"},
        {kLowest, "50"},
        {0, "50"},
        {2, "50.00"},
        {9, "50.000000000"},
        {10, "50.000000000"},
        {20000, "50.000000000"},
        {kHighest, "50.000000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimals);
        CFOptions o;
        o.advance.paymenttype = CFAdvance::kPercentOfCost;
        o.advance.pct = 50;
        o.advance.pctprecision = c.decimals;
        EXPECT_EQ(o.advance.description(), c.fifty + " % of equipment cost");

        // Each option takes the stored decimals once for an amount and once for a percentage,
        // since the two are held in separate fields and each has to be limited.
        CFStep& step = o.stepup;
        step.steps = 2;
        step.substeps[1] = 12;
        step.type[1] = CFStep::kFixedAmount;
        step.amt[1] = 50;
        step.amtprecision[1] = c.decimals;
        step.substeps[2] = 2;
        step.type[2] = CFStep::kPercentage;
        step.pct[2] = 50;
        step.pctprecision[2] = c.decimals;
        EXPECT_EQ(step.description("", 0),
                  "2 steps / 14 payments" + kCR + "12 payments at " + c.fifty + kCR +
                      "2 payments at " + c.fifty + " %");

        CFSeasonal& seasonal = o.seasonal;
        seasonal.month[1] = seasonal.month[2] = true;
        seasonal.monthtype[1] = CFStep::kFixedAmount;
        seasonal.monthamt[1] = 50;
        seasonal.monthamtprecision[1] = c.decimals;
        seasonal.monthtype[2] = CFStep::kPercentage;
        seasonal.monthpct[2] = 50;
        seasonal.monthpctprecision[2] = c.decimals;
        EXPECT_EQ(seasonal.description(""),
                  "January: " + c.fifty + kCR + "February: " + c.fifty + " %");

        CFResidual& residual = o.residual;
        residual.payments = 1;
        residual.type = CFResidual::kFixedAmount;
        residual.amt = 50;
        residual.amtprecision = c.decimals;
        EXPECT_EQ(residual.description(""), c.fifty + kCR + "on normal end date");
        // The same record changes its kind: the amount set above stays in place and must no longer
        // show.
        residual.type = CFResidual::kPercentOfCost;
        residual.pct = 50;
        residual.pctprecision = c.decimals;
        EXPECT_EQ(residual.description(""),
                  c.fifty + " % of equipment cost" + kCR + "on normal end date");

        // What was stored stays for the document to write back.
        EXPECT_EQ(step.amtprecision[1], c.decimals);
        EXPECT_EQ(seasonal.monthpctprecision[2], c.decimals);
        EXPECT_EQ(residual.pctprecision, c.decimals);
    }
}
