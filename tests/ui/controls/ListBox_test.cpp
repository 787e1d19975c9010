// The list box: rows of the default height under empty headings, and the
// owner's part in presses, cell backgrounds and drags.
#include "ui/controls/ListBox.h"

#include <QHeaderView>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ListBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        list.SetColumnCount(3);
        list.SetDefaultRowHeight(16);
        for (int row = 0; row < 5; ++row)
            new QTreeWidgetItem(&list, {QString::number(row), "b", "c"}); // owned by the list
        list.resize(300, 200);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    ListBox list;
};

} // namespace

TEST_F(ListBoxTest, EmptyHeadingsAndRowsOfTheDefaultHeight)
{
    EXPECT_EQ(list.headerItem()->text(0), QString());
    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.visualItemRect(list.topLevelItem(1)).height(), 16);
}

TEST_F(ListBoxTest, TheOwnerMayTakeAPressAtListCoordinates)
{
    std::vector<QPoint> presses;
    list.MouseDown = [&](int x, int y) {
        presses.push_back({x, y});
        return y <= 16 + list.header()->height(); // the heading and the first row
    };
    const QRect second = list.visualItemRect(list.topLevelItem(1));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(list.currentItem(), list.topLevelItem(1));
    const QRect first = list.visualItemRect(list.topLevelItem(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, first.center());
    EXPECT_EQ(list.currentItem(), list.topLevelItem(1)); // taken away
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[1], list.viewport()->mapTo(&list, first.center()));
    QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {}, {10, 5});
    ASSERT_EQ(presses.size(), 3u);
    EXPECT_EQ(presses[2], list.header()->viewport()->mapTo(&list, QPoint(10, 5)));
}

TEST_F(ListBoxTest, CellBackgroundsArePaintedByTheOwnerFirst)
{
    std::vector<std::pair<int, int>> cells;
    list.CellBackgroundPaint = [&](QPainter& g, int row, int column) {
        cells.push_back({row, column});
        g.fillRect(0, 0, 4, 4, Qt::red); // at the cell's own corner
        return false;
    };
    const QImage image = list.viewport()->grab().toImage();
    EXPECT_EQ(cells.size(), 15u);
    const QRect cell = list.visualRect(list.model()->index(2, 1));
    EXPECT_EQ(image.pixelColor(cell.topLeft() + QPoint(1, 1)), QColor(Qt::red));
}
