#include "ui/controls/CFPopupPeriods.h"

#include <QScopedValueRollback>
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
    values_.clear();
    list_ = CodedLists::Find(type);
    if (list_ == nullptr)
        return;

    values_.reserve(list_->rows.size());
    for (const auto& row : list_->rows) {
        if (row.separator)
            insertSeparator(count());
        else
            addItem(QString::fromStdString(row.label));
        values_.push_back(row.code);
    }
    // A list without a default row of its own starts at its first row rather
    // than at whatever row the previous list named.
    defaultIndex_ = list_->defaultRow.value_or(0);
    setCurrentIndex(-1);
}

void CFPopupPeriods::SetDefaultIndex()
{
    SelectRow(defaultIndex_);
}

void CFPopupPeriods::SetValue(std::int32_t code)
{
    int found = -1;
    for (std::size_t k = 0; k < values_.size(); ++k) {
        if (values_[k] == code && IsSelectable(static_cast<int>(k)))
            found = static_cast<int>(k);
    }
    if (found >= 0)
        SelectRow(found);
    else
        SelectDefaultKeeping(code);
}

void CFPopupPeriods::SetIndex(std::int32_t code)
{
    for (std::size_t k = 0; k < values_.size(); ++k) {
        if (values_[k] == code && IsSelectable(static_cast<int>(k))) {
            SelectRow(static_cast<int>(k));
            return;
        }
    }
    SelectDefaultKeeping(code);
}

bool CFPopupPeriods::IsSelectable(int row) const
{
    return list_ != nullptr && row >= 0 && row < count() &&
        static_cast<std::size_t>(row) < list_->rows.size() && !list_->rows[row].separator;
}

void CFPopupPeriods::SelectRow(int row)
{
    if (!IsSelectable(row))
        return;
    if (row != currentIndex()) {
        setCurrentIndex(row); // the change handling stores the code and raises Change
        return;
    }
    // The row is shown already, but ValueSet may still hold a stored code
    // the list lacks: choosing the row by code replaces it.
    if (valueSet_ != values_[row]) {
        valueSet_ = values_[row];
        emit Change(this);
    }
}

void CFPopupPeriods::SelectDefaultKeeping(std::int32_t code)
{
    const bool valueChanged = valueSet_ != code;
    valueSet_ = code;
    if (IsSelectable(defaultIndex_) && defaultIndex_ != currentIndex()) {
        const QScopedValueRollback keep(keepValueSet_, true);
        setCurrentIndex(defaultIndex_);
    } else if (valueChanged) {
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
    if (!keepValueSet_ && row >= 0 && static_cast<std::size_t>(row) < values_.size())
        valueSet_ = values_[row];
    emit Change(this);
}

void CFPopupPeriods::OnActivated(int row)
{
    // The user chose from the menu the row already shown: no row changed, yet
    // it is a choice like any other, also of the row's own code where the
    // pop-up held a stored code the list lacks.
    const bool chosenAgain = row == rowAtMenu_;
    rowAtMenu_ = -1;
    if (row < 0 || static_cast<std::size_t>(row) >= values_.size())
        return;
    if (chosenAgain || valueSet_ != values_[row]) {
        valueSet_ = values_[row];
        emit Change(this);
    }
}
