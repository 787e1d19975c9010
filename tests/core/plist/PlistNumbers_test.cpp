#include "core/plist/PlistNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

using namespace PlistNumbers;

TEST(PlistNumbers, RoundTripTextIsShortAndPlain)
{
    struct Case
    {
        double value;
        std::string text;
    };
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
    std::mt19937_64 random(20090105);
    std::uniform_real_distribution<double> exponent(-12.0, 18.0);
    for (int i = 0; i < 2000; ++i) {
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
    EXPECT_EQ(IntegerText(1e20), "100000000000000000000");
    EXPECT_EQ(IntegerText(2.5), "2.5");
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
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(read)) << c.text;
        else
            EXPECT_EQ(read, c.value) << c.text;
        // The getters' reading of the same text stays finite.
        EXPECT_EQ(LeadingNumber(c.text), std::isfinite(c.value) ? c.value : 0.0) << c.text;
    }
}
