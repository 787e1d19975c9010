#include "ui/controls/CFPopupPeriods.h"

#include "texts/CodedLists.h"
#include "ui/controls/NumberTypeSelect.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QSignalBlocker>

CFPopupPeriods::CFPopupPeriods(QWidget* parent)
    : QComboBox(parent), numberSelect_(new NumberTypeSelect(*this))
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
    separators_.clear();
    separators_.reserve(list->rows.size());
    for (const auto& row : list->rows) {
        if (row.separator)
            insertSeparator(count());
        else
            addItem(QString::fromStdString(row.label));
        values_.push_back(row.code);
        separators_.push_back(row.separator);
    }
    // A list without a default row of its own starts at its first row rather
    // than at a row the previous list named, which may not exist here.
    defaultIndex_ = list->defaultRow.value_or(0);
    setCurrentIndex(-1);
}

void CFPopupPeriods::setValueSet(std::int32_t code)
{
    standsInFor_.reset();
    valueSet_ = code;
}

void CFPopupPeriods::SetDefaultIndex()
{
    standsInFor_.reset();
    SelectRow(defaultIndex_);
}

void CFPopupPeriods::SetValue(std::int32_t code)
{
    SelectCode(code, true);
}

void CFPopupPeriods::ShowCode(std::int32_t code)
{
    if (RowOf(code, true) < 0) {
        if (const auto name = CodedLists::OwnNameOfUnlistedCode(type_, code)) {
            const QSignalBlocker blocker(this);
            addItem(QString::fromStdString(*name));
            values_.push_back(code);
            separators_.push_back(false);
        }
    }
    SetValue(code);
}

void CFPopupPeriods::SetIndex(std::int32_t code)
{
    SelectCode(code, false);
}

void CFPopupPeriods::ShowDefaultRowFor(std::int32_t code)
{
    // Known before the row changes, so that the owner's change handling
    // already finds the code to store.
    standsInFor_ = code;
    SelectRow(defaultIndex_);
}

int CFPopupPeriods::RowOf(std::int32_t code, bool last) const
{
    // A separator's code (-1 in most lists) is no choice: a stored -1 is a
    // code no row carries.
    int found = -1;
    for (std::size_t k = 0; k < values_.size(); ++k) {
        if (values_[k] != code || (k < separators_.size() && separators_[k]))
            continue;
        found = static_cast<int>(k);
        if (!last)
            break;
    }
    return found;
}

void CFPopupPeriods::SelectCode(std::int32_t code, bool last)
{
    const int row = RowOf(code, last);
    if (row < 0) {
        ShowDefaultRowFor(code);
        return;
    }
    standsInFor_.reset();
    SelectRow(row);
}

void CFPopupPeriods::SelectRow(int row)
{
    // A menu left without rows by a number that is no list type has no row
    // to select; nothing changes then.
    if (row < 0 || row >= count() || static_cast<std::size_t>(row) >= values_.size())
        return;
    // An owner may select by code from within its handling of a change.
    const bool outer = selectingByCode_;
    selectingByCode_ = true;
    if (row != currentIndex()) {
        setCurrentIndex(row); // the change handling stores the code and raises Change
    } else if (valueSet_ != values_[row]) {
        // The row is shown already, but ValueSet may hold a code an owner
        // wrote itself: selecting the row makes its own code the one held.
        valueSet_ = values_[row];
        emit Change(this);
    }
    selectingByCode_ = outer;
}

void CFPopupPeriods::showPopup()
{
    rowAtMenu_ = currentIndex();
    if (!watchesMenu_) {
        // The menu's list takes the keys while the menu is open, and the
        // row chosen with Return reaches the pop-up from there.
        view()->installEventFilter(this);
        watchesMenu_ = true;
    }
    QComboBox::showPopup();
}

void CFPopupPeriods::keyPressEvent(QKeyEvent* event)
{
    if (returnOpensMenu_ && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        event->accept();
        showPopup();
        return;
    }
    changedByKey_ = true;
    if (!numberSelect_->ClosedKey(*event))
        QComboBox::keyPressEvent(event);
    changedByKey_ = false;
}

bool CFPopupPeriods::eventFilter(QObject* watched, QEvent* event)
{
    // The menu handles the key after this filter has seen it (its own
    // filter was installed first), within the same event: the key counts
    // until the event loop takes up the next event.
    if (watched == view() && event->type() == QEvent::KeyPress &&
        numberSelect_->MenuKey(static_cast<const QKeyEvent&>(*event)))
        return true;
    if (watched == view() && event->type() == QEvent::KeyPress && !changedByKey_) {
        changedByKey_ = true;
        QMetaObject::invokeMethod(this, [this] { changedByKey_ = false; }, Qt::QueuedConnection);
    }
    return QComboBox::eventFilter(watched, event);
}

void CFPopupPeriods::OnCurrentIndexChanged(int row)
{
    // A row changed since the menu opened: the choice that follows is no
    // choice of the row that was shown.
    rowAtMenu_ = -1;
    // A row changed by anything but a selection by code is the user's.
    if (!selectingByCode_)
        standsInFor_.reset();
    if (row >= 0 && static_cast<std::size_t>(row) < values_.size())
        valueSet_ = values_[row];
    emit Change(this);
}

void CFPopupPeriods::OnActivated(int row)
{
    // The user chose from the menu the row already shown: no row changed, yet
    // it is a choice like any other, also of the row's own code where the
    // pop-up held a code an owner wrote itself or the row stood in for one.
    const bool chosenAgain = row == rowAtMenu_ || standsInFor_.has_value();
    rowAtMenu_ = -1;
    standsInFor_.reset();
    if (row < 0 || static_cast<std::size_t>(row) >= values_.size())
        return;
    if (chosenAgain || valueSet_ != values_[row]) {
        valueSet_ = values_[row];
        emit Change(this);
    }
}
