// The texts of the Software Update pane and the time of the last check.
#include "prefs/MacPADConstants.h"
#include "ui/prefs/LastCheckTime.h"
#include "ui/prefs/PrefsPaneTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace MacPADConstants;

// Compares the Software Update pane's text with a table of stored check results, then checks the
// date line made from a count of seconds and the refusal of format rows that do not exist. The
// table drives one parameterized test; the other two tests stand alone.
struct Info
{
    std::int32_t code;
    const char* time;
    const char* text;
};

class UpdateInfo : public testing::TestWithParam<Info>
{
};

TEST_P(UpdateInfo, GivesHeadingTimeAndBodyOfTheStoredResult)
{
    const Info& i = GetParam();
    // The two versions differ so that a mix-up would show: 2.0.1 belongs in the up-to-date text,
    // 2.1b2 in the one announcing an update.
    EXPECT_EQ(PrefsPaneTexts::UpdateInfo(i.code, i.time, "2.0.1", "2.1b2"), i.text);
}

// Both failures expect the same body, and "Last attempt" in place of "Last check".
INSTANTIATE_TEST_SUITE_P(
    Codes, UpdateInfo,
    testing::Values(
        Info {kNeverChecked, "", "Not checked yet.\r\r"},
        Info {kUpToDate, "T",
              "Last check: T\r\rYour software is up to date.\rThis version of Kestrane (2.0.1) "
              "is the current version."},
        Info {kNewerVersion, "T",
              "Last check: T\r\rUpdate available.\rA new version of Kestrane (2.1b2) is "
              "available for download."},
        Info {kClientError, "T",
              "Last attempt: T\r\rCheck failed.\rKestrane could not connect to the Internet."},
        Info {kNoVersionInAnswer, "T",
              "Last attempt: T\r\rCheck failed.\rKestrane could not connect to the Internet."}));

TEST(LastCheckTime, IsTheLongDateAndTheShortTimeOfTheLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // 1 January 2024, 14:05:09 in seconds since 1 January 1904.
    const double seconds = 3786912000.0 + 14 * 3600 + 5 * 60 + 9;
    EXPECT_EQ(LastCheckTime::Text(seconds, german), QStringLiteral("Montag, 1. Januar 2024 14:05"));
    // Zero must give an empty text, not 1 January 1904.
    EXPECT_EQ(LastCheckTime::Text(0, german), QString());
}

TEST(CopyFormatSamples, AFormOutsideTheRowsGivesNone)
{
    // Only the form changes between the two calls, first too large, then negative.
    EXPECT_FALSE(PrefsPaneTexts::CopyFormatSamples(6, 2, 5));
    EXPECT_FALSE(PrefsPaneTexts::CopyFormatSamples(-1, 2, 5));
}

} // namespace
