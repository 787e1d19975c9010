// The pop-up arrow reports a release only when its owner took the press.
#include "ui/controls/PopupArrow.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(PopupArrow, MouseUpFollowsATakenPressOnly)
{
    PopupArrow arrow;
    arrow.resize(10, 10);
    EXPECT_EQ(arrow.focusPolicy(), Qt::NoFocus);
    bool take = false;
    std::vector<QPoint> downs;
    arrow.MouseDown = [&](int x, int y) {
        downs.push_back({x, y});
        return take;
    };
    QSignalSpy ups(&arrow, &PopupArrow::MouseUp);
    QTest::mouseClick(&arrow, Qt::LeftButton, {}, {3, 4});
    EXPECT_EQ(ups.count(), 0);
    take = true;
    QTest::mouseClick(&arrow, Qt::LeftButton, {}, {5, 6});
    ASSERT_EQ(ups.count(), 1);
    EXPECT_EQ(ups.at(0).at(0).toInt(), 5);
    EXPECT_EQ(ups.at(0).at(1).toInt(), 6);
    EXPECT_EQ(downs, (std::vector<QPoint> {{3, 4}, {5, 6}}));
}
