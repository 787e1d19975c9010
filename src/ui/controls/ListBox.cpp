#include "ui/controls/ListBox.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

// Gives every row the list's default height and lets the owner paint a
// cell's background before the text.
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
    }

private:
    ListBox* list_;
};

QPoint WholePixels(const QPointF& at)
{
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

} // namespace

ListBox::ListBox(QWidget* parent) : QTreeWidget(parent)
{
    setItemDelegate(new ListBoxDelegate(this)); // owned by the list
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setSectionsMovable(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setSectionsClickable(false);
    header()->viewport()->installEventFilter(this);
    SetColumnCount(1);
}

void ListBox::SetColumnCount(int columns)
{
    setColumnCount(columns);
    // Empty headings, rather than the column numbers the tree shows by default.
    setHeaderLabels(QStringList(columns, QString()));
}

void ListBox::SetDefaultRowHeight(int pixels)
{
    defaultRowHeight_ = pixels;
    scheduleDelayedItemsLayout();
}

bool ListBox::PressTaken(const QWidget* from, QPoint at)
{
    if (!MouseDown)
        return false;
    const QPoint inList = from->mapTo(this, at);
    return MouseDown(inList.x(), inList.y());
}

bool ListBox::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (PressTaken(viewport(), WholePixels(press->position())))
            return true;
    }
    return QTreeWidget::viewportEvent(event);
}

bool ListBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == header()->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (PressTaken(header()->viewport(), WholePixels(press->position())))
            return true;
    }
    return QTreeWidget::eventFilter(watched, event);
}

void ListBox::startDrag(Qt::DropActions supportedActions)
{
    ListDragItem item;
    const int row = currentIndex().isValid() ? currentIndex().row() : -1;
    if (!DragRow || !DragRow(item, row))
        return;
    auto* drag = new QDrag(this); // owned by the list until the drag ends
    auto* data = new QMimeData;   // owned by the drag
    if (!item.text.isEmpty())
        data->setText(item.text);
    drag->setMimeData(data);
    if (item.arrowCursor)
        drag->setDragCursor(QPixmap(), Qt::CopyAction);
    drag->exec(supportedActions & Qt::CopyAction ? Qt::CopyAction : supportedActions);
}
