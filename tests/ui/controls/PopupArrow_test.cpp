// The pop-up arrow reports a release only when its owner took the press,
// and the keyboard presses and releases it once Tab has brought the focus.
#include "ui/controls/PopupArrow.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(PopupArrow, MouseUpFollowsATakenPressOnly)
{
    PopupArrow arrow;
    arrow.resize(10, 10);
    // A click leaves the focus where it is.
    EXPECT_EQ(arrow.focusPolicy(), Qt::TabFocus);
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

TEST(PopupArrow, SpaceReturnAndDownPressItLikeAClick)
{
    PopupArrow arrow;
    arrow.resize(10, 10);
    bool take = false;
    int downs = 0;
    arrow.MouseDown = [&](int, int) {
        ++downs;
        return take;
    };
    QSignalSpy ups(&arrow, &PopupArrow::MouseUp);
    QTest::keyClick(&arrow, Qt::Key_Space);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups.count(), 0);
    take = true;
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Down})
        QTest::keyClick(&arrow, key);
    EXPECT_EQ(downs, 5);
    EXPECT_EQ(ups.count(), 4);
    // Other keys, and Space with Ctrl (a shortcut's), do nothing.
    QTest::keyClick(&arrow, Qt::Key_A);
    QTest::keyClick(&arrow, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(downs, 5);
}
