// The running system's version.
#include "app/Carbon.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

TEST(Carbon, VersionTextsAsNumbers)
{
    const struct
    {
        const char* text;
        // Each of the first three parts takes two decimal places: "10.4.11" gives 10 * 10000 + 4 *
        // 100 + 11 = 100411. A part that is not a plain number counts as 0, so "-1.2" gives 200,
        // and a fourth part is ignored.
        std::int32_t number;
    } cases[] = {
        {"", 0},
        {"10", 100000},
        {"10.4", 100400},
        {"10.4.0", 100400},
        {"10.3.9", 100309},
        {"10.4.11", 100411},
        {"6.1.0", 60100},
        {"x.4", 400},
        {"10.a.3", 100003},
        {"10.4.0.7", 100400},
        {"-1.2", 200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Carbon::VersionAsInteger(c.text), c.number) << c.text;
}

TEST(Carbon, TheRunningSystemHasAVersion)
{
    const std::string version = Carbon::SystemVersionAsString();
    // One to three numeric parts, the first without a leading zero.
    EXPECT_TRUE(std::regex_match(version, std::regex("[1-9][0-9]*(\\.[0-9]+){0,2}"))) << version;
    EXPECT_EQ(Carbon::SystemVersionAsInt(), Carbon::VersionAsInteger(version));
    EXPECT_EQ(Carbon::GetSystemVersionFromGestalt(), version);
    EXPECT_TRUE(Carbon::IsTiger());
}

} // namespace
