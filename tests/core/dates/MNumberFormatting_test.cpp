#include "core/dates/MNumberFormatting.h"

#include "core/dates/NumberPattern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace MNumberFormatting;

namespace {

// Gives the module a user number format as the application start-up does.
void UseSeparators(const std::string& decimal, const std::string& thousands)
{
    NumberPattern::SetUserNumberFormat({decimal, thousands});
    gThouSep.clear();
    SetupNumberFormatting();
}

class MNumberFormattingTest : public testing::Test
{
protected:
    void SetUp() override { UseSeparators(".", ","); }
    void TearDown() override { UseSeparators(".", ","); }
};

} // namespace

TEST_F(MNumberFormattingTest, DecimalsFormat)
{
    EXPECT_EQ(DecimalsFormat(0), "-###,###");
    EXPECT_EQ(DecimalsFormat(-1), "-###,###");
    EXPECT_EQ(DecimalsFormat(2), "-###,###.00");
    EXPECT_EQ(DecimalsFormat(20), "-###,###.000000000000000");
}

TEST_F(MNumberFormattingTest, FormatDoubleWPWithBothSeparatorPairs)
{
    struct Case
    {
        double value;
        int decimals;
        const char* us;
        const char* german;
    };
    const Case cases[] = {
        {1234.5, 2, "1,234.50", "1.234,50"},
        {1234.567, 0, "1,235", "1.235"},
        {-1234567.891, 2, "-1,234,567.89", "-1.234.567,89"},
        {123456789012.345, 5, "123,456,789,012.345", "123.456.789.012,345"},
        {999999999999999, 2, "999,999,999,999,999", "999.999.999.999.999"},
        {1000000000000000, 2, "Too big!", "Too big!"},
        {999999999999999.6, 2, "Too big!", "Too big!"},
        {-1e16, 0, "Too big!", "Too big!"},
        {5, -3, "5", "5"},
        {0.5, 15, "0.50000000000000", "0,50000000000000"}, // the 0 counts as a digit
        {7, 0, "7", "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDoubleWP(c.value, c.decimals), c.us) << c.value;
    UseSeparators(",", ".");
    for (const Case& c : cases)
        EXPECT_EQ(FormatDoubleWP(c.value, c.decimals), c.german) << c.value;
}

TEST_F(MNumberFormattingTest, FormatDoubleWPOfNonNumbers)
{
    EXPECT_EQ(FormatDoubleWP(std::numeric_limits<double>::quiet_NaN(), 2), "?");
    EXPECT_EQ(FormatDoubleWP(std::numeric_limits<double>::infinity(), 2), "Too big!");
}

TEST_F(MNumberFormattingTest, FormatCurShowsTwoDecimals)
{
    EXPECT_EQ(PrecisionCur(), 2);
    EXPECT_EQ(FormatCur(1234.5), "1,234.50");
    EXPECT_EQ(FormatCur(-0.125), "-0.13");
}

TEST_F(MNumberFormattingTest, FormatPlistDoubleWPIgnoresTheUserSeparators)
{
    struct Pair
    {
        const char* decimal;
        const char* thousands;
    };
    const Pair pairs[] = {{".", ","}, {",", "."}, {",", "\u202F"},
                          {".", ""},  {".", "."}, {",", ","}};
    struct Case
    {
        double value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {1234.5, 2, "1234.50"},
        {-1234567.891, 2, "-1234567.89"},
        {123456789012.345, 5, "123456789012.345"},
        {999999999999999, 2, "999999999999999"},
        {100000, 0, "100000"},
        // No "Too big!" in a document: the value is written in full.
        {1000000000000000, 2, "1000000000000000"},
        {1e15 + 0.5, 2, "1000000000000000.5"},
        {-2e20, 2, "-200000000000000000000"},
    };
    for (const Pair& p : pairs) {
        UseSeparators(p.decimal, p.thousands);
        for (const Case& c : cases)
            EXPECT_EQ(FormatPlistDoubleWP(c.value, c.decimals), c.expected)
                << c.value << " with '" << p.decimal << "' and '" << p.thousands << "'";
    }
}

TEST_F(MNumberFormattingTest, PrecisionInputCountsAfterTheFirstSeparator)
{
    struct Case
    {
        const char* text;
        int count;
    };
    const Case cases[] = {{"1,234.567", 3}, {"12", 0},     {"12.", 0},
                          {"1.2.3", 3},     {"1.25 %", 4}, {"", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PrecisionInput(c.text), c.count) << c.text;
    UseSeparators(",", ".");
    EXPECT_EQ(PrecisionInput("1.234,567"), 3);
    EXPECT_EQ(PrecisionInput("1,2\u00e9"), 2); // characters, not bytes
}

TEST_F(MNumberFormattingTest, PrecisionValue)
{
    struct Case
    {
        double value;
        int decimals;
    };
    const Case cases[] = {{1.25, 2},           {3, 0},    {0.1 + 0.2, 1},   {1.0 / 3, 10},
                          {0.000000000001, 0}, {-2.5, 1}, {123456.0001, 4}, {1e20, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PrecisionValue(c.value), c.decimals) << c.value;
    UseSeparators(",", ".");
    EXPECT_EQ(PrecisionValue(1.25), 2);
    EXPECT_EQ(PrecisionValue(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(MNumberFormattingRound, RoundValueTable)
{
    const double kMonthAtSixPercent = (1 + 0.06 / 12) - 1;
    struct Case
    {
        double value;
        int decimals;
        int method;
        double expected;
    };
    const Case cases[] = {
        {1.005, 2, kRoundToNearest, 1.00}, // the product is 100.49999999999999
        {1.1, 2, kRoundUp, 1.10},          // the product is 110.00000000000001
        {0.29, 2, kRoundDown, 0.29},       // the product is 28.999999999999996
        {-1.1, 2, kRoundDown, -1.10},      // the product is -110.00000000000001
        {-0.29, 2, kRoundUp, -0.29},       // the product is -28.999999999999996
        {1.1001, 2, kRoundUp, 1.11},       // a true part of a unit over is kept
        {0.2899, 2, kRoundDown, 0.28},
        // However small a true part of a unit is, it goes up or down: only
        // the error of the arithmetic that made the value counts as a whole
        // number.
        {12.3400001, 2, kRoundUp, 12.35},
        {2.99999, 0, kRoundDown, 2},
        {1.00001, 0, kRoundUp, 2},
        {-1.00001, 0, kRoundDown, -2},
        {0.00001, 0, kRoundUp, 1},
        {-0.00001, 0, kRoundUp, 0},
        // A month's interest at 6 % on 7,086.00 is 35.43: the monthly factor
        // less one is 0.004999999999999893 in doubles, and the interest
        // 35.42999999999925, 2 × 10^-14 of it below 35.43. Rounded alone it
        // is a value like any other, 165 units in its last place below a
        // whole number: a real part (the pass decides an interest from its
        // exact value instead).
        {kMonthAtSixPercent * 7086.00, 2, kRoundUp, 35.43},
        {kMonthAtSixPercent * 7086.00, 2, kRoundDown, 35.42},
        {kMonthAtSixPercent * -7086.00, 2, kRoundUp, -35.42},
        {kMonthAtSixPercent * -7086.00, 2, kRoundDown, -35.43},
        // A value alone is whole within a few units in its own last place,
        // no more: 999134134339.01596 scaled is a real 0.016 of a unit over,
        // some 130 units in its last place, which a window of 256 took as
        // whole.
        {9991341343.3901596, 2, kRoundUp, 9991341343.40},
        {9991341343.3901596, 2, kRoundDown, 9991341343.39},
        {-9991341343.3901596, 2, kRoundDown, -9991341343.40},
        // A hundredth or two of a unit over or under a whole number, at 10^6
        // to 10^11 scaled: a real part, which goes up or down however large
        // the figure (each comment: the double times 10^decimals, exactly, to
        // four places). A nearness of a relative 10^-12 (at most 1/64 of a
        // unit) took the 0.0155, 0.01 and 0.015 of a unit from 10^10 on as
        // whole.
        {10000.0001, 2, kRoundUp, 10000.01},             // 1000000.0100
        {-123456.78012, 2, kRoundDown, -123456.79},      // -12345678.0120
        {1234567.88985, 2, kRoundDown, 1234567.88},      // 123456788.9850
        {98765.432101, 4, kRoundUp, 98765.4322},         // 987654321.0100
        {3110833.5839015503, 4, kRoundUp, 3110833.5840}, // 31108335839.0155
        {3110833.5839015503, 4, kRoundDown, 3110833.5839},
        {-9876543.210901, 4, kRoundDown, -9876543.2110},  // -98765432109.0100
        {12345678.9011985, 4, kRoundDown, 12345678.9011}, // 123456789011.9850
        {1000000000.0002, 2, kRoundUp, 1000000000.01},    // 100000000000.0200
        // A decimal of that size is still its own rounding.
        {12345678.9012, 4, kRoundUp, 12345678.9012},
        {-1000000000.01, 2, kRoundDown, -1000000000.01},
        {1.234, 2, kRoundNone, 1.234},
        {2.5, 0, kRoundToNearest, 3},
        {-2.5, 0, kRoundToNearest, -3},
        {0.125, 2, kRoundToNearest, 0.13},
        {1.231, 2, kRoundUp, 1.24},
        {-1.239, 2, kRoundUp, -1.23},
        {1.239, 2, kRoundDown, 1.23},
        {-1.231, 2, kRoundDown, -1.24},
        {-1.236, 2, kRoundToNearest, -1.24},
        {1234.5678, 0, kRoundToNearest, 1235},
        {1234.5678, 9, kRoundToNearest, 1234.5678},
        {0.1234567890123456, 15, kRoundToNearest, 0.123456789012346}, // 15 decimals work in double
        {0.1234567890123456, 20, kRoundToNearest, 0.123456789012346}, // above 15 is held at 15
        {1.6, -2, kRoundToNearest, 2},                                // below 0 is held at 0
        {1.234, 2, 7, 1.234},                                         // unknown method: unchanged
        {1.234, 2, -1, 1.234},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundValue(c.value, c.decimals, c.method), c.expected)
            << c.value << " decimals " << c.decimals << " method " << c.method;
    // Named as coming from the balance of 7,086.00, the month's interest is
    // whole within that balance's error.
    for (int method : {kRoundUp, kRoundDown}) {
        EXPECT_EQ(RoundValue(kMonthAtSixPercent * 7086.00, 2, method, 7086.00), 35.43);
        EXPECT_EQ(RoundValue(kMonthAtSixPercent * -7086.00, 2, method, 7086.00), -35.43);
    }
}

// A decimal of at most the asked decimals, and the sum or difference of two
// such decimals, is its own rounding by every method: round up and round
// down move it no more than round to nearest does. Rounded with its terms'
// magnitude as its source, a sum stays whole however far its terms cancel
// (the amortization pass adds a balance and a principal so). Rounded alone,
// it is taken as coming from terms up to kSourcesOfAValueAlone times its
// size: a sum whose terms cancel further carries more error than a value
// alone is allowed, and a real hundredth of a unit at 10^11 could not be
// told from it.
TEST(MNumberFormattingRound, DecimalsAreTheirOwnRounding)
{
    std::uint64_t state = 12345;
    const auto next = [&state] {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return state >> 17;
    };
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const double power = PowerOfTen(decimals);
        for (int i = 0; i < 2000; ++i) {
            const auto units = [&] {
                return static_cast<double>(next() % 1'000'000'000ULL) *
                    (next() % 2 == 0 ? 1 : -1);
            };
            const double a = units() / power;
            const double b = units() / power;
            const double terms = std::max(std::abs(a), std::abs(b));
            for (double value : {a, a + b, a - b}) {
                const double nearest = RoundValue(value, decimals, kRoundToNearest);
                for (int method : {kRoundUp, kRoundDown}) {
                    EXPECT_EQ(RoundValue(value, decimals, method, terms), nearest)
                        << value << " decimals " << decimals << " method " << method;
                    if (std::abs(value) * kSourcesOfAValueAlone >= terms) {
                        EXPECT_EQ(RoundValue(value, decimals, method), nearest)
                            << value << " decimals " << decimals << " method " << method;
                    }
                }
            }
        }
    }
}

TEST(MNumberFormattingRound, HugeValuesStayFinite)
{
    EXPECT_EQ(RoundValue(1e300, 15, kRoundToNearest), 1e300);
    EXPECT_EQ(RoundValue(-1e300, 15, kRoundDown), -1e300);
    EXPECT_TRUE(
        std::isnan(RoundValue(std::numeric_limits<double>::quiet_NaN(), 2, kRoundToNearest)));
}

TEST(MNumberFormattingNames, RoundingMethodNames)
{
    EXPECT_EQ(FormatLongRoundingMethodString(kRoundNone), "no rounding");
    EXPECT_EQ(FormatLongRoundingMethodString(kRoundToNearest), "round to nearest");
    EXPECT_EQ(FormatLongRoundingMethodString(kRoundUp), "round up");
    EXPECT_EQ(FormatLongRoundingMethodString(kRoundDown), "round down");
    EXPECT_EQ(FormatLongRoundingMethodString(4), "");
    EXPECT_EQ(FormatLongRoundingMethodString(-1), "");
}

TEST_F(MNumberFormattingTest, SeparatorsFollowTheUserFormat)
{
    struct Case
    {
        const char* decimal;
        const char* thousands;
        const char* before; // the thousands separator found at the run before
        const char* thouSep;
        bool same;
    };
    const Case cases[] = {
        {".", ",", "", ",", false},
        {",", ".", ",", ".", false},
        {",", "\u202F", ".", "\u202F", false}, // one character of three bytes
        {".", "'", "", "'", false},
        {",", ",", ".", ",", true},
        // No one-character grouping: nothing to read, the last one stays.
        {".", "", "", "", false},
        {".", "", ",", ",", false},
        {".", "", "'", "'", false},
        {",", "", ".", ".", false},
        {".", "ab", ",", ",", false},
        {",", "", ",", ",", true}, // the kept separator may equal the decimal one
    };
    for (const Case& c : cases) {
        gThouSep = c.before;
        NumberPattern::SetUserNumberFormat({c.decimal, c.thousands});
        SetDecSep();
        EXPECT_EQ(gDecSep, c.decimal);
        EXPECT_EQ(gThouSep, c.thouSep) << "'" << c.thousands << "' after '" << c.before << "'";
        EXPECT_EQ(gSameDecThouSep, c.same) << "'" << c.thousands << "' after '" << c.before << "'";
    }
}

TEST_F(MNumberFormattingTest, AFormatWithoutGroupingKeepsTheLastSeparator)
{
    EXPECT_EQ(gThouSep, ",");
    NumberPattern::SetUserNumberFormat({".", ""});
    SetDecSep();
    EXPECT_EQ(gDecSep, ".");
    EXPECT_EQ(gThouSep, ",");
    EXPECT_FALSE(gSameDecThouSep);
    // Grouping back with another separator: it is read again.
    NumberPattern::SetUserNumberFormat({",", "."});
    SetDecSep();
    EXPECT_EQ(gThouSep, ".");
}

TEST_F(MNumberFormattingTest, DecimalsChoicesAreBuiltOnce)
{
    const std::array<std::string, 10> dot = {"1",          "0.1",        "0.01",     "0.001",
                                             "0.0001",     "0.00001",    "0.000001", "0.0000001",
                                             "0.00000001", "0.000000001"};
    EXPECT_EQ(gDecimalsChoices, dot);
    // A later change of separator, read at activation, keeps the choices.
    NumberPattern::SetUserNumberFormat({",", "."});
    SetDecSep();
    EXPECT_EQ(gDecSep, ",");
    EXPECT_EQ(gDecimalsChoices, dot);
    SetupNumberFormatting();
    EXPECT_EQ(gDecimalsChoices[3], "0,001");
}

TEST(MNumberFormattingDefaults, InitialValues)
{
    EXPECT_EQ(gPercentageRounding, 5);
    EXPECT_EQ(gAmountsRounding, 2);
}
