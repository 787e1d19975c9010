// Controls keep their distance to the edges they are anchored to, also inside
// a container, and never shrink below nothing.
#include "ui/controls/AnchorLayout.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr unsigned L = Anchor::kLeft;
constexpr unsigned T = Anchor::kTop;
constexpr unsigned R = Anchor::kRight;
constexpr unsigned B = Anchor::kBottom;

} // namespace

TEST(AnchorLayout, AnchoredPlaces)
{
    const QSize design(745, 510);
    const QRect place(100, 50, 200, 30);
    struct Case
    {
        unsigned anchors;
        QSize size;
        QRect expected;
    };
    const Case cases[] = {
        {L | T, {900, 610}, {100, 50, 200, 30}},      // stays
        {T | R, {900, 510}, {255, 50, 200, 30}},      // moves with the right edge
        {L | T | R, {900, 510}, {100, 50, 355, 30}},  // stretches
        {L | T | B, {745, 610}, {100, 50, 200, 130}}, // lengthens
        {L | B, {745, 610}, {100, 150, 200, 30}},     // moves with the bottom
        {0, {900, 610}, {100, 50, 200, 30}},          // anchored nowhere: stays
        {L | T | R | B, {745, 510}, {100, 50, 200, 30}},
        {L | R, {500, 510}, {100, 50, 0, 30}}, // never narrower than nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anchors);
        EXPECT_EQ(AnchorLayout::AnchoredRect(place, c.anchors, design, c.size), c.expected);
    }
}

TEST(AnchorLayout, ControlsInAContainerArePlacedInAreaCoordinates)
{
    QWidget area;
    area.resize(745, 510);
    auto* panel = new QWidget(&area); // owned by the area
    auto* inside = new QWidget(panel);
    auto* outside = new QWidget(&area);
    AnchorLayout layout(&area, {745, 510});
    layout.Add(panel, {-5, 222, 755, 288}, L | T | R | B);
    layout.Add(inside, {590, 280, 90, 18}, T | R);
    layout.Add(outside, {20, 13, 90, 18}, L | T);

    EXPECT_EQ(inside->geometry(), QRect(595, 58, 90, 18));
    EXPECT_EQ(layout.PlaceInArea(inside), QRect(590, 280, 90, 18));

    area.resize(900, 610);
    layout.Apply();
    EXPECT_EQ(panel->geometry(), QRect(-5, 222, 910, 388));
    EXPECT_EQ(layout.PlaceInArea(inside), QRect(745, 280, 90, 18));
    EXPECT_EQ(layout.PlaceInArea(outside), QRect(20, 13, 90, 18));
    EXPECT_EQ(layout.DesignPlace(inside), QRect(590, 280, 90, 18));
    EXPECT_EQ(layout.Anchors(inside), T | R);
    EXPECT_FALSE(layout.DesignPlace(&area).has_value());
}
