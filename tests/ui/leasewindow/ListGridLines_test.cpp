// The lease window's two lists and their vertical grid lines: the
// amortization schedule separates its columns of figures with light vertical
// lines, and the details list, whose rows read as sentences across their
// cells, has none. Every cell of both keeps its light bottom line.
#include "CalculatedWindow.h"

#include "ui/controls/ListBox.h"
#include "ui/controls/TabPanel.h"

namespace {

const QColor kLine = QColor::fromRgb(ListBox::kGridLineColour);

// The colours at the right edge of a cell, half-way down, and at its bottom.
struct CellEdges
{
    QColor right, bottom;
};

CellEdges EdgesOf(ListBox& list, int row, int column)
{
    const QImage image = list.viewport()->grab().toImage();
    const QRect cell = list.visualRect(list.model()->index(row, column));
    return {image.pixelColor(cell.right(), cell.center().y()),
            image.pixelColor(cell.left() + 2, cell.bottom())};
}

} // namespace

TEST(ListGridLines, TheScheduleHasVerticalLinesAndTheDetailsListNone)
{
    CalculatedWindow lease;
    WLease& window = lease.window;
    lease.Calculate();

    struct Case
    {
        const char* list;
        std::int32_t page;
        ListBox* box;
        bool vertical;
    };
    const Case cases[] = {
        {"schedule", 0, window.ListSchedule(), true},
        {"details", 1, window.ListInfo(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        window.TabPanelLease()->SetValue(c.page);
        ASSERT_GT(c.box->RowCount(), 3);
        EXPECT_EQ(c.box->VerticalGridLines(), c.vertical);
        for (const int column : {0, 2}) {
            for (const int row : {1, 3}) {
                SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
                const CellEdges edges = EdgesOf(*c.box, row, column);
                EXPECT_EQ(edges.right == kLine, c.vertical);
                EXPECT_EQ(edges.bottom, kLine);
            }
        }
    }
}
