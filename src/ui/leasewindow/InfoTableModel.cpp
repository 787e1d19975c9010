/*
 * Keeps its own copy of the information list's cells and tells the views only what changed in it.
 * Take copies one section at a time; SetRowCount moves the visible end within a fixed array of
 * kMaxRowCount rows. The views read back through data, which goes through Cell and so shows
 * nothing past that end.
 */
#include "ui/leasewindow/InfoTableModel.h"

#include "lease/results/ListText.h"

#include <QFont>

#include <algorithm>

namespace {

bool InGrid(std::int32_t row, std::int32_t column)
{
    return row >= 0 && row < InfoList::kMaxRowCount && column >= 0 &&
        column < InfoList::kColumnCount;
}

} // namespace

InfoTableModel::InfoTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void InfoTableModel::Take(const InfoList& info, InfoListSections::Section section)
{
    // Growing to the full height first lets the loop announce changes in every row. The final
    // SetRowCount then cuts back from the top, which also empties the rows past the new count.
    if (section == InfoListSections::Section::kPaymentOptions)
        SetRowCount(InfoList::kMaxRowCount);
    for (const InfoListSections::Cell cell : InfoListSections::CellsOf(section)) {
        if (!InGrid(cell.row, cell.column))
            continue;
        std::string& text =
            cells_[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)];
        // An unchanged cell is left alone, so taking the same lease again sends no dataChanged.
        if (text == info.Cell(cell.row, cell.column))
            continue;
        text = info.Cell(cell.row, cell.column);
        // A cell past the end is stored without a signal, since index() gives no valid index
        // there.
        if (cell.row < rowCount_) {
            const QModelIndex at = index(cell.row, cell.column);
            emit dataChanged(at, at, {Qt::DisplayRole});
        }
    }
    if (section == InfoListSections::Section::kPaymentOptions)
        SetRowCount(info.RowCount());
}

void InfoTableModel::SetRowCount(std::int32_t rows)
{
    rows = std::clamp(rows, 0, InfoList::kMaxRowCount);
    if (rows > rowCount_) {
        // Qt wants the first and last new row, both included, before the count changes: from 5
        // rows to 8 announces 5 to 7. Shrinking from 8 to 5 announces the same rows as removed.
        beginInsertRows(QModelIndex(), rowCount_, rows - 1);
        rowCount_ = rows;
        endInsertRows();
    } else if (rows < rowCount_) {
        beginRemoveRows(QModelIndex(), rows, rowCount_ - 1);
        // A row that comes back later starts empty, as an appended row does.
        for (std::int32_t r = rows; r < rowCount_; ++r)
            cells_[static_cast<std::size_t>(r)] = Row {};
        rowCount_ = rows;
        endRemoveRows();
    }
}

const std::string& InfoTableModel::Cell(std::int32_t row, std::int32_t column) const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::string kEmpty;
    if (!InGrid(row, column) || row >= rowCount_)
        return kEmpty;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

std::string InfoTableModel::DragText(const std::vector<std::int32_t>& selectedRows) const
{
    return ListText::RowsAsText(selectedRows, rowCount_, {0, 1, 2, 3},
                                [this](std::int32_t r, std::int32_t c) { return Cell(r, c); });
}

int InfoTableModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : rowCount_;
}

int InfoTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : InfoList::kColumnCount;
}

QVariant InfoTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(Cell(index.row(), index.column()));
    case Qt::FontRole:
        if (InfoList::IsBold(index.row(), index.column())) {
            // Only the weight: the rest comes from the list's own font.
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    default:
        return {};
    }
}

QVariant InfoTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return QString::fromStdString(InfoList::Header(section));
}

Qt::ItemFlags InfoTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}
