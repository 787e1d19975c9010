#pragma once
// The information list as the lease window's list shows it: a table model of
// four columns whose cells the window's sections write, each section its own
// cells (InfoListSections), from an information list made of the lease as it
// stands. Section titles are bold.
#include "lease/results/InfoList.h"
#include "lease/results/InfoListSections.h"

#include <QAbstractTableModel>

#include <array>
#include <string>

class InfoTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit InfoTableModel(QObject* parent = nullptr);

    // Copies the section's cells from the information list; the payment
    // options also take its row count.
    void Take(const InfoList& info, InfoListSections::Section section);
    // Grows or shrinks the list at its end; rows that come back are empty.
    void SetRowCount(std::int32_t rows);

    const std::string& Cell(std::int32_t row, std::int32_t column) const;
    // The rows as text: four cells joined by tabs per row.
    std::string DragText(const std::vector<std::int32_t>& selectedRows) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    using Row = std::array<std::string, InfoList::kColumnCount>;
    std::array<Row, InfoList::kMaxRowCount> cells_ {};
    std::int32_t rowCount_ = 0;
};
