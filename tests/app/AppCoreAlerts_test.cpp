// The calculation core's own messages reach the user through the
// application's alerts from start-up to shut-down.
#include "AppTestSupport.h"

#include "core/cashflow/MCalcsFinancial.h"
#include "core/dates/MDaycount.h"

namespace {

TEST_F(AppTest, TheCoresMessagesAreShownFromStartUpOn)
{
    StartApp();
    ASSERT_TRUE(alerts.messages.empty());
    ASSERT_TRUE(alerts.alerts.empty());

    // An unknown day-count method: a plain message box at every call.
    EXPECT_EQ(MDaycount::DaycountDaysPerYear(13), 360);
    EXPECT_EQ(MDaycount::DaycountDaysPerYear(13), 360);
    EXPECT_EQ(MDaycount::DaycountDaysPerYear(MDaycount::kDaycountSilent360), 360);
    EXPECT_EQ(alerts.messages,
              std::vector<std::string>(2, "Unknown daycount method, assuming 360 based"));

    // An invalid compounding type: calculation alert 1 with that type.
    EXPECT_FALSE(MCalcsFinancial::factorFV(0.05, 1, 0).has_value());
    EXPECT_FALSE(MCalcsFinancial::factorPV(0.05, 1, 7).has_value());
    ASSERT_EQ(alerts.alerts.size(), 2u);
    EXPECT_EQ(alerts.alerts[0].alert.message, "Error");
    EXPECT_EQ(alerts.alerts[0].alert.explanation, "Invalid compounding type! Value: 0");
    EXPECT_EQ(alerts.alerts[0].alert.actionCaption, "OK");
    EXPECT_EQ(alerts.alerts[1].alert.explanation, "Invalid compounding type! Value: 7");
    EXPECT_EQ(alerts.alerts[1].window, nullptr); // application-modal
}

TEST_F(AppTest, TheCoresMessagesGoWithTheApplication)
{
    MakeApp();
    MDaycount::DaycountDaysPerYear(24);
    MCalcsFinancial::factorFV(0.05, 1, 5);
    ASSERT_EQ(alerts.messages.size(), 1u);
    ASSERT_EQ(alerts.alerts.size(), 1u);
    // Nothing is left bound to an application that is gone.
    app.reset();
    EXPECT_EQ(MDaycount::DaycountDaysPerYear(24), 360);
    EXPECT_FALSE(MCalcsFinancial::factorFV(0.05, 1, 5).has_value());
    EXPECT_EQ(alerts.messages.size(), 1u);
    EXPECT_EQ(alerts.alerts.size(), 1u);
}

} // namespace
