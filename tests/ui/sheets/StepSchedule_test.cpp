// The step sheet's rules without widgets: normalising a stored schedule,
// the cap of a fixed-amount step and the summary line.
#include "SheetTestSupport.h"

#include "ui/sheets/StepSchedule.h"

#include <limits>

using SheetTestSupport::SetStep;

TEST(StepSchedule, ADamagedRecordIsBroughtToTheDefaultRowsOfItsPopups)
{
    CFStep s;
    s.steps = 20;
    s.substeps[3] = 0;
    s.substeps[4] = 40;
    s.substeps[6] = 12;
    s.type[5] = 9;
    s.type[6] = CFStep::kInterestOnly;
    s.amt[5] = 123;
    StepSchedule::Normalise(s);
    // What the pop-ups show for codes no row carries: "no", "1", percentage.
    EXPECT_EQ(s.steps, 0);
    EXPECT_EQ(s.substeps[3], 1);
    EXPECT_EQ(s.substeps[4], 1);
    EXPECT_EQ(s.type[5], CFStep::kPercentage);
    EXPECT_EQ(s.amt[5], 123);
    // Codes a row carries stay.
    EXPECT_EQ(s.substeps[6], 12);
    EXPECT_EQ(s.type[6], CFStep::kInterestOnly);
    s.steps = 12;
    StepSchedule::Normalise(s);
    EXPECT_EQ(s.steps, 12);
    s.steps = -3;
    StepSchedule::Normalise(s);
    EXPECT_EQ(s.steps, 0);
}

TEST(StepSchedule, TheCapIsWhatTheOtherUsedValidFixedStepsLeavePerPayment)
{
    CFStep s;
    s.steps = 2;
    SetStep(s, 1, CFStep::kFixedAmount, 4, 1000);
    SetStep(s, 2, CFStep::kFixedAmount, 3, 0, false);
    EXPECT_DOUBLE_EQ(StepSchedule::Cap(s, 2, 10000, 2), 2000);
    // A row's own amount never lowers its own cap.
    SetStep(s, 2, CFStep::kFixedAmount, 3, 500);
    EXPECT_DOUBLE_EQ(StepSchedule::Cap(s, 2, 10000, 2), 2000);
    EXPECT_DOUBLE_EQ(StepSchedule::FixedSoFar(s, 1), 1500);

    // 1,000 left over 7 payments, at 2 decimals, rounded down: a cap rounded
    // up (142.86, the nearest) lets the rows' total pass the lease, 7 x 142.86
    // being 1,000.02.
    SetStep(s, 2, CFStep::kFixedAmount, 7, 0, false);
    EXPECT_DOUBLE_EQ(StepSchedule::Cap(s, 2, 5000, 2), 142.85);

    // Rows beyond the count, percentages and invalid amounts take nothing.
    SetStep(s, 3, CFStep::kFixedAmount, 12, 9999);
    SetStep(s, 1, CFStep::kPercentage, 4, 50);
    EXPECT_EQ(StepSchedule::FixedSoFar(s, 2), 0);
    // Nothing left: a cap below zero.
    SetStep(s, 1, CFStep::kFixedAmount, 4, 1000);
    EXPECT_DOUBLE_EQ(StepSchedule::Cap(s, 2, 3000, 2), -142.86);

    // A room that is a whole multiple of the payments keeps its last unit,
    // though 2,307,003.03 - 7 x 329,457.51 comes out a little below 800.46.
    SetStep(s, 1, CFStep::kFixedAmount, 7, 329457.51);
    SetStep(s, 2, CFStep::kFixedAmount, 3, 0, false);
    EXPECT_DOUBLE_EQ(StepSchedule::Cap(s, 2, 2307003.03, 2), 266.82);

    // 99,999,999.999995 over 12 payments at 6 decimals is 8,333,333.3333329166…:
    // a real twelfth of a unit short of ...333333, which 12 x ...333333 would
    // pass the room by.
    SetStep(s, 1, CFStep::kFixedAmount, 1, 0.000005);
    SetStep(s, 2, CFStep::kFixedAmount, 12, 0, false);
    EXPECT_DOUBLE_EQ(StepSchedule::Cap(s, 2, 100'000'000, 6), 8333333.333332);
}

TEST(StepSchedule, TheSummaryLineCountsStepsPaymentsAndFixedAmounts)
{
    NumberSeparatorsGuard separators(".", ",");
    CFStep s;
    EXPECT_EQ(StepSchedule::Summarise(s, "").text, "steps");

    s.steps = 1;
    SetStep(s, 1, CFStep::kPercentage, 1, 50);
    EXPECT_EQ(StepSchedule::Summarise(s, "").text, "step, 1 payment");

    s.steps = 3;
    for (std::int32_t i = 1; i <= 3; ++i)
        SetStep(s, i, CFStep::kPercentage, 12, 50);
    EXPECT_EQ(StepSchedule::Summarise(s, "").text, "steps, 36 payments");

    s.steps = 2;
    SetStep(s, 2, CFStep::kFixedAmount, 2, 250);
    const StepSchedule::Summary summary = StepSchedule::Summarise(s, "");
    EXPECT_EQ(summary.text, "steps, 14 payments, fixed amount total is 500.00");
    EXPECT_EQ(summary.totalfixed, 500);

    // The most decimals among the counted rows, and the currency text after.
    s.steps = 3;
    SetStep(s, 3, CFStep::kFixedAmount, 1, 1000.5, true, 3);
    EXPECT_EQ(StepSchedule::Summarise(s, " EUR").text,
              "steps, 15 payments, fixed amount total is 1,500.500 EUR");

    // Interest only counts in the payments, an invalid amount in neither total.
    SetStep(s, 2, CFStep::kInterestOnly, 2, 0);
    SetStep(s, 3, CFStep::kFixedAmount, 1, 1000.5, false, 3);
    EXPECT_EQ(StepSchedule::Summarise(s, "").text, "steps, 15 payments");

    // A count no row offers, as a document may hold it, is named unknown,
    // and a total it takes part in is left out; one beyond the steps in use
    // counts in neither.
    SetStep(s, 2, CFStep::kInterestOnly, 2'000'000'000, 0);
    EXPECT_EQ(StepSchedule::Summarise(s, "").text, "steps, unknown payments");
    SetStep(s, 2, CFStep::kFixedAmount, 0, 10);
    EXPECT_EQ(StepSchedule::Summarise(s, "").text, "steps, unknown payments");
    SetStep(s, 2, CFStep::kFixedAmount, 2, 10);
    SetStep(s, 4, CFStep::kFixedAmount, -1, 10);
    EXPECT_EQ(StepSchedule::Summarise(s, "").text,
              "steps, 15 payments, fixed amount total is 20.00");
}

TEST(StepSchedule, TheTotalShowsStoredDecimalsWithinZeroToNine)
{
    NumberSeparatorsGuard separators(".", ",");
    const std::pair<std::int32_t, const char*> cases[] = {
        {-3, "500"},
        {std::numeric_limits<std::int32_t>::min(), "500"},
        {9, "500.000000000"},
        {20000, "500.000000000"},
        {std::numeric_limits<std::int32_t>::max(), "500.000000000"},
    };
    for (const auto& [decimals, total] : cases) {
        CFStep s;
        s.steps = 1;
        SetStep(s, 1, CFStep::kFixedAmount, 2, 250, true, decimals);
        EXPECT_EQ(StepSchedule::Summarise(s, "").text,
                  std::string("step, 2 payments, fixed amount total is ") + total)
            << decimals;
    }
}
