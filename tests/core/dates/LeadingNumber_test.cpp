/*
 * Checks the reading of the number at the start of a text: blanks before it are skipped, anything
 * after it is ignored, and a text without one gives 0.
 */
#include "core/dates/LeadingNumber.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith)
{
    struct Case
    {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"2010", 2010}, {"03", 3},   {"12.75abc", 12.75}, {"-4.5", -4.5}, {"+7", 7},  {"  9", 9},
        {"\t9", 9},     {".5", 0.5}, {"5.", 5},           {"", 0},        {"abc", 0}, {".", 0},
        {"-", 0},       {"1e3", 1},  {"1,5", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingNumber::Read(c.text), c.value) << "'" << c.text << "'";
}

// Without Exponent::Read the text "1e3" stops at the e and reads as 1. The power is applied to the
// whole number, so 0.001e400 is 1e397 and overflows to infinity, while 100e-330 is 1e-328 and
// falls to 0. An e without digits, as in "12e", is ignored.
TEST(LeadingNumber, ReadsAnExponentOnlyWhereAsked)
{
    using LeadingNumber::Exponent;
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case
    {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"1e3", 1000},     {"12e", 12},
        {"1.5E-1x", 0.15}, {"2e+2", 200},
        {"1e999", inf},    {"-1e999", -inf},
        {"1e-999", 0},     {"0.001e400", inf},
        {"100e-330", 0},   {std::string(400, '9'), inf},
        {"e5", 0},         {"-.5e1", -5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LeadingNumber::Read(c.text, Exponent::Read), c.value) << "'" << c.text << "'";
    EXPECT_EQ(LeadingNumber::Read(std::string(400, '9')), inf);
    EXPECT_EQ(LeadingNumber::Read("0." + std::string(400, '0') + "1"), 0);
}

// The fraction is cut towards zero, and numbers beyond the range stop at its nearer end.
TEST(LeadingNumber, WholePartStaysWithin32Bits)
{
    EXPECT_EQ(LeadingNumber::ReadWhole("12.99"), 12);
    EXPECT_EQ(LeadingNumber::ReadWhole("-12.99"), -12);
    EXPECT_EQ(LeadingNumber::ReadWhole("99999999999"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(LeadingNumber::ReadWhole("-99999999999"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(LeadingNumber::ReadWhole(std::string(400, '9')),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(LeadingNumber::ReadWhole("0." + std::string(400, '0') + "1"), 0);
}
