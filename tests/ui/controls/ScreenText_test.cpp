// Texts put together with carriage returns show their lines on screen: in
// tool tips, which keep the text they were given, and in labels.
#include "ui/controls/ScreenText.h"

#include "support/ShownToolTip.h"

#include <QFontMetrics>
#include <QLabel>
#include <QToolTip>

#include <gtest/gtest.h>

using ShownToolTip::ShownTipHeight;

TEST(ScreenText, EveryLineEndBecomesOneLineBreak)
{
    struct Case
    {
        const char* given;
        const char* shown;
    };
    for (const Case& c : {Case {"Advance payments:\rnone", "Advance payments:\nnone"},
                          Case {"one\r\ntwo", "one\ntwo"}, Case {"one\r\rtwo\r", "one\n\ntwo\n"},
                          Case {"no line end", "no line end"}, Case {"", ""}}) {
        EXPECT_EQ(ScreenText::Shown(std::string_view(c.given)), QString::fromUtf8(c.shown))
            << c.given;
    }
}

TEST(ScreenText, AToolTipWithACarriageReturnShowsTwoLines)
{
    ScreenText::InstallToolTipLines();
    ScreenText::InstallToolTipLines(); // a second call changes nothing
    QWidget widget;
    widget.resize(80, 30);
    widget.setToolTip(QStringLiteral("Step up payments:\r3 steps"));
    widget.show();
    const int oneLine = ShownTipHeight(widget, QStringLiteral("Step up payments: 3 steps"));
    const int twoLines = ShownTipHeight(widget);
    ASSERT_GT(oneLine, 0);
    EXPECT_GE(twoLines - oneLine, QFontMetrics(QToolTip::font()).lineSpacing() - 1);
    // The widget's own tip is the text as it was put together.
    EXPECT_EQ(widget.toolTip(), QStringLiteral("Step up payments:\r3 steps"));
    QToolTip::hideText();
}

TEST(ScreenText, ALabelShowsTheLinesOfItsText)
{
    QLabel one(ScreenText::Shown(std::string_view("Residual payment:")));
    QLabel two(ScreenText::Shown(std::string_view("Residual payment:\ron last payment date")));
    EXPECT_GE(two.sizeHint().height() - one.sizeHint().height(),
              QFontMetrics(one.font()).lineSpacing() - 1);
}
