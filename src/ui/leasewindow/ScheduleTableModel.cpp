/*
 * Answers a Qt view's questions about rows, headings and alignment from the one LeaseSchedule the
 * model owns. Show and Clear change that schedule inside a model reset, so that views drop their
 * indexes into the old rows. Cell texts are fetched on demand, while headings are copied in Show,
 * so headerData needs no schedule.
 */
#include "ui/leasewindow/ScheduleTableModel.h"

ScheduleTableModel::ScheduleTableModel(QObject* parent) : QAbstractTableModel(parent) {}

ScheduleTableModel::~ScheduleTableModel() = default;

void ScheduleTableModel::Show(std::unique_ptr<LeaseSchedule> schedule)
{
    beginResetModel();
    schedule_ = std::move(schedule);
    // A null schedule is accepted: it leaves no rows and keeps the earlier headings.
    if (schedule_) {
        for (int c = 0; c < LeaseSchedule::kColumnCount; ++c)
            headings_[static_cast<std::size_t>(c)] = QString::fromStdString(schedule_->Header(c));
    }
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, LeaseSchedule::kColumnCount - 1);
}

void ScheduleTableModel::Clear()
{
    if (!schedule_)
        return;
    beginResetModel();
    schedule_.reset();
    endResetModel();
}

int ScheduleTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and a table's cells have no children; only the root has rows.
    return parent.isValid() || !schedule_ ? 0 : schedule_->RowCount();
}

int ScheduleTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : LeaseSchedule::kColumnCount;
}

QVariant ScheduleTableModel::data(const QModelIndex& index, int role) const
{
    if (!schedule_ || !index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(schedule_->Cell(index.row(), index.column()));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(
            Qt::AlignVCenter |
            (LeaseSchedule::IsRightAligned(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
    default:
        return {};
    }
}

QVariant ScheduleTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Both bounds are checked because section indexes headings_ directly.
    if (orientation != Qt::Horizontal || section < 0 || section >= LeaseSchedule::kColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return headings_[static_cast<std::size_t>(section)];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::AlignVCenter |
            (LeaseSchedule::IsRightAligned(section) ? Qt::AlignRight : Qt::AlignLeft));
    return {};
}

Qt::ItemFlags ScheduleTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without the editable flag the cells stay read-only, though rows can be selected and dragged.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}
