// Typing a lease: the handlers of the four number fields, and the road from
// a changed input to a calculation, which runs from the 300-millisecond
// timer once every input is valid.
#include "ui/leasewindow/WLease.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/MMinMax.h"
#include "lease/results/FieldValidity.h"
#include "ui/controls/ControlTimer.h"
#include "ui/controls/EditDateField.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/QWProgress.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/TabPanel.h"
#include "ui/controls/TextArea.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "texts/ResourceStrings.h"

#include <QLabel>

#include <algorithm>

namespace {

// The limits of the number fields as the window opens; the payment options
// raise the minimums of the amount and of the number of payments later.
constexpr double kMaximumRate = 100;
constexpr double kMinimumAmount = 1000;
constexpr double kMaximumPoints = 25;
constexpr double kMaximumPayments = 720;

// The kinds a number field is told it holds.
constexpr std::int32_t kPercentageKind = 0;
constexpr std::int32_t kAmountKind = 1;
constexpr std::int32_t kCountKind = 2;

QString Formatted(double value, std::int32_t decimals)
{
    return QString::fromStdString(MNumberFormatting::FormatDoubleWP(value, decimals));
}

void OpenNumberField(EditNumberField* field, bool wholeNumbers, double minimum, double maximum,
                     std::int32_t kind)
{
    field->Properties(true, wholeNumbers, minimum, maximum, kind);
    field->setBackgroundColor(QColor::fromRgb(EntryField::kEmptyBackground));
}

void SelectWholeText(EntryField* field)
{
    field->HasFocus = true;
    field->setSelection(0, static_cast<int>(field->text().size()));
}

// The limits in force, with the decimals the field's values are kept with.
void ShowLimitsAsHelpTag(EditNumberField* field, std::int32_t decimals)
{
    field->setToolTip(QString::fromStdString(ResourceStrings::SetHelpTag(
        "Enter a value from " + MNumberFormatting::FormatDoubleWP(field->Minimum, decimals) +
        " to " + MNumberFormatting::FormatDoubleWP(field->Maximum, decimals))));
}

// A field left with a text the lease cannot take keeps that text as typed
// and is marked, also a text the field itself leaves white (a zero below the
// minimum, a lone separator), so the user sees which field holds the lease
// back; the mark stays until the text is mended.
void LeaveField(EntryField* field)
{
    if (!field->IsValid && !field->IsEmpty)
        field->SignalError();
    field->setCursorPosition(static_cast<int>(field->text().size()));
    field->HasFocus = false;
}

} // namespace

// ---- Opening the fields ----------------------------------------------------------

void WLease::EditLeaseRate_Open(EditNumberField* control)
{
    OpenNumberField(control, false, 0, kMaximumRate, kPercentageKind);
}

void WLease::EditLeaseAmount_Open(EditNumberField* control)
{
    OpenNumberField(control, false, kMinimumAmount, MMinMax::AppMaximumAmount(), kAmountKind);
}

void WLease::EditLeasePoints_Open(EditNumberField* control)
{
    OpenNumberField(control, false, 0, kMaximumPoints, kPercentageKind);
}

void WLease::EditLeasePmts_Open(EditNumberField* control)
{
    OpenNumberField(control, true, 1, kMaximumPayments, kCountKind);
}

// ---- Focus and help tags -----------------------------------------------------------

void WLease::EditLeaseRate_GotFocus(EditNumberField* control)
{
    SelectWholeText(control);
}

void WLease::EditLeaseAmount_GotFocus(EditNumberField* control)
{
    SelectWholeText(control);
}

void WLease::EditLeasePoints_GotFocus(EditNumberField* control)
{
    SelectWholeText(control);
}

void WLease::EditLeasePmts_GotFocus(EditNumberField* control)
{
    SelectWholeText(control);
}

void WLease::EditLeaseRate_MouseEnter(EditNumberField* control)
{
    ShowLimitsAsHelpTag(control, document_->PercentageDecimals());
}

void WLease::EditLeaseAmount_MouseEnter(EditNumberField* control)
{
    ShowLimitsAsHelpTag(control, document_->AmountDecimals());
}

void WLease::EditLeasePoints_MouseEnter(EditNumberField* control)
{
    ShowLimitsAsHelpTag(control, document_->PercentageDecimals());
}

void WLease::EditLeasePmts_MouseEnter(EditNumberField* control)
{
    ShowLimitsAsHelpTag(control, 0);
}

// ---- Storing what was typed ----------------------------------------------------------

void WLease::EditLeaseRate_TextChange(EditNumberField* control)
{
    // The rate remembers the number as typed, so that while it has more
    // decimals than the lease keeps, every keystroke counts as a change.
    if (document_->NumberInputChanged(LeaseSlot::kRate, control->IsValid, control->Value,
                                      document_->PercentageDecimals(), true))
        InputChanged();
}

void WLease::EditLeaseAmount_TextChange(EditNumberField* control)
{
    if (document_->doingupdate())
        return;
    if (document_->NumberInputChanged(LeaseSlot::kAmount, control->IsValid, control->Value,
                                      document_->AmountDecimals()))
        InputChanged();
}

void WLease::EditLeasePoints_TextChange(EditNumberField* control)
{
    if (document_->NumberInputChanged(LeaseSlot::kPoints, control->IsValid, control->Value,
                                      document_->PercentageDecimals()))
        InputChanged();
}

void WLease::EditLeasePmts_TextChange(EditNumberField* control)
{
    // A count refused while code fills the field or judges it by new limits
    // is the field's verdict alone: the lease keeps its count.
    if (document_->doingupdate() && !control->IsValid)
        return;
    if (document_->NumberInputChanged(LeaseSlot::kPayments, control->IsValid, control->Value,
                                      std::nullopt))
        InputChanged();
}

// ---- Leaving the fields: the value shown as the lease keeps it ----------------------

void WLease::EditLeaseRate_LostFocus(EditNumberField* control)
{
    if (control->IsValid) {
        const LeaseWindowDocument::UpdateScope filling(*document_);
        control->setText(Formatted(lease().value[LeaseSlot::kRate],
                                   std::min(control->Precision, document_->PercentageDecimals())));
    }
    LeaveField(control);
}

void WLease::EditLeaseAmount_LostFocus(EditNumberField* control)
{
    if (control->IsValid) {
        const LeaseWindowDocument::UpdateScope filling(*document_);
        control->setText(Formatted(lease().value[LeaseSlot::kAmount], document_->AmountDecimals()));
    }
    LeaveField(control);
}

void WLease::EditLeasePoints_LostFocus(EditNumberField* control)
{
    if (control->IsValid) {
        const LeaseWindowDocument::UpdateScope filling(*document_);
        control->setText(Formatted(lease().value[LeaseSlot::kPoints],
                                   std::min(control->Precision, document_->PercentageDecimals())));
    } else if (control->IsEmpty && control->isModified()) {
        // Points the user left empty are no points at all; the change is
        // stored and reported like any other. A field the focus only passed
        // through changes nothing: points a document held that no field
        // shows stay as read.
        control->setText(Formatted(0, document_->PercentageDecimals()));
    }
    // Points the lease cannot take are never replaced by no points: they
    // stay as typed and hold the lease back, as a rate out of range does.
    LeaveField(control);
}

void WLease::EditLeasePmts_LostFocus(EditNumberField* control)
{
    if (control->IsValid) {
        const LeaseWindowDocument::UpdateScope filling(*document_);
        control->setText(Formatted(control->Value, 0));
    }
    LeaveField(control);
}

// ---- From a changed input to a calculation ---------------------------------------------

void WLease::InputChanged()
{
    if (document_->doingupdate())
        return;
    ClearAndRecalculate();
    SetDirty(true);
}

void WLease::ClearAndRecalculate()
{
    ClearResults();
    ListInfoRates();
    ListInfoDates();
    ListInfoResidual();
    ListInfoPoints();
    ListInfoAPR();
    if (InputFilled()) {
        // Every further change restarts the period, so the calculation runs
        // once, after the last keystroke.
        ProgressCalculating()->start();
        TimerCalculateInput()->SetMode(ControlTimer::kModeSingle);
    } else {
        ProgressCalculating()->done();
        TimerCalculateInput()->SetMode(ControlTimer::kModeOff);
    }
    // A value typed may have put the lease at fault, or taken it out of one:
    // a fault gives no figure, and the user is told why.
    TellUnknownSettingOfTyping();
    RefreshFieldsAndListBoxes();
}

void WLease::TimerCalculateInput_Action(ControlTimer* control)
{
    CalculateLease();
    control->SetMode(ControlTimer::kModeOff);
}

bool WLease::InputFilled()
{
    // The fields' own judgement, never the lease's flags: a field that new
    // limits made invalid stops the calculation whatever the lease holds.
    return InputFieldValidity().InputFilled();
}

bool WLease::InputDatesFilled()
{
    return InputFieldValidity().InputDatesFilled();
}

void WLease::CalculateLease()
{
    if (!InputFilled())
        return;
    // A request that arrives while a calculation runs (from the steps that
    // show its results) runs after it, never inside it.
    document_->RequestCalculation([this] {
        if (!InputFilled())
            return;
        ProgressCalculating()->start();
        ProgressCalculating()->repaint();
        document_->CalculateLease();
        UpdateListScheduleAndResults();
        RefreshFieldsAndListBoxes();
    });
}

void WLease::EventsChanged()
{
    // The events of the cash flow as they stand are solved and shown again,
    // under the same rule as a calculation: never inside a running one.
    document_->RequestCalculation([this] {
        if (document_->EventsChanged())
            UpdateListScheduleAndResults();
    });
}

void WLease::ClearResults()
{
    document_->model().ClearResults();
    for (std::int32_t k = 0; k <= 3; ++k)
        BevelButtonResult(k)->SetResult(QString());
    for (std::int32_t k = 0; k <= 3; ++k)
        BevelButtonResult(k)->update();
    LabelNegative()->setText(QString());
    ClearListSchedule();
    // A lease that can no longer be calculated keeps no events or payment of
    // an earlier calculation for a companion document to write. One that
    // still can keeps its events until the next calculation replaces them.
    // Nor does it keep the warning it showed: one that comes back once the
    // lease can be calculated again appears anew, and brings its alert.
    if (!InputFilled()) {
        document_->model().ForgetCalculation();
        document_->state.warningAlert.Cleared();
    }
    update();
    RefreshMenuItems(); // nothing left to export
}

void WLease::RefreshFieldsAndListBoxes()
{
    for (QWidget* field : std::initializer_list<QWidget*> {
             EditLeaseRate(), EditLeaseAmount(), EditLeasePoints(), EditLeasePmts(),
             EditLeaseDate(), EditLeaseFirstPmtDate()})
        field->update();
    switch (TabPanelLease()->Value()) {
    case 0:
        ListSchedule()->viewport()->update();
        break;
    case 1:
        ListInfo()->viewport()->update();
        break;
    case 2:
        for (QWidget* control : std::initializer_list<QWidget*> {
                 EditPrintTitle(), EditPrintDate(), EditPrintFor(), EditPrintBy(), EditPrintNote()})
            control->update();
        break;
    default:
        break;
    }
}

void WLease::ProgressCalculating_Open(QWProgress* control)
{
    // The bar lies over the tab panel's area but belongs to the window
    // itself, drawn above the panel.
    if (control->parentWidget() != ContentArea())
        control->setParent(ContentArea());
    control->raise();
}
