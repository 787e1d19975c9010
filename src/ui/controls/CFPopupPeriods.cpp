#include "ui/controls/CFPopupPeriods.h"

#include "texts/CodedLists.h"

#include <QSignalBlocker>

CFPopupPeriods::CFPopupPeriods(QWidget* parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &CFPopupPeriods::OnCurrentIndexChanged);
    connect(this, &QComboBox::activated, this, &CFPopupPeriods::OnActivated);
}

void CFPopupPeriods::Setup(std::int32_t type)
{
    type_ = type;
    // The combo box selects its first row by itself as rows arrive and
    // reports the clearing as a change; neither is a choice, so the owner
    // hears of none of it and ValueSet keeps its code.
    const QSignalBlocker blocker(this);
    clear();
    const CodedLists::List* list = CodedLists::Find(type);
    if (list == nullptr)
        return;

    values_.clear();
    values_.reserve(list->rows.size());
    for (const auto& row : list->rows) {
        if (row.separator)
            insertSeparator(count());
        else
            addItem(QString::fromStdString(row.label));
        values_.push_back(row.code);
    }
    // A list without a default row of its own starts at its first row rather
    // than at a row the previous list named, which may not exist here.
    defaultIndex_ = list->defaultRow.value_or(0);
    setCurrentIndex(-1);
}

void CFPopupPeriods::SetDefaultIndex()
{
    SelectRow(defaultIndex_);
}

void CFPopupPeriods::SetValue(std::int32_t code)
{
    // Every code is looked at: the last row carrying it wins.
    int found = -1;
    for (std::size_t k = 0; k < values_.size(); ++k) {
        if (values_[k] == code)
            found = static_cast<int>(k);
    }
    if (found >= 0)
        SelectRow(found);
    else
        SetDefaultIndex();
}

void CFPopupPeriods::SetIndex(std::int32_t code)
{
    for (std::size_t k = 0; k < values_.size(); ++k) {
        if (values_[k] == code) {
            SelectRow(static_cast<int>(k));
            return;
        }
    }
    SetDefaultIndex();
}

void CFPopupPeriods::SelectRow(int row)
{
    // A menu left without rows by a number that is no list type has no row
    // to select; nothing changes then.
    if (row < 0 || row >= count() || static_cast<std::size_t>(row) >= values_.size())
        return;
    if (row != currentIndex()) {
        setCurrentIndex(row); // the change handling stores the code and raises Change
        return;
    }
    // The row is shown already, but ValueSet may hold a code an owner wrote
    // itself: selecting the row makes its own code the one held.
    if (valueSet_ != values_[row]) {
        valueSet_ = values_[row];
        emit Change(this);
    }
}

void CFPopupPeriods::showPopup()
{
    rowAtMenu_ = currentIndex();
    QComboBox::showPopup();
}

void CFPopupPeriods::OnCurrentIndexChanged(int row)
{
    // A row changed since the menu opened: the choice that follows is no
    // choice of the row that was shown.
    rowAtMenu_ = -1;
    if (row >= 0 && static_cast<std::size_t>(row) < values_.size())
        valueSet_ = values_[row];
    emit Change(this);
}

void CFPopupPeriods::OnActivated(int row)
{
    // The user chose from the menu the row already shown: no row changed, yet
    // it is a choice like any other, also of the row's own code where the
    // pop-up held a code an owner wrote itself.
    const bool chosenAgain = row == rowAtMenu_;
    rowAtMenu_ = -1;
    if (row < 0 || static_cast<std::size_t>(row) >= values_.size())
        return;
    if (chosenAgain || valueSet_ != values_[row]) {
        valueSet_ = values_[row];
        emit Change(this);
    }
}
