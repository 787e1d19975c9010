// The lease window's information list: the "Details" page refreshes it,
// each section writes its own cells and no other, the payment options set the
// row count, and the list's focus, painting and dragged rows.
#include "CalculatedWindow.h"

#include "ui/controls/ListBox.h"
#include "ui/controls/TabPanel.h"

#include <QFont>

namespace {

// Each test gets a fresh window and reads the list through its model, so the cells checked are the
// ones the view displays. Columns 0 and 2 mostly hold descriptions, columns 1 and 3 the values
// beside them.
class WindowInfoList : public testing::Test
{
protected:
    // An invalid QVariant also turns into an empty string, so "" means the cell has no text,
    // whether or not anything was ever stored there.
    std::string Cell(int row, int column) const
    {
        const ListBox& list = *window.ListInfo();
        return list.model()->data(list.model()->index(row, column)).toString().toStdString();
    }

    CalculatedWindow lease;
    // Bound to the window inside lease, so lease has to be declared before it.
    WLease& window = lease.window;
};

} // namespace

TEST_F(WindowInfoList, ANewWindowShowsTheDescriptionsAndTitles)
{
    EXPECT_EQ(window.ListInfo()->RowCount(), 28);
    EXPECT_EQ(Cell(0, 0), "General options");
    EXPECT_EQ(Cell(14, 3), "Step down payments");
    EXPECT_EQ(Cell(3, 2), "Duration");
    // Value cells wait for their sections.
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(Cell(7, 1), "");
    // Row 6 holds section titles and row 7 ordinary descriptions. A title answers the font role
    // with a bold font, while a plain cell answers with no value.
    const QVariant title =
        window.ListInfo()->model()->data(window.ListInfo()->model()->index(6, 2), Qt::FontRole);
    EXPECT_TRUE(title.value<QFont>().bold());
    EXPECT_FALSE(window.ListInfo()
                     ->model()
                     ->data(window.ListInfo()->model()->index(7, 2), Qt::FontRole)
                     .isValid());
}

TEST_F(WindowInfoList, ShowingTheDetailsPageRefreshesEverySectionButTheAPR)
{
    // Another page goes first to show that the refresh belongs to page 1 and not to every page
    // change.
    window.TabPanelLease()->SetValue(2); // "Info & Print": nothing
    EXPECT_EQ(Cell(1, 1), "");
    window.TabPanelLease()->SetValue(1);
    EXPECT_EQ(Cell(1, 1), "compound interest");
    EXPECT_EQ(Cell(2, 0), "Day count convention:");
    EXPECT_EQ(Cell(1, 3), "15/01/2024");
    EXPECT_EQ(Cell(7, 1), "10.00000 %");
    EXPECT_EQ(Cell(6, 3), "none");
    EXPECT_EQ(Cell(15, 0), "none");
    EXPECT_EQ(window.ListInfo()->RowCount(), 16);
    EXPECT_EQ(Cell(7, 3), ""); // nothing calculated yet
    // The calculation fills the APR cell by itself, with the page already showing and not selected
    // again.
    lease.Calculate();
    EXPECT_EQ(Cell(7, 3), "10.00001 %"); // the rate of the payments as shown
}

TEST_F(WindowInfoList, ASectionWritesItsOwnCellsOnly)
{
    lease.Calculate();
    window.TabPanelLease()->SetValue(1);
    // Set changes the lease alone; a cell keeps its old text until its own section is written.
    lease.Set(LeaseSlot::kRate, 12);
    lease.Set(LeaseSlot::kPayments, 24);
    WLeaseResultsProbe::ListInfoDates(window);
    // 24 monthly payments from 15/01/2024 end two years later.
    EXPECT_EQ(Cell(2, 3), "15/01/2026"); // the end day follows
    EXPECT_EQ(Cell(7, 1), "10.00000 %"); // the rate waits for its section
    WLeaseResultsProbe::ListInfoRates(window);
    EXPECT_EQ(Cell(7, 1), "12.00000 %");
}

TEST_F(WindowInfoList, ThePaymentOptionsGrowAndTrimTheList)
{
    CFStep& up = lease.Options().stepup;
    up.steps = 12;
    // Steps are numbered from 1, so element 0 is left alone.
    for (std::size_t i = 1; i <= 12; ++i) {
        up.substeps[i] = 1;
        up.pct[i] = 50;
    }
    WLeaseResultsProbe::ListInfoPaymentOptions(window);
    // One row per step follows the first 16: 16 + 12 = 28, and with two steps 16 + 2 = 18.
    EXPECT_EQ(window.ListInfo()->RowCount(), 28);
    EXPECT_NE(Cell(27, 1), "");
    up.steps = 2;
    WLeaseResultsProbe::ListInfoPaymentOptions(window);
    EXPECT_EQ(window.ListInfo()->RowCount(), 18);
    EXPECT_EQ(Cell(15, 0), "none");
    // The twelve entries are still in the record, so restoring the count is enough to grow the
    // list again.
    up.steps = 12;
    WLeaseResultsProbe::ListInfoPaymentOptions(window);
    EXPECT_EQ(window.ListInfo()->RowCount(), 28);
}

TEST_F(WindowInfoList, DraggedRowsCarryAllFourCellsInListOrder)
{
    lease.Calculate();
    window.TabPanelLease()->SetValue(1);
    ListBox* list = window.ListInfo();
    // Selected in reverse, yet row 6 comes first in the dragged text.
    SelectRows(*list, {7, 6});
    ListDragItem drag;
    ASSERT_TRUE(list->DragRow(drag, 7));
    // Cells are separated by tabs and each row ends in a line feed; the empty cell after "Rates"
    // leaves two tabs together.
    EXPECT_EQ(drag.text.toStdString(),
              "Rates\t\tPoints\tnone\n"
              "Nominal annual rate:\t10.00000 %\tAPR:\t10.00001 %\n");
    list->clearSelection();
    ListDragItem none;
    // With nothing selected the call still returns true, so only the empty text shows that no row
    // was carried.
    EXPECT_TRUE(list->DragRow(none, 0));
    EXPECT_TRUE(none.text.isEmpty());
}

TEST_F(WindowInfoList, EveryCellHasALightLineAtItsBottom)
{
    window.TabPanelLease()->SetValue(1);
    ListBox* list = window.ListInfo();
    const QImage image = list->viewport()->grab().toImage();
    for (int row : {0, 5, 10}) {
        // visualRect gives viewport coordinates, which is why the viewport is grabbed and not the
        // whole list. QRect's bottom() is the last pixel row inside the cell, and the pixel above
        // it must differ, so the line is one pixel thick.
        const QRect cell = list->visualRect(list->model()->index(row, 1));
        EXPECT_EQ(image.pixelColor(cell.left() + 2, cell.bottom()),
                  QColor::fromRgb(ListBox::kGridLineColour));
        EXPECT_NE(image.pixelColor(cell.left() + 2, cell.bottom() - 1),
                  QColor::fromRgb(ListBox::kGridLineColour));
    }
}

TEST_F(WindowInfoList, TheListFollowsItsFocus)
{
    window.activateWindow();
    // Qt gives keyboard focus only within an active window, so the flags would not change before
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.TabPanelLease()->SetValue(1);
    window.ListInfo()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(window.windowDocument().state.listFocus[1]);
    EXPECT_FALSE(window.windowDocument().state.listFocus[0]);
    window.EditLeaseRate()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(window.windowDocument().state.listFocus[1]);
}
