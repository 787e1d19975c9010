// The "Info && Print" page: its check boxes, its three text fields, the note
// with its characters-left counter, and the print date. Every edit goes into
// the lease's print items (and the print date into its slot) and marks the
// document modified; nothing here starts a calculation.
#include "ui/leasewindow/WLease.h"

#include "core/dates/MDatesDocument.h"
#include "lease/model/DocumentSlots.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/TextArea.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using DocumentSlots::kFirstDay;
using DocumentSlots::kLastDay;

} // namespace

// ---- The check boxes ------------------------------------------------------------------------
// Stored whatever the box held before, also while code fills the page: the
// code that fills it clears the modified state afterwards.

#define WLEASE_PRINT_CHECK(Box, Item)                                                              \
    void WLease::Box##_Action(QCheckBox* control)                                                  \
    {                                                                                              \
        lease().printit[LeasePrintItem::Item] = control->isChecked();                              \
        SetDirty(true);                                                                            \
    }
WLEASE_PRINT_CHECK(CheckPrintTitle, kTitle)
WLEASE_PRINT_CHECK(CheckPrintPreparedBy, kPreparedBy)
WLEASE_PRINT_CHECK(CheckPrintPreparedFor, kPreparedFor)
WLEASE_PRINT_CHECK(CheckPrintRate, kRate)
WLEASE_PRINT_CHECK(CheckPrintNote, kNote)
WLEASE_PRINT_CHECK(CheckPrintDate, kDate)
WLEASE_PRINT_CHECK(CheckPrintAmortization, kAmortization)
WLEASE_PRINT_CHECK(CheckPrintDetails, kDetails)
#undef WLEASE_PRINT_CHECK

// ---- The title and the names ------------------------------------------------------------------

#define WLEASE_PRINT_TEXT(Field, Item)                                                             \
    void WLease::Field##_TextChange(EditTextField* control)                                        \
    {                                                                                              \
        lease().printingstring[LeasePrintItem::Item] = control->text().toStdString();              \
        SetDirty(true);                                                                            \
    }                                                                                              \
    void WLease::Field##_GotFocus(EditTextField* control)                                          \
    {                                                                                              \
        control->HasFocus = true;                                                                  \
    }                                                                                              \
    void WLease::Field##_LostFocus(EditTextField* control)                                         \
    {                                                                                              \
        control->HasFocus = false;                                                                 \
    }
WLEASE_PRINT_TEXT(EditPrintTitle, kTitle)
WLEASE_PRINT_TEXT(EditPrintBy, kPreparedBy)
WLEASE_PRINT_TEXT(EditPrintFor, kPreparedFor)
#undef WLEASE_PRINT_TEXT

// ---- The note -----------------------------------------------------------------------------------

void WLease::ShowNoteCharsLeft()
{
    // Characters as the note counts them against its limit (as the user
    // sees them), never bytes or code units.
    const TextArea* note = EditPrintNote();
    const qsizetype left = note->LimitText() - note->Length();
    LabelNoteCharsLeft()->setText(QStringLiteral("(%1 chars left)").arg(left));
}

void WLease::EditPrintNote_Open(TextArea*)
{
    ShowNoteCharsLeft();
}

void WLease::EditPrintNote_TextChange(TextArea* control)
{
    lease().printingstring[LeasePrintItem::kNote] = control->Text().toStdString();
    SetDirty(true);
    ShowNoteCharsLeft();
}

void WLease::EditPrintNote_GotFocus(TextArea*)
{
    document_->state.EditPrintNoteHasFocus = true;
}

void WLease::EditPrintNote_LostFocus(TextArea*)
{
    document_->state.EditPrintNoteHasFocus = false;
}

// ---- The print date
// -------------------------------------------------------------------------------

void WLease::EditPrintDate_Open(EditDateField* control)
{
    control->PropertiesDaynumber(true, kFirstDay, kLastDay);
}

void WLease::EditPrintDate_GotFocus(EditDateField* control)
{
    // Unlike the lease's dates, the text is not selected.
    control->HasFocus = true;
}

void WLease::EditPrintDate_TextChange(EditDateField* control)
{
    // A real date is kept even outside the field's range; the day stays
    // what it was while the text is no date. What the user types replaces a
    // print date read that the field could not show.
    CFLeaseRecord& record = lease();
    record.unreadable[LeaseSlot::kPrintDate] = false;
    record.valid[LeaseSlot::kPrintDate] = control->IsValidDate;
    if (control->IsValidDate)
        record.value[LeaseSlot::kPrintDate] = control->DayNumber;
    SetDirty(true);
}

void WLease::EditPrintDate_LostFocus(EditDateField* control)
{
    control->HasFocus = false;
    if (control->IsValid)
        control->setText(
            QString::fromStdString(MDates::DateStringFromDaynumber(control->DayNumber)));
    control->setCursorPosition(static_cast<int>(control->text().size()));
}
