/*
 * Checks that the fixed interface strings come out exactly as expected. The captions are compared
 * as they stand, and the about text is compared with a full copy built here, so a change of
 * wording has to be made in both places.
 */
#include "ui/texts/MStandardStrings.h"
#include "ui/texts/ResourceStrings.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(MStandardStrings, CaptionsAndTheCarriageReturn)
{
    EXPECT_EQ(MStandardStrings::sOK(), "OK");
    EXPECT_EQ(MStandardStrings::sCancel(), "Cancel");
    ASSERT_EQ(MStandardStrings::sCR().size(), 1u);
    EXPECT_EQ(MStandardStrings::sCR()[0], 13);
}

TEST(ResourceStrings, AboutTextHasOneEmptyLineBeforeTheWebSiteAndNoTrailingLineEnd)
{
    const std::string about = ResourceStrings::SetupAboutText(0);
    EXPECT_EQ(about, ResourceStrings::SetupAboutText(1));
    EXPECT_EQ(about, ResourceStrings::SetupAboutText(-1));

    const std::string expected =
        "Kestrane enables you to quickly set up and calculate complex leases using an intuitive "
        "and flexible interface.\r\rIts many options let you structure a lease in such a way that "
        "almost any situation can be covered.\r\rWeb site: " +
        std::string(ResourceStrings::kWebSite) +
        "\rSupport: " + std::string(ResourceStrings::kSupportEmail);
    EXPECT_EQ(about, expected);
    // Two paragraph ends give four, the break before Support gives five, so the web site and the
    // address must bring none.
    EXPECT_EQ(std::count(about.begin(), about.end(), '\r'), 5);
    EXPECT_EQ(about.find('\n'), std::string::npos);
    EXPECT_NE(about.back(), '\r');
}
