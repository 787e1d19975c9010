// New windows open staggered: one step right of and below the one before,
// across or down starting again where the screen's edge is reached, never
// piled up while the screen has room.
#include "ui/controls/WindowStagger.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

using WindowStagger::kStep;
using WindowStagger::NextPlace;

TEST(WindowStagger, EachWindowOneStepFromTheOneBeforeUntilTheEdge)
{
    const QRect area(0, 30, 1920, 1050); // below a 30-pixel panel
    const QSize frame(745, 540);
    const QPoint first(kStep, 30 + kStep);
    struct Case
    {
        const char* what;
        std::optional<QPoint> previous;
        QPoint expected;
    };
    const Case cases[] = {
        {"the first window", std::nullopt, first},
        {"the second", first, first + QPoint(kStep, kStep)},
        {"well inside", QPoint(300, 300), QPoint(322, 322)},
        // 518 + 22 + 540 = 1080, the bottom edge.
        {"the last that fits down", QPoint(500, 518), QPoint(522, 540)},
        {"past the bottom: down starts again", QPoint(622, 552), QPoint(644, first.y())},
        {"past the right edge: across starts again", QPoint(1175, 300), QPoint(first.x(), 322)},
        {"past both", QPoint(1175, 552), first},
        {"moved above the first place", QPoint(300, 0), QPoint(322, first.y())},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextPlace(c.previous, frame, area), c.expected) << c.what;
}

TEST(WindowStagger, ManyWindowsNeverPileUpOnAScreenWithRoom)
{
    const QRect area(0, 0, 1024, 768);
    const QSize frame(745, 540);
    std::set<std::pair<int, int>> places;
    std::optional<QPoint> previous;
    for (int k = 0; k < 60; ++k) {
        const QPoint place = NextPlace(previous, frame, area);
        EXPECT_TRUE(area.contains(QRect(place, frame))) << k;
        places.insert({place.x(), place.y()});
        previous = place;
    }
    // Twelve places across and ten down, each counted round on its own: the
    // first sixty all differ.
    EXPECT_EQ(places.size(), 60u);
}

TEST(WindowStagger, AWindowLargerThanTheScreenOpensAtTheFirstPlace)
{
    const QRect area(0, 0, 700, 500);
    EXPECT_EQ(NextPlace(QPoint(40, 40), QSize(745, 540), area), QPoint(kStep, kStep));
}

TEST(WindowStagger, PlacedWindowsFollowTheLastOneStillOpen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    std::vector<std::unique_ptr<QWidget>> windows;
    for (int k = 0; k < 3; ++k) {
        windows.push_back(std::make_unique<QWidget>());
        windows.back()->resize(200, 150);
        WindowStagger::Place(windows.back().get());
        windows.back()->show();
    }
    EXPECT_EQ(windows[1]->pos() - windows[0]->pos(), QPoint(kStep, kStep));
    EXPECT_EQ(windows[2]->pos() - windows[1]->pos(), QPoint(kStep, kStep));
    // The last one closed: the next follows the one before it.
    const QPoint second = windows[1]->pos();
    windows.pop_back();
    auto next = std::make_unique<QWidget>();
    next->resize(200, 150);
    WindowStagger::Place(next.get());
    EXPECT_EQ(next->pos(), second + QPoint(kStep, kStep));
    EXPECT_TRUE(area.contains(next->pos()));
}
