#pragma once
// The amortization schedule as the lease window's list shows it: a table
// model over the rows of the schedule of the last calculation. The list asks
// only for the cells it shows, and the schedule formats a row's texts the
// first time one of them is asked for, so a schedule of 720 payments costs
// no more to show than the screenful of rows in view.
#include "lease/results/LeaseSchedule.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <memory>

class ScheduleTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit ScheduleTableModel(QObject* parent = nullptr);
    ~ScheduleTableModel() override;

    // Shows the schedule, which reads the lease model it was made from: the
    // owner drops it (Clear) before that model calculates again.
    void Show(std::unique_ptr<LeaseSchedule> schedule);
    // No rows; the headings stay as they were.
    void Clear();
    // The schedule shown; none after Clear.
    const LeaseSchedule* Schedule() const { return schedule_.get(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::unique_ptr<LeaseSchedule> schedule_;
    std::array<QString, LeaseSchedule::kColumnCount> headings_;
};
