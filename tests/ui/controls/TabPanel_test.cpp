// The tab panel: pages from carriage-return separated captions, one page
// shown at a time, Change on every change of the selection, and pages that
// cover the panel so that their controls use the panel's coordinates.
#include "ui/controls/TabPanel.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>

TEST(TabPanel, PagesFromCaptions)
{
    TabPanel panel;
    panel.SetPages(QStringLiteral("Amortization\rDetails\rInfo && Print"));
    ASSERT_EQ(panel.PageCount(), 3);
    EXPECT_EQ(panel.Caption(2), "Info & Print");
    EXPECT_EQ(panel.Caption(3), QString());
    EXPECT_EQ(panel.Page(3), nullptr);
    EXPECT_EQ(panel.Value(), 0);
    EXPECT_EQ(panel.Bar()->focusPolicy(), Qt::NoFocus);
}

TEST(TabPanel, OnlyTheSelectedPageShowsAndEveryChangeIsRaised)
{
    QWidget window;
    auto* panel = new TabPanel(&window); // owned by the window
    panel->SetPages(QStringLiteral("A\rB\rC"));
    panel->setGeometry(0, 0, 300, 200);
    auto* onB = new QWidget(panel->Page(1));
    onB->setGeometry(20, 60, 50, 20);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(onB->isVisible());
    EXPECT_EQ(panel->Page(1)->geometry(), panel->rect());

    QSignalSpy changes(panel, &TabPanel::Change);
    panel->SetValue(1);
    EXPECT_TRUE(onB->isVisible());
    EXPECT_EQ(onB->mapTo(panel, QPoint(0, 0)), QPoint(20, 60));
    panel->SetValue(1); // no change
    panel->SetValue(5); // no such page
    EXPECT_EQ(changes.count(), 1);

    // A click on a tab selects its page.
    QTabBar* bar = panel->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    EXPECT_EQ(panel->Value(), 2);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(onB->isVisible());

    // The pages grow with the panel.
    panel->resize(400, 300);
    EXPECT_EQ(panel->Page(0)->geometry(), panel->rect());
}
