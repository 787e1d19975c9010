// The compute options in words: method names, the day-count row and the
// one-line summary.
#include "lease/results/ComputeOptionTexts.h"

#include <gtest/gtest.h>

namespace {

// Takes bare codes, so a test can hand in ones without a name, such as day count 99 or year length
// 0. The US rule is a check mark kept in the valid flags, not a value, so it is written there.
CFLeaseRecord Options(std::int32_t method, std::int32_t daycount, std::int32_t yearLength,
                      bool usRule = false)
{
    CFLeaseRecord lease;
    lease.value[LeaseSlot::kComputeMethod] = method;
    lease.value[LeaseSlot::kDaycount] = daycount;
    lease.value[LeaseSlot::kYearLength] = yearLength;
    lease.value[LeaseSlot::kRoundingMethod] = 1;
    lease.valid[LeaseSlot::kUSRule] = usRule;
    return lease;
}

} // namespace

// Day count 3 and year length 365 stay the same in all rows, so what differs comes from the method
// and the US rule alone. Method 0 reads the day count and shows "30/360"; methods 1 to 5 read the
// year length and show "365 day year". The two rows of method 2 show that the check mark adds ",
// US rule" to the summary, the row of method 4 that it adds nothing there. Codes 6 and -1 leave
// the label and the day count blank.
TEST(ComputeOptionTexts, ByComputeMethod)
{
    const struct
    {
        std::int32_t method;
        bool usRule;
        const char* name;
        const char* label;
        const char* daycount;
        const char* summary;
    } cases[] = {
        {0, false, "compound interest", "Day count convention:", "30/360",
         "Compound interest, 30/360"},
        {1, false, "actuarial interest", "Year length:", "365 day year",
         "Actuarial interest, 365 day year"},
        {2, false, "simple interest", "Year length:", "365 day year",
         "Simple interest, 365 day year"},
        {2, true, "simple interest", "Year length:", "365 day year",
         "Simple interest, 365 day year, US rule"},
        {3, false, "Canadian", "Year length:", "365 day year", "Canadian semiannual, 365 day year"},
        {4, true, "normal", "Year length:", "365 day year", "Normal, 365 day year"},
        {5, false, "US rule", "Year length:", "365 day year", "US rule, 365 day year"},
        {6, false, "unknown", "", "", "Unknown compute method"},
        {-1, false, "unknown", "", "", "Unknown compute method"},
    };
    for (const auto& c : cases) {
        const CFLeaseRecord lease = Options(c.method, 3, 365, c.usRule);
        EXPECT_EQ(ComputeOptionTexts::ComputeMethodDescription(c.method), c.name);
        EXPECT_EQ(ComputeOptionTexts::DaycountDescriptionLabel(lease), c.label) << c.method;
        EXPECT_EQ(ComputeOptionTexts::DaycountDescription(lease), c.daycount) << c.method;
        EXPECT_EQ(ComputeOptionTexts::DisplayText(lease), c.summary) << c.method;
    }
}

TEST(ComputeOptionTexts, DayCountAndYearLengthEnterTheTexts)
{
    // Compound interest reads day count 0 and passes over the year length of 360; simple interest,
    // in the next check, reads the 360 and passes over the day count.
    EXPECT_EQ(ComputeOptionTexts::DaycountDescription(Options(0, 0, 360)), "act/365 F");
    EXPECT_EQ(ComputeOptionTexts::DaycountDescription(Options(2, 0, 360)), "360 day year");
    // A day count or year length the calculation does not know is named so.
    EXPECT_EQ(ComputeOptionTexts::DisplayText(0, 1, 13, 365, false), "Compound interest, unknown");
    // The arguments are method, rounding method, day count, year length and US rule. Day count 3
    // has a name, but actuarial interest goes by the year length, and 0 is none.
    EXPECT_EQ(ComputeOptionTexts::DisplayText(1, 1, 3, 0, false),
              "Actuarial interest, unknown year length");
    EXPECT_EQ(ComputeOptionTexts::DaycountDescription(Options(0, 99, 365)), "unknown");
    EXPECT_EQ(ComputeOptionTexts::DaycountDescription(Options(2, 3, 366)), "unknown");
    // The rounding method does not enter the summary.
    EXPECT_EQ(ComputeOptionTexts::DisplayText(4, 3, 0, 364, false), "Normal, 364 day year");
}

// The export's results line and the help tag name what the year fractions
// come from: the day count under compound interest, the year length under
// the other methods; a code without a name is unknown.
TEST(ComputeOptionTexts, TheDayCountLineNamesWhatTheMethodUses)
{
    // Some rows put a bad code in the slot the method passes over: {1, 99, 360} still gives "360
    // day year". A method without a name, 99 or -1, falls back to "unknown day count" even with
    // day count 3 and year length 365.
    const struct
    {
        // Day count 0 reads "actual/365" in this line but "act/365 F" from DaycountDescription, so
        // the two wordings are not interchangeable.
        std::int32_t method, daycount, yearLength;
        const char* line;
    } cases[] = {
        {0, 0, 0, "actual/365 day count"},   {0, 23, 365, "act/365 L day count"},
        {0, 99, 365, "unknown day count"},   {1, 99, 360, "360 day year"},
        {3, 3, 365, "365 day year"},         {4, 99, 364, "364 day year"},
        {5, 3, 0, "unknown year length"},    {2, 3, -1, "unknown year length"},
        {99, 3, 365, "unknown day count"},   {-1, 3, 365, "unknown day count"},
    };
    for (const auto& c : cases) {
        const CFLeaseRecord lease = Options(c.method, c.daycount, c.yearLength);
        EXPECT_EQ(ComputeOptionTexts::DayCountLine(lease), c.line) << c.method << " " << c.line;
    }
}

TEST(ComputeOptionTexts, DateAdjustmentAndRoundingAreNamedByTheirRowsElseUnknown)
{
    EXPECT_EQ(ComputeOptionTexts::AdjustDatesName(0), "no date adjustment");
    EXPECT_EQ(ComputeOptionTexts::AdjustDatesName(1), "end of month");
    // Business-day rules have names, but no row offers them.
    EXPECT_EQ(ComputeOptionTexts::AdjustDatesName(5), "unknown");
    EXPECT_EQ(ComputeOptionTexts::AdjustDatesName(99), "unknown");
    EXPECT_EQ(ComputeOptionTexts::AdjustDatesName(-1), "unknown");
    EXPECT_EQ(ComputeOptionTexts::RoundingName(3), "round down");
    EXPECT_EQ(ComputeOptionTexts::RoundingName(0), "no rounding");
    // Never the stand-in row "no rounding" for a code no row shows.
    EXPECT_EQ(ComputeOptionTexts::RoundingName(99), "unknown");
    EXPECT_EQ(ComputeOptionTexts::RoundingName(-1), "unknown");

    CFLeaseRecord lease = Options(1, 3, 365);
    lease.value[LeaseSlot::kAdjustDates] = 99;
    lease.value[LeaseSlot::kRoundingMethod] = 7;
    // The second argument goes between the heading and the three parts. The adjustment 99 and the
    // rounding 7 each give "unknown" in a place of their own, so the number of parts stays the
    // same.
    EXPECT_EQ(ComputeOptionTexts::HelpTag(lease, "|"),
              "Compute options:|365 day year day count|unknown|unknown");
    lease.value[LeaseSlot::kYearLength] = 0;
    EXPECT_EQ(ComputeOptionTexts::HelpTag(lease, "|"),
              "Compute options:|unknown year length|unknown|unknown");
}
