/*
 * Checks how day numbers are written as year/month/day text for documents and read back, how they
 * appear on screen, and which names belong to the codes for date adjustments, day counts and
 * months. The document form is fixed, with padded fields, while the screen form follows
 * gSystemFormat, a global that must be filled first. The reader is more lenient than the writer:
 * it takes unpadded fields and carries those out of range.
 */
#include "core/dates/MDatesDocument.h"

#include "core/dates/MDates.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MDaycount.h"

#include "TestDays.h"

#include <gtest/gtest.h>

using namespace MDates;

TEST(MDatesDocument, WritesDocumentDates)
{
    struct Case
    {
        std::int32_t day;
        const char* text;
    };
    const Case cases[] = {
        {0, "1904/01/01"},
        {108477, "2200/12/31"},
        {Day(2013, 1, 1), "2013/01/01"},
        {Day(2010, 3, 5), "2010/03/05"},
        {Day(2012, 2, 29), "2012/02/29"},
        {Day(999, 7, 4), "0999/07/04"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaynumberToPlistDate(c.day), c.text) << c.day;

    DateValue value;
    Daynumber(value, Day(2010, 3, 5));
    // The time of day must not reach the text, even an hour short of midnight.
    value.SetHour(23);
    EXPECT_EQ(DateStringYMD(value), "2010/03/05");
}

TEST(MDatesDocument, ReadsDocumentDates)
{
    struct Case
    {
        const char* text;
        std::int32_t day;
    };
    // Fields out of range carry as in a calendar: 30 February 2010 is 2 March, and month 13 is
    // January of the next year. Text in another form gives 0, which is also the number of
    // 1904/01/01, so the result alone does not tell the two apart. Two separators with nothing
    // around them do count as a date, each field reading as 0.
    const Case cases[] = {
        {"2010/03/05", Day(2010, 3, 5)},
        {"2010/3/5", Day(2010, 3, 5)},
        {"2010/02/30", Day(2010, 3, 2)},
        {"2010/13/01", Day(2011, 1, 1)},
        {"2010/00/10", Day(2009, 12, 10)},
        {"1904/01/01", 0},
        {"2200/12/31", 108477},
        {"2010/03/05T12:00", Day(2010, 3, 5)},
        {" 2010/ 03/ 05", Day(2010, 3, 5)},
        // Not a document date.
        {"2010-03-05", 0},
        {"2010/03", 0},
        {"2010/03/05/", 0},
        {"", 0},
        {"//", Day(0, 0, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlistDateToDaynumber(c.text), c.day) << "'" << c.text << "'";
}

TEST(MDatesDocument, GeneralReaderNeedsOneCharacterSeparator)
{
    EXPECT_EQ(DaynumberFromYearMonthDayString("2010-03-05", "-"), Day(2010, 3, 5));
    // The middle dot takes two bytes in UTF-8 but is one character, so the length of the separator
    // has to be counted in characters.
    EXPECT_EQ(DaynumberFromYearMonthDayString("2010\u00B703\u00B705", "\u00B7"), Day(2010, 3, 5));
    EXPECT_EQ(DaynumberFromYearMonthDayString("2010--03--05", "--"), 0);
    EXPECT_EQ(DaynumberFromYearMonthDayString("2010/03/05", ""), 0);
    // A year too large for a day number gives the largest one instead of wrapping round.
    EXPECT_EQ(DaynumberFromYearMonthDayString("99999999999/1/1", "/"),
              std::numeric_limits<std::int32_t>::max());
}

TEST(MDatesDocument, EveryDayReadsBack)
{
    // Covers each day from 1 January 1904 to 31 December 2200 and stops at the first that fails.
    for (std::int32_t n = 0; n <= 108477; ++n)
        ASSERT_EQ(PlistDateToDaynumber(DaynumberToPlistDate(n)), n) << DaynumberToPlistDate(n);
}

TEST(MDatesDocument, ScreenDateOfADayNumber)
{
    // The format is derived from a sample of the system's short date. This one gives the day
    // first, dots between the fields and, on output, a year of four digits.
    SetSystemShortDate({"02.01.04", ""});
    gSystemFormat = SystemFormat();
    EXPECT_EQ(DateStringFromDaynumber(Day(2010, 3, 9)), "09.03.2010");
    gSystemFormat.clear();
    EXPECT_EQ(DateStringFromDaynumber(Day(2010, 3, 9)), "");
    // The sample is shared state, so it is emptied again for the tests that follow.
    SetSystemShortDate({});
}

// The codes are the positions in this list, from 0; a code outside it gives an empty name.
TEST(MDatesNames, DateAdjustment)
{
    const char* names[] = {"no date adjustment", "end of month",       "preceding weekday",
                           "following weekday",  "preceding modified", "following modified"};
    for (int code = 0; code < 6; ++code)
        EXPECT_EQ(DateAdjustmentString(code), names[code]);
    EXPECT_EQ(DateAdjustmentString(6), "");
    EXPECT_EQ(DateAdjustmentString(-1), "");
}

TEST(MDatesNames, DayCounts)
{
    struct Case
    {
        int code;
        const char* name;
        int days;
    };
    const Case cases[] = {{MDaycount::kDaycountAct365F, "actual/365", 365},
                          {MDaycount::kDaycountAct360, "actual/360", 360},
                          {MDaycount::kDaycountActAct, "actual/actual", 365},
                          {MDaycount::kDaycount30_360, "30/360", 360},
                          {MDaycount::kDaycount30E_360, "30E/360", 360},
                          {MDaycount::kDaycount30EPlus_360, "30E+/360", 360}};
    for (const Case& c : cases) {
        EXPECT_EQ(DayCountString(c.code), c.name);
        EXPECT_EQ(DaysInYearForDaycountMethod(c.code), c.days);
    }
    // Codes with neither a name nor a year length. They give 0 days, so a caller must check before
    // dividing by the result.
    const int others[] = {MDaycount::kDaycount30_360ISDA,   MDaycount::kDaycount30_360IT,
                          MDaycount::kDaycount30E_360ISDA,  MDaycount::kDaycount30_360US,
                          MDaycount::kDaycount30_360SIA,    MDaycount::kDaycount30_360BMA,
                          MDaycount::kDaycount30_360USBond, MDaycount::kDaycountAct365NL,
                          MDaycount::kDaycountActActEUR,    MDaycount::kDaycountAct365L,
                          MDaycount::kDaycountSilent360,    -1};
    for (int code : others) {
        EXPECT_EQ(DayCountString(code), "") << code;
        EXPECT_EQ(DaysInYearForDaycountMethod(code), 0) << code;
    }
}

// Months count from 1, and both neighbours of the valid range give a text instead of failing.
TEST(MDatesNames, Months)
{
    EXPECT_EQ(MonthName(1), "January");
    EXPECT_EQ(MonthName(9), "September");
    EXPECT_EQ(MonthName(12), "December");
    EXPECT_EQ(MonthName(0), "invalid month");
    EXPECT_EQ(MonthName(13), "invalid month");
}
