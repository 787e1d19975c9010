/*
 * Checks the line ends and wording of texts that the program puts together from parts. The alert
 * test gathers alerts over a range of numbers and searches their texts, while the About test
 * compares one whole text.
 */
#include "texts/MAlertTexts.h"
#include "texts/MStandardStrings.h"
#include "texts/ResourceStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

// The texts the system assembles end their lines with the carriage return
// alone: a line feed in one would show as a second break once the widget
// turns the carriage returns into line breaks.
TEST(MStandardStrings, AssembledAlertTextsEndTheirLinesWithCarriageReturnsOnly)
{
    using namespace MAlertTexts;
    std::vector<NumberedAlert> alerts;
    for (std::int32_t n = -1; n <= 40; ++n) {
        for (NumberedAlert alert :
             {ShowCalcAlert(n, 7), ShowCurrenciesAlert(n, 3), ShowHelpAlert(n),
              ShowHelpAlert(n, -50), ShowPrefsAlert(n, "STR#", 128), ShowPrefsAlert(n),
              ShowFileAlert(n), AskPrintAlert(n), ShowPrintAlert(n),
              AskLeaseAlert(n, "step up", 12), ShowLeaseAlert(n)})
            alerts.push_back(std::move(alert));
    }
    std::size_t multiLine = 0;
    for (const NumberedAlert& alert : alerts) {
        // get_if gives null when the alert holds something other than a text; such a number is
        // passed over.
        const auto* text = std::get_if<AlertText>(&alert);
        if (!text)
            continue;
        // Joined so that one search covers both parts.
        const std::string all = text->message + text->explanation;
        EXPECT_EQ(all.find('\n'), std::string::npos) << all;
        if (all.find(MStandardStrings::sCR()) != std::string::npos)
            ++multiLine;
    }
    // Without this the test would also pass if no alert had a text, or no text had a second line.
    EXPECT_GT(multiLine, 5u);
}

TEST(ResourceStrings, AboutTextHasOneEmptyLineBeforeTheWebSiteAndNoTrailingLineEnd)
{
    const std::string about = ResourceStrings::SetupAboutText(0);
    // The argument makes no difference to the text, be it zero, positive or negative.
    EXPECT_EQ(about, ResourceStrings::SetupAboutText(1));
    EXPECT_EQ(about, ResourceStrings::SetupAboutText(-1));

    const std::string expected =
        "Kestrane enables you to quickly set up and calculate complex leases using an intuitive "
        "and flexible interface.\r\rIts many options let you structure a lease in such a way that "
        "almost any situation can be covered.\r\rWeb site: " +
        std::string(ResourceStrings::kWebSite) +
        "\rSupport: " + std::string(ResourceStrings::kSupportEmail);
    EXPECT_EQ(about, expected);
    // Two for each of the two empty lines and one before "Support:", 2 + 2 + 1 = 5.
    EXPECT_EQ(std::count(about.begin(), about.end(), '\r'), 5);
    EXPECT_EQ(about.find('\n'), std::string::npos);
    EXPECT_NE(about.back(), '\r');
}
