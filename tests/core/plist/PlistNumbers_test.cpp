/*
 * Pins down how doubles become property-list text and how text becomes doubles again. Two writers
 * are covered, one that gives the shortest exact text and one held to a number of decimals, with
 * the whole-number helpers beside them. The readers differ in strictness: one takes a finite
 * number from the start of a text, one also lets infinities and NaN through, and one wants the
 * whole element to be a number that fits its type. The tables compare doubles exactly, without a
 * tolerance.
 */
#include "core/plist/PlistNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace PlistNumbers;

TEST(PlistNumbers, RoundTripTextIsShortAndPlain)
{
    struct Case
    {
        double value;
        std::string text;
    };
    // The text has as many digits as reading back the same double needs: 0.1 + 0.2 is not the
    // double 0.3, so it takes 17. Negative zero loses its sign, and 1e15 is still written in plain
    // digits where 1e300 takes an exponent.
    const Case cases[] = {
        {7.5, "7.5"},
        {-2.25, "-2.25"},
        {100000, "100000"},
        {1234.5678, "1234.5678"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e15, "1000000000000000"},
        {0.0, "0"},
        {-0.0, "0"},
        {1e300, "1e+300"},
        {1e-7, "1e-07"},
        {std::numeric_limits<double>::infinity(), "inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundTripText(c.value), c.text) << c.text;
}

TEST(PlistNumbers, RoundTripTextReadsBackTheSameValue)
{
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937_64 random(20090105);
    std::uniform_real_distribution<double> exponent(-12.0, 18.0);
    for (int i = 0; i < 2000; ++i) {
        // Drawing the exponent, not the value, spreads the numbers evenly over the magnitudes from
        // 1e-12 to 1e18; odd turns are negative.
        const double value = std::pow(10.0, exponent(random)) * (i % 2 ? -1.0 : 1.0);
        EXPECT_EQ(LeadingNumber(RoundTripText(value)), value) << RoundTripText(value);
    }
    const double third = 1.0 / 3.0;
    EXPECT_EQ(LeadingNumber(RoundTripText(third)), third);
}

TEST(PlistNumbers, DecimalsTextKeepsFifteenDigitsAtMost)
{
    struct Case
    {
        double value;
        int decimals;
        std::string text;
    };
    // Whole digits and decimals share the fifteen: 1234567890123.4567 has 13 whole digits, so 2 of
    // the 4 decimals asked for remain. The last digit is rounded, a negative count works as 0, and
    // a value that rounds to zero drops its minus sign.
    const Case cases[] = {
        {1234.5678, 4, "1234.5678"},
        {1234.5, 2, "1234.50"},
        {-1234567.891, 2, "-1234567.89"},
        {999999999999999.0, 2, "999999999999999"},   // 15 whole digits: no decimals
        {1234567890123.4567, 4, "1234567890123.46"}, // 13 whole digits keep 2
        {2.6, 0, "3"},
        {5.0, -3, "5"},
        {-0.001, 2, "0.00"},
        {1e15, 2, "1000000000000000"}, // beyond: the round-trip text
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalsText(c.value, c.decimals), c.text) << c.value << " " << c.decimals;
}

TEST(PlistNumbers, LeadingNumberReadsTheNumberAtTheStart)
{
    struct Case
    {
        std::string text;
        double value;
    };
    // Reading stops at the first character that cannot go on with the number: "12e" has no
    // exponent digits and gives 12, and the comma in "2,5" ends it at 2. Text without a number
    // gives 0, and so does one too large for a double.
    const Case cases[] = {
        {"12abc", 12}, {"abc", 0},
        {"", 0},       {" -3.5", -3.5},
        {"+2", 2},     {"1e3", 1000},
        {"12e", 12},   {"1.5E-1x", 0.15},
        {".5", 0.5},   {"5.", 5},
        {"2,5", 2},    {"-", 0},
        {"1e999", 0},  {"0.10000000000000001", 0.1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeadingNumber(c.text), c.value) << c.text;
}

TEST(PlistNumbers, IntegersInPlainDigits)
{
    EXPECT_EQ(IntegerText(12), "12");
    EXPECT_EQ(IntegerText(-1), "-1");
    // Whole values stay in plain digits even at 1e20, beyond any 64-bit integer, while 2.5 keeps
    // its fraction.
    EXPECT_EQ(IntegerText(1e20), "100000000000000000000");
    EXPECT_EQ(IntegerText(2.5), "2.5");
    // The fraction is cut toward zero. Values out of range stop at the nearest limit and NaN gives
    // 0, since a plain cast of either would be undefined in C++.
    EXPECT_EQ(ToInt32(12.9), 12);
    EXPECT_EQ(ToInt32(-12.9), -12);
    EXPECT_EQ(ToInt32(1e20), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(ToInt32(-1e20), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(ToInt32(std::nan("")), 0);
}

TEST(PlistNumbers, SpelledNumberKeepsWhatIsNotFinite)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        std::string text;
        double value; // NaN stands for NaN
    };
    // Letter case and blanks around the word do not matter. A number too large becomes an infinity
    // of its sign, and one too small becomes 0.
    const Case cases[] = {
        {"nan", std::nan("")},
        {"NaN", std::nan("")},
        {" -nan ", std::nan("")},
        {"inf", inf},
        {"+Infinity", inf},
        {"-inf", -inf},
        {"\t-INFINITY", -inf},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0},
        {"12abc", 12},
        {"-3.5", -3.5},
        // A word that begins as one of them is read as strtod reads it.
        {"nanny", std::numeric_limits<double>::quiet_NaN()},
        {"information", inf},
        {"in", 0},
        {"na", 0},
        {"", 0},
        {"0", 0},
    };
    for (const auto& c : cases) {
        const double read = SpelledNumber(c.text);
        // NaN is unequal even to itself, so EXPECT_EQ could not check it.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(read)) << c.text;
        else
            EXPECT_EQ(read, c.value) << c.text;
        // The getters' reading of the same text stays finite.
        EXPECT_EQ(LeadingNumber(c.text), std::isfinite(c.value) ? c.value : 0.0) << c.text;
    }
}

// The one reading of a number element every file reader takes.
TEST(PlistNumbers, NumberElementIsANumberADoubleHolds)
{
    struct Case
    {
        const char* type;
        const char* text;
        std::optional<double> number;
    };
    // The type is matched in any letter case, and blanks around the number are allowed. The
    // smallest positive double is about 4.9e-324; 2e-324 is less than half of it and would round
    // to 0, so it is refused, while "0e-400" really is zero and is accepted.
    const Case cases[] = {
        {"real", "7.25", 7.25},
        {"integer", "12", 12},
        {"string", " \n\t-2.5e3\r\n", -2500},
        {"REAL", "+3", 3},
        {"real", "1e-320", 1e-320},
        {"real", "4.9e-324", 4.9e-324},
        {"real", "-4.9e-324", -4.9e-324},
        {"real", "1.7976931348623157e308", 1.7976931348623157e308},
        {"real", "0e-400", 0.0},
        // No double holds these: no number, never 0 nor an infinity.
        {"real", "1e-400", std::nullopt},
        {"real", "-1e-400", std::nullopt},
        {"string", "1e-400", std::nullopt},
        {"real", "2e-324", std::nullopt},
        {"real", "1e400", std::nullopt},
        {"integer", "-1e400", std::nullopt},
        {"real", "nan", std::nullopt},
        {"real", "-inf", std::nullopt},
        {"real", "Infinity", std::nullopt},
        // No number at all.
        {"real", "", std::nullopt},
        {"real", "1.5x", std::nullopt},
        {"string", "4 per year", std::nullopt},
        {"real", "1,5", std::nullopt},
        // One sign at most ("+-0" was once read as 0).
        {"real", "+-0", std::nullopt},
        {"integer", "+-1", std::nullopt},
        {"real", "-+1", std::nullopt},
        {"integer", "++1", std::nullopt},
        {"real", "--1", std::nullopt},
        {"string", " + 1", std::nullopt},
        {"real", "-0", -0.0},
        // An integer holds a sign and digits only ("1e2" was once 100).
        {"integer", "1e2", std::nullopt},
        {"integer", "36.7", std::nullopt},
        {"integer", "36.0", std::nullopt},
        {"integer", "\t+36 ", 36},
        {"real", "1e2", 100},
        {"boolean", "true", std::nullopt},
        {"date", "2024-01-02T03:04:05Z", std::nullopt},
        {"data", "AAEC", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.text);
        const std::optional<double> read = NumberElement(c.type, c.text);
        // Stops here on a mismatch, because the lines below dereference both optionals.
        ASSERT_EQ(read.has_value(), c.number.has_value());
        if (c.number) {
            EXPECT_EQ(*read, *c.number);
            // -0.0 equals 0.0, so only the sign bit shows that "-0" kept its minus.
            EXPECT_EQ(std::signbit(*read), std::signbit(*c.number));
        }
    }
}
