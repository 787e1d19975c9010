/*
 * Turns a tree view into a flat table that asks its owner's handlers before it acts on a press,
 * paints a cell or starts a drag. Presses on the rows arrive through viewportEvent and those on
 * the heading through eventFilter; both end in PressTaken, which puts them into the list's own
 * coordinates. The column widths are kept as text and laid out again by ApplyColumnWidths whenever
 * the text, the model's columns or the viewport's size changes. The delegate reads row height and
 * grid lines back from the list as it measures and draws.
 */
#include "ui/controls/ListBox.h"

#include "ui/controls/ColumnWidths.h"

#include <QDrag>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

// Gives every row the list's default height, lets the owner paint a cell's
// background before the text, and draws the lines between the columns.
class ListBoxDelegate : public QStyledItemDelegate
{
public:
    explicit ListBoxDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(list_->DefaultRowHeight());
        return size;
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The handler draws in cell coordinates, and save and restore keep its painter changes
        // away from what is drawn next. When it answers true, both the text and the grid line
        // below are left out.
        if (list_->CellBackgroundPaint) {
            painter->save();
            painter->setClipRect(option.rect);
            painter->translate(option.rect.topLeft());
            const bool drawn = list_->CellBackgroundPaint(*painter, index.row(), index.column());
            painter->restore();
            if (drawn)
                return;
        }
        QStyledItemDelegate::paint(painter, option, index);
        if (list_->VerticalGridLines()) {
            painter->save();
            // fromRgb ignores the alpha bits, which are zero in kGridLineColour, and gives an
            // opaque colour.
            painter->setPen(QColor::fromRgb(ListBox::kGridLineColour));
            painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
            painter->restore();
        }
    }

private:
    ListBox* list_;
};

QPoint WholePixels(const QPointF& at)
{
    // Rounding down keeps a point in the pixel that holds it: 10.6 gives 10, and -0.5 gives -1,
    // where a plain cast would give 0 and move the point inside.
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

} // namespace

ListBox::ListBox(QWidget* parent) : QTreeView(parent), empty_(new QStandardItemModel(this))
{
    setItemDelegate(new ListBoxDelegate(this)); // owned by the list
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // The view measures one row and uses its height for all of them, which holds because the
    // delegate gives each row the same height.
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    // The heading is a widget of its own, so presses on it do not come through the list's
    // viewportEvent; the filter catches them.
    header()->viewport()->installEventFilter(this);
    setModel(empty_);
    SetColumnCount(1);
}

void ListBox::setModel(QAbstractItemModel* model)
{
    // A model whose columns change gets its widths again.
    const auto follow = [this](QAbstractItemModel* m, bool on) {
        if (!m)
            return;
        if (on) {
            connect(m, &QAbstractItemModel::modelReset, this, &ListBox::ApplyColumnWidths,
                    Qt::UniqueConnection);
            connect(m, &QAbstractItemModel::columnsInserted, this, &ListBox::ApplyColumnWidths,
                    Qt::UniqueConnection);
            connect(m, &QAbstractItemModel::columnsRemoved, this, &ListBox::ApplyColumnWidths,
                    Qt::UniqueConnection);
        } else {
            disconnect(m, &QAbstractItemModel::modelReset, this, &ListBox::ApplyColumnWidths);
            disconnect(m, &QAbstractItemModel::columnsInserted, this, &ListBox::ApplyColumnWidths);
            disconnect(m, &QAbstractItemModel::columnsRemoved, this, &ListBox::ApplyColumnWidths);
        }
    };
    // The old model is disconnected before the switch, or its later changes would still lay out
    // the columns of a list that no longer shows it.
    follow(this->model(), false);
    // Null brings back the empty model, so columnCount and RowCount, which use model() unchecked,
    // still have one to ask.
    QTreeView::setModel(model ? model : empty_);
    follow(this->model(), true);
    ApplyColumnWidths();
}

void ListBox::SetColumnCount(int columns)
{
    empty_->clear();
    empty_->setColumnCount(columns);
    // Empty headings, rather than the column numbers a model shows by default.
    empty_->setHorizontalHeaderLabels(QStringList(columns, QString()));
    // While an owner's model is shown, empty_ is not followed; setModel puts it back on screen and
    // connects it again.
    if (model() != empty_)
        setModel(empty_);
    ApplyColumnWidths();
}

int ListBox::columnCount() const
{
    return model()->columnCount();
}

int ListBox::RowCount() const
{
    return model()->rowCount();
}

void ListBox::SetColumnWidths(const QString& widths)
{
    widths_ = widths;
    ApplyColumnWidths();
}

void ListBox::SetVerticalGridLines(bool on)
{
    verticalGridLines_ = on;
    viewport()->update();
}

void ListBox::SetDefaultRowHeight(int pixels)
{
    defaultRowHeight_ = pixels;
    // The delegate is asked for heights only during layout, so a new height needs a fresh one; a
    // repaint alone would keep the old rows.
    scheduleDelayedItemsLayout();
}

std::vector<int> ListBox::SelectedRows() const
{
    std::vector<int> rows;
    const QItemSelectionModel* selection = selectionModel();
    for (int row = 0; selection && row < RowCount(); ++row)
        if (selection->isRowSelected(row, rootIndex()))
            rows.push_back(row);
    return rows;
}

void ListBox::ScrollToFirstVisible(int row)
{
    // A row the model has no index for, such as -1, sends the list to its top.
    const QModelIndex index = model()->index(row, 0, rootIndex());
    if (index.isValid())
        scrollTo(index, QAbstractItemView::PositionAtTop);
    else
        scrollToTop();
}

QSize ListBox::CellSize(const QPainter& g)
{
    // The size is read from the clip the delegate set, so a handler that narrows the clip has to
    // ask for the size first.
    return g.clipBoundingRect().toAlignedRect().size();
}

void ListBox::DrawCellBottomLine(QPainter& g, QColor colour)
{
    const QSize cell = CellSize(g);
    g.save();
    g.setPen(colour);
    // A cell 16 high has its last pixel row at y = 15, hence the height less one.
    g.drawLine(0, cell.height() - 1, cell.width(), cell.height() - 1);
    g.restore();
}

void ListBox::ApplyColumnWidths()
{
    const int columns = columnCount();
    if (widths_.isEmpty() || columns == 0)
        return;
    // The loop below reads one width per column, so the layout has to return at least `columns`
    // entries. With "50,1*,0" and a viewport 200 wide, the columns get 50, 150 and 0, and the
    // third is hidden.
    const std::vector<int> widths =
        ColumnWidths::Layout(widths_.toStdString(), columns, viewport()->width());
    for (int c = 0; c < columns; ++c) {
        const int width = widths[static_cast<std::size_t>(c)];
        // Called for shown columns too, so that one hidden by an earlier text comes back when its
        // width is no longer 0.
        setColumnHidden(c, width == 0);
        if (width > 0)
            setColumnWidth(c, width);
    }
}

bool ListBox::PressTaken(const QWidget* from, QPoint at)
{
    if (!MouseDown)
        return false;
    // In a frameless list with a heading 20 high, a press at (5, 3) on the rows reaches the
    // handler as (5, 23), while one at (5, 3) on the heading stays (5, 3).
    const QPoint inList = from->mapTo(this, at);
    return MouseDown(inList.x(), inList.y());
}

bool ListBox::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // A press the owner takes stops here, before the base class can select a row or begin a
        // drag with it.
        if (PressTaken(viewport(), WholePixels(press->position())))
            return true;
    }
    const bool handled = QTreeView::viewportEvent(event);
    // The width the shared columns divide changes with the list's own width
    // and with the vertical scroll bar coming and going.
    if (event->type() == QEvent::Resize)
        ApplyColumnWidths();
    return handled;
}

bool ListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (PressTaken(header()->viewport(), WholePixels(press->position())))
            return true;
    }
    return QTreeView::eventFilter(watched, event);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    if (event == QKeySequence::Copy) {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    // Given none, the list would take its first row, which may lie far above
    // what it shows (a list scrolled to its end): the focus would show
    // nowhere and Down would jump back to the top. A click makes the row it
    // falls on the current one itself.
    if (event->reason() != Qt::MouseFocusReason)
        KeepCurrentRowInView();
    // The base class picks a row only when there is no valid current index, so
    // KeepCurrentRowInView has to run before it.
    QTreeView::focusInEvent(event);
}

bool ListBox::RowInView(const QModelIndex& index) const
{
    // The rectangle is empty for an invalid index or a hidden column, and the answer is then
    // false. In a viewport 100 high, a row from 80 to 95 is in view and one from 96 to 111 is not.
    const QRect row = visualRect(index);
    return row.isValid() && row.top() >= 0 && row.bottom() < viewport()->height();
}

void ListBox::KeepCurrentRowInView()
{
    QItemSelectionModel* selection = selectionModel();
    // The cell at the left edge: its column is one that shows.
    QModelIndex first = indexAt(QPoint(0, 0));
    if (!selection || !first.isValid())
        return;
    const QModelIndex current = currentIndex();
    // The current cell may lie in a hidden column, which has no rectangle, so the row is judged by
    // its cell in a column that shows.
    if (current.isValid() && RowInView(current.siblingAtColumn(first.column())))
        return;
    // A row cut by the top edge gives way to the one below it.
    if (const QModelIndex below = indexBelow(first); !RowInView(first) && RowInView(below))
        first = below;
    // NoUpdate moves only the current row; the selected rows stay, and SelectionChanged is not
    // emitted.
    selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    emit SelectionChanged();
}

void ListBox::startDrag(Qt::DropActions supportedActions)
{
    ListDragItem item;
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    // Without a handler no drag begins at all. The row passed is the current one, or -1 when there
    // is none.
    if (!DragRow || !DragRow(item, row))
        return;
    auto* drag = new QDrag(this); // owned by the list until the drag ends
    auto* data = new QMimeData;   // owned by the drag
    if (!item.text.isEmpty())
        data->setText(item.text);
    drag->setMimeData(data);
    if (item.arrowCursor)
        drag->setDragCursor(QPixmap(), Qt::CopyAction);
    // When copying is supported it is the only action offered, so a drop target cannot ask for a
    // move. The base class's startDrag, which removes the dragged rows after a move, is not
    // called.
    drag->exec(supportedActions & Qt::CopyAction ? Qt::CopyAction : supportedActions);
}
