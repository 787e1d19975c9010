// The list box: rows of the default height under the headings of the model it
// shows, the owner's part in presses, cell backgrounds and drags, the width
// text of its columns and the lines between them.
#include "ui/controls/ListBox.h"

#include <QHeaderView>
#include <QPainter>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ListBoxTest : public ::testing::Test
{
protected:
    // The rows need a layout before the tests can ask for their rectangles or click in them, so
    // the list is shown and the set-up waits until the window is exposed.
    void SetUp() override
    {
        rows.setColumnCount(3);
        for (int row = 0; row < 5; ++row)
            rows.appendRow({new QStandardItem(QString::number(row)), new QStandardItem("b"),
                            new QStandardItem("c")}); // owned by the model
        list.setModel(&rows);
        list.SetDefaultRowHeight(16);
        list.resize(300, 200);
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    QRect RowRect(int row) const { return list.visualRect(rows.index(row, 0)); }

    // Declared before the list, so the model outlives the view that shows it.
    QStandardItemModel rows;
    ListBox list;
};

} // namespace

// A column count alone is enough for the list to have a model to ask, with blank headings that are
// shown but do not answer clicks.
TEST(ListBox, EmptyHeadingsUntilTheOwnerGivesAModel)
{
    ListBox list;
    list.SetColumnCount(3);
    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.RowCount(), 0);
    EXPECT_EQ(list.model()->headerData(0, Qt::Horizontal).toString(), QString());
    EXPECT_FALSE(list.isHeaderHidden());
    EXPECT_FALSE(list.header()->sectionsClickable());
}

TEST_F(ListBoxTest, RowsOfTheDefaultHeight)
{
    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ(list.RowCount(), 5);
    EXPECT_EQ(RowRect(1).height(), 16);
}

// MouseDown gets each press first, in the list's own coordinates, heading included; when it
// returns true the list does not act on the press.
TEST_F(ListBoxTest, TheOwnerMayTakeAPressAtListCoordinates)
{
    std::vector<QPoint> presses;
    // The limit falls between rows 0 and 1: the middle of row 0 is about 8 pixels below the
    // heading and is taken, that of row 1 about 24 and is left to the list.
    list.MouseDown = [&](int x, int y) {
        presses.push_back({x, y});
        return y <= 16 + list.header()->height(); // the heading and the first row
    };
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowRect(1).center());
    EXPECT_EQ(list.currentIndex().row(), 1);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, RowRect(0).center());
    EXPECT_EQ(list.currentIndex().row(), 1); // taken away
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[1], list.viewport()->mapTo(&list, RowRect(0).center()));
    // The heading is a widget of its own, yet its presses reach the same handler, mapped to the
    // list's coordinates.
    QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {}, {10, 5});
    ASSERT_EQ(presses.size(), 3u);
    EXPECT_EQ(presses[2], list.header()->viewport()->mapTo(&list, QPoint(10, 5)));
}

TEST_F(ListBoxTest, CellBackgroundsArePaintedByTheOwnerFirst)
{
    std::vector<std::pair<int, int>> cells;
    QSize size;
    // The painter arrives with its origin at the cell's corner, so the handler draws from 0, 0
    // whatever the cell, and asks CellSize for the extent.
    list.CellBackgroundPaint = [&](QPainter& g, int row, int column) {
        cells.push_back({row, column});
        size = ListBox::CellSize(g);
        g.fillRect(0, 0, 4, 4, Qt::red); // at the cell's own corner
        return false;
    };
    // The viewport is grabbed, not the list, so that the image has the same coordinates as
    // visualRect.
    const QImage image = list.viewport()->grab().toImage();
    // Five rows of three columns, all in view: 5 * 16 = 80 pixels in a list 200 high.
    EXPECT_EQ(cells.size(), 15u);
    const QRect cell = list.visualRect(rows.index(2, 1));
    EXPECT_EQ(image.pixelColor(cell.topLeft() + QPoint(1, 1)), QColor(Qt::red));
    EXPECT_EQ(size, cell.size());
}

TEST_F(ListBoxTest, TheWidthTextSharesWhatThePixelColumnsLeave)
{
    // A plain number is a width in pixels, 0 hides the column, and a number with a star is a share
    // of what is left. As the only share, 2* gets the whole rest.
    list.SetColumnWidths("100, 0, 2*");
    const int width = list.viewport()->width();
    EXPECT_EQ(list.columnWidth(0), 100);
    EXPECT_TRUE(list.isColumnHidden(1));
    EXPECT_EQ(list.columnWidth(2), width - 100);
    // The shares follow the list's width.
    list.resize(400, 200);
    // Lets pending layout work finish before the widths are measured.
    QCoreApplication::processEvents();
    EXPECT_EQ(list.columnWidth(2), list.viewport()->width() - 100);
    // Makes sure the viewport did grow; otherwise the check before it could hold without any new
    // sharing.
    EXPECT_GT(list.viewport()->width(), width);
}

// The line is drawn on the last pixel inside the cell, at its right edge. The same pixel is looked
// at again with the lines off, to show that the colour came from the line.
TEST_F(ListBoxTest, GridLinesRunBetweenTheColumns)
{
    list.SetColumnWidths("100, 100, 1*");
    list.SetVerticalGridLines(true);
    const QImage image = list.viewport()->grab().toImage();
    const QRect cell = list.visualRect(rows.index(3, 0));
    EXPECT_EQ(image.pixelColor(cell.right(), cell.center().y()),
              QColor::fromRgb(ListBox::kGridLineColour));
    list.SetVerticalGridLines(false);
    const QImage plain = list.viewport()->grab().toImage();
    EXPECT_NE(plain.pixelColor(cell.right(), cell.center().y()),
              QColor::fromRgb(ListBox::kGridLineColour));
}

TEST_F(ListBoxTest, SelectedRowsComeInListOrder)
{
    QItemSelectionModel* selection = list.selectionModel();
    // Selected out of order on purpose: 3, 0, 2 must come back as 0, 2, 3.
    for (int row : {3, 0, 2})
        selection->select(rows.index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_EQ(list.SelectedRows(), (std::vector<int> {0, 2, 3}));
    list.selectAll();
    EXPECT_EQ(list.SelectedRows(), (std::vector<int> {0, 1, 2, 3, 4}));
}

TEST_F(ListBoxTest, ARowCanBeScrolledToTheTop)
{
    // The list needs enough rows below row 60 to bring it to the top: 100 rows take 1600 pixels,
    // and row 60 starts at 960.
    for (int row = 5; row < 100; ++row)
        rows.appendRow(new QStandardItem(QString::number(row))); // owned by the model
    list.ScrollToFirstVisible(60);
    // Two pixels down lies inside whichever row is at the top.
    EXPECT_EQ(list.indexAt(QPoint(5, 2)).row(), 60);
    list.ScrollToFirstVisible(0);
    EXPECT_EQ(list.indexAt(QPoint(5, 2)).row(), 0);
}

// Tabbing into a list scrolled down: its current row is one the user sees,
// and Down goes on from there, whatever row was current before; a current
// row in view stays.
TEST_F(ListBoxTest, TheKeyboardTakesUpTheListWhereItIsSeen)
{
    for (int row = 5; row < 100; ++row)
        rows.appendRow(new QStandardItem(QString::number(row))); // owned by the model
    const struct
    {
        const char* name;
        int current; // -1: none
        int expected; // -1: the first row wholly in view
    } cases[] = {
        {"no current row", -1, -1},
        {"the current row scrolled away", 3, -1},
        {"the current row in view", 97, 97},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes what the case before left. Without it the list would still have the focus, and
        // setFocus below would bring no focus event.
        list.clearFocus();
        list.selectionModel()->clear();
        // NoUpdate makes the row current without selecting it, which the check for no selected
        // rows relies on.
        if (c.current >= 0)
            list.selectionModel()->setCurrentIndex(rows.index(c.current, 0),
                                                   QItemSelectionModel::NoUpdate);
        list.scrollToBottom();
        list.activateWindow();
        // Focus events reach a widget only in the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
        const int top = list.indexAt(QPoint(5, 2)).row();
        // Guards the cases themselves: at most 200 of the 1600 pixels are in view, so the top row
        // is 87 or later, which leaves row 3 out of sight and row 97 in it.
        ASSERT_GT(top, 80);
        list.setFocus(Qt::TabFocusReason);
        const QModelIndex current = list.currentIndex();
        ASSERT_TRUE(current.isValid());
        EXPECT_EQ(current.row(), c.expected >= 0 ? c.expected : top);
        EXPECT_TRUE(list.viewport()->rect().contains(list.visualRect(current)));
        // Taking the focus moves only the current row and selects nothing.
        EXPECT_TRUE(list.SelectedRows().empty());
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_EQ(list.currentIndex().row(), current.row() + 1);
        // Down must not throw the list back towards its start.
        EXPECT_GE(list.indexAt(QPoint(5, 2)).row(), top);
    }
}
