// The lease date and the first payment date: their handlers, the ranges
// they keep against each other, the first-payment deferment from the arrow
// beside them, and the command that enters today's date.
#include "ui/leasewindow/WLease.h"

#include "core/dates/MDates.h"
#include "core/dates/MDatesDocument.h"
#include "lease/model/DocumentSlots.h"
#include "lease/model/WholeNumber.h"
#include "texts/ResourceStrings.h"
#include "ui/controls/ChoicePresenter.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/PopupArrow.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QAction>
#include <QCursor>
#include <QScopedValueRollback>

#include <array>
#include <optional>

namespace {

using DocumentSlots::kFirstDay;
using DocumentSlots::kLastDay;

// The deferment menu, and the months each of its items defers by.
struct Deferment
{
    const char* item;
    std::int32_t months;
};
constexpr std::array<Deferment, 4> kDeferments = {
    {{"lease date", 0}, {"1 month", 1}, {"2 months", 2}, {"3 months", 3}}};

std::optional<std::int32_t> DefermentMonths(const QString& item)
{
    for (const Deferment& deferment : kDeferments) {
        if (item == QLatin1String(deferment.item))
            return deferment.months;
    }
    return std::nullopt;
}

QString ScreenDate(double daynumber)
{
    return QString::fromStdString(MDates::DateStringFromDaynumber(WholeNumber(daynumber)));
}

bool WithinRange(const EditDateField* field)
{
    return field->IsValidDate && field->MinimumDay <= field->DayNumber &&
        field->DayNumber <= field->MaximumDay;
}

void ShowRangeAsHelpTag(EditDateField* field)
{
    field->setToolTip(QString::fromStdString(ResourceStrings::SetHelpTag(
        "Enter a date from " + MDates::DateStringFromDaynumber(field->MinimumDay) + " to " +
        MDates::DateStringFromDaynumber(field->MaximumDay) + " (year must have 4 digits)")));
}

void CaretToEnd(EditDateField* field)
{
    field->setCursorPosition(static_cast<int>(field->text().size()));
}

} // namespace

// ---- The two date fields ------------------------------------------------------------

void WLease::EditLeaseDate_Open(EditDateField* control)
{
    control->PropertiesDaynumber(true, kFirstDay, kLastDay);
}

void WLease::EditLeaseFirstPmtDate_Open(EditDateField* control)
{
    control->PropertiesDaynumber(true, kFirstDay, kLastDay);
}

void WLease::EditLeaseDate_GotFocus(EditDateField* control)
{
    control->HasFocus = true;
    control->setSelection(0, static_cast<int>(control->text().size()));
}

void WLease::EditLeaseFirstPmtDate_GotFocus(EditDateField* control)
{
    control->HasFocus = true;
    control->setSelection(0, static_cast<int>(control->text().size()));
}

void WLease::EditLeaseDate_MouseEnter(EditDateField* control)
{
    ShowRangeAsHelpTag(control);
}

void WLease::EditLeaseFirstPmtDate_MouseEnter(EditDateField* control)
{
    ShowRangeAsHelpTag(control);
}

void WLease::EditLeaseDate_TextChange(EditDateField* control)
{
    if (document_->doingupdate())
        return;
    DateProperties(QStringLiteral("Lease"));
    PopupFirstDate()->setVisible(control->IsValidDate);
    if (document_->DateInputChanged(LeaseSlot::kLeaseDate, control->IsValidDate,
                                    control->DayNumber))
        InputChanged();
}

void WLease::EditLeaseFirstPmtDate_TextChange(EditDateField* control)
{
    // Also while code fills the fields: the ranges follow, and InputChanged
    // itself does nothing then.
    DateProperties(QStringLiteral("First"));
    if (document_->DateInputChanged(LeaseSlot::kFirstPaymentDate, control->IsValidDate,
                                    control->DayNumber))
        InputChanged();
}

namespace {

// Leaving a date field shows its date in canonical form, or marks a text that
// is no date; an empty field stays as it is.
void LeaveDateField(EditDateField* field, const CFLeaseRecord& lease, std::size_t slot)
{
    if (!field->IsEmpty) {
        if (lease.valid[slot])
            field->setText(ScreenDate(lease.value[slot]));
        else
            field->SignalError();
    }
    CaretToEnd(field);
    field->HasFocus = false;
}

} // namespace

void WLease::EditLeaseDate_LostFocus(EditDateField* control)
{
    LeaveDateField(control, lease(), LeaseSlot::kLeaseDate);
}

void WLease::EditLeaseFirstPmtDate_LostFocus(EditDateField* control)
{
    LeaveDateField(control, lease(), LeaseSlot::kFirstPaymentDate);
}

bool WLease::EditEnterCurrentDate_Action()
{
    const std::array<EditDateField*, 3> fields = {EditLeaseDate(), EditLeaseFirstPmtDate(),
                                                  EditPrintDate()};
    // The field the menus act on, also while the bar holds the focus.
    const EntryField* focused = FocusedEntryField();
    // As the user's own edit, which Edit > Undo takes back.
    for (EditDateField* field : fields) {
        if (field == focused) {
            field->ReplaceText(ScreenDate(MDates::gToday));
            field->setSelection(0, static_cast<int>(field->text().size()));
        }
    }
    return true;
}

// ---- The deferment arrow ------------------------------------------------------------

bool WLease::PopupFirstDate_MouseDown(PopupArrow*, int, int)
{
    return true; // so that the release reaches the arrow
}

void WLease::PopupFirstDate_MouseUp(PopupArrow*, int, int)
{
    DoDefermentClick();
}

bool WLease::PopupFirstDate_ContextualMenuAction(PopupArrow*, QAction* item)
{
    if (item != nullptr)
        ApplyDeferment(item->text());
    return false;
}

void WLease::DoDefermentClick()
{
    QStringList items;
    items << QLatin1String(kDeferments[0].item) << QStringLiteral("-");
    for (std::size_t k = 1; k < kDeferments.size(); ++k)
        items << QLatin1String(kDeferments[k].item);
    // A click shows the menu at the mouse; opened from the keyboard, with
    // the pointer elsewhere, it drops from the arrow instead, where the user
    // is looking.
    const QWidget* arrow = PopupFirstDate();
    const QPoint pointer = QCursor::pos();
    const bool atArrow = arrow->rect().contains(arrow->mapFromGlobal(pointer));
    const std::optional<QString> chosen = Choices::Presenter().ChooseFromMenu(
        items, this, atArrow ? pointer : arrow->mapToGlobal(QPoint(0, arrow->height())));
    if (chosen)
        ApplyDeferment(*chosen);
}

void WLease::ApplyDeferment(const QString& item)
{
    const std::optional<std::int32_t> months = DefermentMonths(item);
    if (!months || !EditLeaseDate()->IsValid)
        return;
    const std::int32_t firstPayment = document_->DeferFirstPayment(*months);
    EditDateField* field = EditLeaseFirstPmtDate();
    field->setText(ScreenDate(firstPayment));
    CaretToEnd(field);
    field->setFocus();
}

// ---- Ranges and contents of the date fields -----------------------------------------

void WLease::DateProperties(const QString& changed)
{
    // Re-validating one field raises its change, whose handler comes back
    // here: that inner call finds the work in hand and leaves it to this one.
    if (datesRevalidating_)
        return;
    const bool leaseChanged = changed == QLatin1String("Lease");
    if (!leaseChanged && changed != QLatin1String("First"))
        return;
    const QScopedValueRollback revalidating(datesRevalidating_, true);

    EditDateField* leaseDate = EditLeaseDate();
    EditDateField* firstDate = EditLeaseFirstPmtDate();
    EditDateField* edited = leaseChanged ? leaseDate : firstDate;
    EditDateField* other = leaseChanged ? firstDate : leaseDate;
    const int caret = edited->cursorPosition();

    // The lease date may not lie after the first payment date, which may not
    // lie before it; a field that holds no date in range bounds nothing.
    const auto boundFirst = [&] {
        firstDate->PropertiesDaynumber(true, leaseDate->IsValid ? leaseDate->DayNumber : kFirstDay,
                                       kLastDay);
    };
    const auto boundLease = [&] {
        leaseDate->PropertiesDaynumber(true, kFirstDay,
                                       firstDate->IsValid ? firstDate->DayNumber : kLastDay);
    };
    if (leaseChanged)
        boundFirst();
    else
        boundLease();
    other->revalidate();
    if (other->IsValid) {
        if (leaseChanged)
            boundLease();
        else
            boundFirst();
    }
    // The edited field's range may have moved: it follows it too.
    if (edited->IsValid != WithinRange(edited))
        edited->revalidate();

    edited->setCursorPosition(caret);
    CaretToEnd(other);
}

void WLease::SetDateContents(std::int32_t field, const QString& text, bool select)
{
    EditDateField* target = field == 0 ? EditLeaseDate()
        : field == 1                   ? EditLeaseFirstPmtDate()
        : field == 2                   ? EditPrintDate()
                                       : nullptr;
    if (target == nullptr)
        return;
    target->setText(text);
    target->update();
    if (select)
        target->setSelection(0, static_cast<int>(target->text().size()));
    else
        CaretToEnd(target);
}

void WLease::ResetInputDate()
{
    // All three dates are written anew from the lease in the new order, so
    // that no field keeps a text that the new order would read as another
    // day.
    const LeaseWindowDocument::UpdateScope filling(*document_);
    // The same days in another order are no edit: the print date's handler
    // marks the document modified whatever fills its field, so the mark is
    // put back as it was.
    const bool modified = document_->IsModified();
    const CFLeaseRecord& record = lease();
    const std::array<std::pair<EditDateField*, std::size_t>, 3> dates = {
        {{EditLeaseDate(), LeaseSlot::kLeaseDate},
         {EditLeaseFirstPmtDate(), LeaseSlot::kFirstPaymentDate},
         {EditPrintDate(), LeaseSlot::kPrintDate}}};
    for (const auto& [field, slot] : dates) {
        if (record.valid[slot])
            field->setText(ScreenDate(record.value[slot]));
        CaretToEnd(field);
    }
    SetDirty(modified);
}
