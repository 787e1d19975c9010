/*
 * Checks the text Format makes of a double under a pattern, mostly through tables of value,
 * pattern and expected text. Outside the one test that changes the shared user format, and puts it
 * back at its end, each Format call passes its own separators. ShortestPlainText takes no pattern,
 * so its text is checked by reading it back with strtod.
 */
#include "core/dates/NumberPattern.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

using NumberPattern::Format;
using NumberPattern::NumberFormat;

namespace {
// The decimal mark comes first, then the mark between groups of three.
const NumberFormat kUs {".", ","};
const NumberFormat kGerman {",", "."};
const NumberFormat kUngrouped {".", ""};
} // namespace

TEST(NumberPattern, PatternElements)
{
    struct Case
    {
        double value;
        const char* pattern;
        const char* expected;
    };
    // A 0 forces a digit where # shows one only if needed: 5 under "0#" gives "05", while 3 under
    // "#.##########" loses even the decimal mark. A negative value gets its minus whether or not
    // the pattern has one.
    const Case cases[] = {
        {1, ".", "."},
        {1000, "#,###", "1,000"},
        {1234567.891, "-###,###.00", "1,234,567.89"},
        {-1234567.891, "-###,###.00", "-1,234,567.89"},
        {5, "0#", "05"},
        {12, "0#", "12"},
        {123, "0#", "123"},
        {7, "000#", "0007"},
        {1904, "000#", "1904"},
        {12345, "#", "12345"}, // fewer positions never cut digits
        {0, "#", "0"},
        {0.4, "#", "0"},
        {1.25, "#.##########", "1.25"},
        {3, "#.##########", "3"},
        {1.0 / 3, "#.##########", "0.3333333333"},
        {2.25, "#.#", "2.3"},
        {-2.25, "#.#", "-2.3"},
        {3, "-###,###.000", "3.000"},
        {0.5, "-###,###.00", "0.50"},
        {999, "-###,###", "999"},
        {-0.001, "-###,###.00", "0.00"}, // rounds to zero: no minus sign
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern, kUs), c.expected) << c.value << " with " << c.pattern;
}

TEST(NumberPattern, HalvesGoAwayFromZeroOnTheExactValue)
{
    struct Case
    {
        double value;
        const char* pattern;
        const char* expected;
    };
    // The double decides, not its decimal spelling: 0.125 is an exact half and rounds up to 0.13,
    // while 0.045 is stored just below one and gives 0.04. Grouping has to follow the rounding,
    // since 999.5 gains a fourth digit.
    const Case cases[] = {
        {0.5, "#", "1"},
        {1.5, "#", "2"},
        {2.5, "#", "3"},
        {-2.5, "#", "-3"},
        {0.125, "#.00", "0.13"},
        {1234.5, "-###,###", "1,235"},
        {999.5, "#,###", "1,000"},
        // 1.005 is stored a little below the half, 0.035 a little above.
        {1.005, "#.00", "1.00"},
        {0.035, "#.00", "0.04"},
        {0.045, "#.00", "0.04"},
        {999999999999999.5, "#", "1000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern, kUs), c.expected) << c.value << " with " << c.pattern;
}

TEST(NumberPattern, UsesTheGivenSeparators)
{
    EXPECT_EQ(Format(1234.5, "-###,###.00", kGerman), "1.234,50");
    EXPECT_EQ(Format(1, ".", kGerman), ",");
    EXPECT_EQ(Format(1234567, "#,###", kUngrouped), "1234567");
    // This separator takes several bytes in UTF-8, so it cannot be handled as a single char.
    const NumberFormat french {",", "\u202F"};
    EXPECT_EQ(Format(-1234567.5, "-###,###.0", french), "-1\u202F234\u202F567,5");
}

TEST(NumberPattern, UserFormatIsTheDefault)
{
    // Left changed, the setting would reach later calls that pass no separators.
    const NumberPattern::NumberFormat before = NumberPattern::UserNumberFormat();
    NumberPattern::SetUserNumberFormat(kGerman);
    EXPECT_EQ(Format(1234.5, "-###,###.00"), "1.234,50");
    NumberPattern::SetUserNumberFormat(kUs);
    EXPECT_EQ(Format(1234.5, "-###,###.00"), "1,234.50");
    NumberPattern::SetUserNumberFormat(before);
}

TEST(NumberPattern, NonNumbersAndExtremes)
{
    EXPECT_EQ(Format(std::numeric_limits<double>::quiet_NaN(), "#", kUs), "?");
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), "#", kUs), "?");
    // Too large for a 64-bit integer, so the digits cannot come from a cast to one.
    EXPECT_EQ(Format(1e20, "#", kUs), "100000000000000000000");
    EXPECT_EQ(Format(std::numeric_limits<double>::denorm_min(), "#.##########", kUs), "0");
    EXPECT_EQ(Format(std::numeric_limits<double>::max(), "#", kUs).size(), 309u);
}

TEST(NumberPattern, ShortestPlainTextReadsBack)
{
    for (const double v : {1e15 + 0.5, 1e300, -123456789012345678.0, 0.1, 2.5e-8}) {
        const std::string text = NumberPattern::ShortestPlainText(v);
        EXPECT_EQ(text.find_first_of("eE,"), std::string::npos) << text;
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
    EXPECT_EQ(NumberPattern::ShortestPlainText(1e15 + 0.5), "1000000000000000.5");
}
