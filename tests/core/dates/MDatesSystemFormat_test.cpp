/*
 * Checks how the system's short-date style is recognised and then used to write and read dates on
 * screen. A probe, which is 2 January 1904 as the system writes it, and a fallback pattern go in
 * through SetSystemShortDate; SystemFormat turns them into a bracketed order and refreshes
 * gSystemDateFields and gToday on the way. The writers follow gSystemFormat, which the caller has
 * to store first, unless an order is handed in, while the readers of typed dates go by the short
 * date last set. These are globals, so the fixture clears them around each test.
 */
#include "core/dates/MDatesSystemFormat.h"

#include "core/dates/MDates.h"

#include "TestDays.h"

#include <gtest/gtest.h>

using namespace MDates;

namespace {

// Clock, short-date format and globals as the application's start-up leaves
// them, with a short date chosen by each test.
class SystemFormatTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // SecondsFromDayMonthYear gives noon, so the fixed clock stands in the middle of 9 March
        // 2010 and gToday becomes predictable.
        DateValue::SetClock([] { return SecondsFromDayMonthYear(9, 3, 2010); });
        Reset();
    }
    void TearDown() override
    {
        // The clock outlives the fixture; left in place, it would carry 9 March 2010 into whatever
        // test runs next.
        DateValue::SetClock({});
        Reset();
    }

    // Runs before and after each test: an order left over in gSystemFormat would let a writer
    // produce text where a test expects none.
    static void Reset()
    {
        SetSystemShortDate({});
        gSystemFormat.clear();
        gLastSystemFormat.clear();
        gSystemDateFields = {};
        gLastSystemDateFields = {};
        gToday = 0;
    }

    // What the application does at start-up.
    static void StartWith(const std::string& probe, const std::string& pattern = {})
    {
        // The short date has to be in place before SystemFormat runs. That call returns the order
        // without storing it, so gSystemFormat is assigned here; it does fill gSystemDateFields,
        // which is why that copy is made after it.
        SetSystemShortDate({probe, pattern});
        gSystemFormat = SystemFormat();
        gLastSystemFormat = gSystemFormat;
        gLastSystemDateFields = gSystemDateFields;
    }
};

} // namespace

TEST_F(SystemFormatTest, DetectsOrderAndSeparatorFromTheProbe)
{
    struct Case
    {
        const char* probe;
        const char* pattern;
        const char* order;
        // The separator comes first, then the three parts in the order they are written.
        std::array<std::string, 4> fields;
    };
    // The numbers of 2 January 1904 all differ, so each names its own part: 2 is the day, 1 the
    // month, 04 or 1904 the year. Thus 2-04-1 reads as day, year, month. The result spells out dd,
    // mm and yyyy however short the probe's numbers are.
    const Case cases[] = {
        {"02.01.04", "", "[dd.mm.yyyy]", {".", "dd", "mm", "yyyy"}},
        {"1/2/1904", "", "[mm/dd/yyyy]", {"/", "mm", "dd", "yyyy"}},
        {"1/2/04", "", "[mm/dd/yyyy]", {"/", "mm", "dd", "yyyy"}},
        {"1904-01-02", "", "[yyyy-mm-dd]", {"-", "yyyy", "mm", "dd"}},
        {"02/01/1904", "", "[dd/mm/yyyy]", {"/", "dd", "mm", "yyyy"}},
        {"1904/02/01", "", "[yyyy/dd/mm]", {"/", "yyyy", "dd", "mm"}},
        {"01.1904.02", "", "[mm.yyyy.dd]", {".", "mm", "yyyy", "dd"}},
        {"2-04-1", "", "[dd-yyyy-mm]", {"-", "dd", "yyyy", "mm"}},
        // The probe wins over a pattern that disagrees with it.
        {"02/01/1904", "M/d/yy", "[dd/mm/yyyy]", {"/", "dd", "mm", "yyyy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        SetSystemShortDate({c.probe, c.pattern});
        EXPECT_EQ(SystemFormat(), c.order);
        EXPECT_EQ(gSystemDateFields, c.fields);
        EXPECT_EQ(SystemDateFormat(), c.order);
    }
}

TEST_F(SystemFormatTest, FallsBackToThePatternAndThenToDayMonthYear)
{
    struct Case
    {
        const char* probe;
        const char* pattern;
        const char* order;
    };
    // One separator serves both gaps, so the sign after the year in the Japanese-style pattern
    // appears twice in the result, and yyyyMMdd, which has none, gets a slash. Quoted text such as
    // 'le' is passed over, and dddd does not count as the day.
    const Case cases[] = {
        // Trailing separator and blanks: only the year is recognised.
        {"1904. 1. 2.", "yyyy. M. d.", "[yyyy.mm.dd]"},
        {"1904. 1. 2.", "", "[dd/mm/yyyy]"},
        {"2 Jan 1904", "d MMM yyyy", "[dd mm yyyy]"},
        {"Saturday, 2 January 1904", "dddd, d MMMM yyyy", "[dd mm yyyy]"},
        {"19040102", "yyyyMMdd", "[yyyy/mm/dd]"},
        {"\u0662/\u0661/\u0661\u0669\u0660\u0664", "d/M/yyyy", "[dd/mm/yyyy]"}, // non-ASCII digits
        {"le 2/1/04", "'le' d/M/yy", "[dd/mm/yyyy]"},
        // Right-to-left marks around the separator are not the separator.
        {"\u0662\u200F/\u0661\u200F/\u0661\u0669\u0660\u0664", "d\u200F/M\u200F/yyyy",
         "[dd/mm/yyyy]"},
        {"1904\u5E741\u67082\u65E5", "yyyy\u5E74M\u6708d\u65E5", "[yyyy\u5E74mm\u5E74dd]"},
        {"?", "d/d/yy", "[dd/mm/yyyy]"}, // a field twice
        {"", "", "[dd/mm/yyyy]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.probe);
        SetSystemShortDate({c.probe, c.pattern});
        EXPECT_EQ(SystemFormat(), c.order);
    }
}

TEST_F(SystemFormatTest, EveryDetectionRefreshesToday)
{
    StartWith("02/01/1904");
    EXPECT_EQ(gToday, Day(2010, 3, 9));
    DateValue::SetClock([] { return SecondsFromDayMonthYear(10, 3, 2010) + 60.0; });
    // SystemFormat is not called directly here: reading a typed day detects the format again, and
    // that alone takes gToday from 9 to 10 March.
    EXPECT_EQ(DayFromSystemDateString("5/3/2010"), 5);
    EXPECT_EQ(gToday, Day(2010, 3, 10));
}

TEST_F(SystemFormatTest, WritesEverySixOrders)
{
    struct Case
    {
        const char* probe;
        const char* text;
    };
    const Case cases[] = {
        {"02/01/1904", "05/03/2010"}, {"01/02/1904", "03/05/2010"}, {"1904/02/01", "2010/05/03"},
        {"1904/01/02", "2010/03/05"}, {"01/1904/02", "03/2010/05"}, {"02/1904/01", "05/2010/03"},
        {"1904-01-02", "2010-03-05"}, {"02.01.04", "05.03.2010"},
    };
    for (const Case& c : cases) {
        StartWith(c.probe);
        EXPECT_EQ(DaynumberToDateString(Day(2010, 3, 5)), c.text) << c.probe;
        // The factor is a double because the product, 38780 * 86400 = 3350592000, does not fit in
        // a signed 32-bit integer.
        EXPECT_EQ(DateStringFromSeconds(Day(2010, 3, 5) * 86400.0), c.text) << c.probe;
    }
}

TEST_F(SystemFormatTest, ScreenDatesOfKnownDays)
{
    StartWith("02/01/1904");
    EXPECT_EQ(DaynumberToDateString(Day(2010, 3, 9)), "09/03/2010");
    EXPECT_EQ(DaynumberToDateString(108477), "31/12/2200");
    EXPECT_EQ(DaynumberToDateString(0), "01/01/1904");
    // 86399 seconds after midnight is 23:59:59, still the same day.
    EXPECT_EQ(DateStringFromSeconds(Day(2010, 3, 9) * 86400.0 + 86399), "09/03/2010");
    StartWith("1904-01-02");
    EXPECT_EQ(DaynumberToDateString(0), "1904-01-01");
}

TEST_F(SystemFormatTest, ScreenDateInAnOrderHandedIn)
{
    StartWith("02/01/1904");
    // An order handed in brings its own separator and applies to this call only. One without a
    // year gives empty text rather than part of a date.
    EXPECT_EQ(DaynumberToDateString(Day(2010, 3, 5), "[mm-dd-yyyy]"), "03-05-2010");
    EXPECT_EQ(DaynumberToDateString(Day(2010, 3, 5), "[yyyy.mm.dd]"), "2010.03.05");
    EXPECT_EQ(DaynumberToDateString(Day(2010, 3, 5), "[dd/mm/]"), "");
    EXPECT_EQ(gSystemFormat, "[dd/mm/yyyy]");
}

TEST_F(SystemFormatTest, NoOrderYetWritesNothing)
{
    // StartWith has not run, so gSystemFormat is empty. The writers do not detect an order
    // themselves; they return empty text.
    EXPECT_EQ(DaynumberToDateString(0), "");
    EXPECT_EQ(DateStringFromSeconds(0), "");
    gSystemFormat = "[dd/mm/]";
    EXPECT_EQ(DaynumberToDateString(0), "");
}

TEST_F(SystemFormatTest, WriterKeepsItsOrderAndSeparatorTogether)
{
    StartWith("02/01/1904");
    // A date field detects anew after the user switched to a dotted format;
    // the application has not stored the new order yet.
    SetSystemShortDate({"1904.01.02", ""});
    EXPECT_EQ(SystemFormat(), "[yyyy.mm.dd]");
    EXPECT_EQ(gSystemDateFields[0], ".");
    // A writer that took its separator from gSystemDateFields would give 05.03.2010 here, the old
    // order with the new dot.
    EXPECT_EQ(DaynumberToDateString(Day(2010, 3, 5)), "05/03/2010");
}

TEST_F(SystemFormatTest, ReadsTypedDates)
{
    struct Case
    {
        const char* probe;
        const char* typed;
        int day, month, year;
    };
    // Under a slash format, dashes and dots part the numbers too. A part that is missing or not a
    // number reads as 0 without spoiling the others, and a two-digit year stays as typed: 5-3-10
    // gives year 10.
    const Case cases[] = {
        {"02/01/1904", "5-3-2010", 5, 3, 2010},
        {"02/01/1904", "5.3.2010", 5, 3, 2010},
        {"02/01/1904", "5/3/2010", 5, 3, 2010},
        {"02/01/1904", "5/3", 5, 3, 0},
        {"02/01/1904", "5-3-10", 5, 3, 10},
        {"02/01/1904", "", 0, 0, 0},
        {"02/01/1904", "x/3/2010", 0, 3, 2010},
        {"02/01/1904", "05/03/2010 ", 5, 3, 2010},
        {"02/1904/01", "5/2010/3", 5, 3, 2010},
        {"01/1904/02", "3/2010/5", 5, 3, 2010},
        {"01/02/1904", "3/5/2010", 5, 3, 2010},
        {"1904-01-02", "2010-03-05", 5, 3, 2010},
        {"1904/02/01", "2010/05/03", 5, 3, 2010},
        {"2 Jan 1904", "05 03 2010", 5, 3, 2010}, // blank as separator (pattern fallback)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.probe << " typed " << c.typed);
        // The pattern goes in with each case but decides only where the probe fails, as 2 Jan 1904
        // does.
        StartWith(c.probe, "d MMM yyyy");
        EXPECT_EQ(DayFromSystemDateString(c.typed), c.day);
        EXPECT_EQ(MonthFromSystemDateString(c.typed), c.month);
        EXPECT_EQ(YearFomSystemDateString(c.typed), c.year);
    }
}

TEST_F(SystemFormatTest, ScreenDateReadsBackForEveryDay)
{
    for (const char* probe : {"1/2/04", "2.1.1904", "1904-01-02"}) {
        StartWith(probe);
        // Seven days is less than the shortest month, so each month from 1904 to 2200 is sampled;
        // the last day tried is 108472.
        for (std::int32_t n = 0; n <= 108477; n += 7) {
            const std::string text = DaynumberToDateString(n);
            ASSERT_EQ(DaynumberFromDayMonthYear(DayFromSystemDateString(text),
                                                MonthFromSystemDateString(text),
                                                YearFomSystemDateString(text)),
                      n)
                << probe << " " << text;
        }
    }
}
