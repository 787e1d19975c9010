// The step rows of the step-payments sheet: which rows and controls show,
// the sheet's height, the focus, each row's value with its limits, the
// three choices, the summary line and the row commands of the Edit menu.
#include "ui/sheets/WSteps.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/OptionLists.h"
#include "lease/model/RecordIndex.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/PagePanel.h"
#include "ui/sheets/SheetNumbers.h"
#include "ui/sheets/SheetOwner.h"
#include "ui/sheets/StepSchedule.h"
#include "ui/shell/MenuBarFocus.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

constexpr double kMaxPercentage = 200;

} // namespace

std::int32_t WSteps::ShownSteps() const
{
    return std::max(PopupStepup()->currentIndex(), 0);
}

bool WSteps::FieldShown(std::int32_t row) const
{
    return row >= 1 && row <= kRows && !EditStepup(row)->isHidden();
}

std::int32_t WSteps::FocusedRow() const
{
    // While the menu bar holds the focus (the menus opened from the
    // keyboard), the row the focus came from, which the Edit items act on.
    const QWidget* focused = MenuBarFocus::FocusedControl(*this);
    for (std::int32_t row = 1; row <= kRows; ++row) {
        if (focused == EditStepup(row))
            return FieldShown(row) ? row : 0;
    }
    return 0;
}

double WSteps::FixedSoFar(std::int32_t row) const
{
    return StepSchedule::FixedSoFar(schedule, row);
}

double WSteps::Cap(std::int32_t row) const
{
    return StepSchedule::Cap(schedule, row, maxamounts, AmountDecimals());
}

// ---- Rows, height and focus ---------------------------------------------------------

void WSteps::Resize(std::int32_t steps)
{
    // The rows and buttons disappear while the height changes.
    PageStepUp()->SetValue(0);
    FitToLastRow(steps == 0 ? static_cast<QWidget*>(PopupStepup())
                            : static_cast<QWidget*>(LabelStepup(steps + 1)));
    HideAndShow();
    PageStepUp()->SetValue(1);
    CheckSaveButton();
}

void WSteps::HideAndShow()
{
    for (std::int32_t row = 1; row <= kRows; ++row) {
        if (row > schedule.steps) {
            LabelStepup(row + 1)->hide();
            PopupNumberSteps(row)->hide();
            PopupStepType(row)->hide();
            EditStepup(row)->hide();
            LabelCur(row)->hide();
            continue;
        }
        PopupNumberSteps(row)->show();
        PopupStepType(row)->show();
        switch (schedule.type[At(row)]) {
        case CFStep::kPercentage:
            LabelStepup(row + 1)->show();
            EditStepup(row)->show();
            LabelCur(row)->show();
            break;
        case CFStep::kFixedAmount:
            LabelStepup(row + 1)->show();
            EditStepup(row)->show();
            LabelCur(row)->hide();
            break;
        case CFStep::kInterestOnly:
            LabelStepup(row + 1)->show();
            EditStepup(row)->hide();
            LabelCur(row)->hide();
            break;
        default:
            break;
        }
    }
}

void WSteps::CheckPaymentsLabel(std::int32_t row)
{
    QString text = PopupNumberSteps(row)->ValueSet() == 1 ? QStringLiteral("payment")
                                                          : QStringLiteral("payments");
    if (schedule.type[At(row)] != CFStep::kInterestOnly)
        text += QLatin1Char(':');
    LabelStepup(row + 1)->setText(text);
}

void WSteps::SetFocusField(std::int32_t row)
{
    FocusTrap()->hide();
    std::int32_t target = FieldShown(row) ? row : 0;
    for (std::int32_t r = 1; target == 0 && r <= kRows; ++r) {
        if (FieldShown(r))
            target = r;
    }
    if (target != 0) {
        FocusTrap()->show();
        EditStepup(target)->setFocus(Qt::OtherFocusReason);
        EditStepup(target)->end(false);
    }
    Event_EnableMenuItems();
}

// ---- Values -------------------------------------------------------------------------

bool WSteps::ApplyLimits(std::int32_t row)
{
    EditNumberField* field = EditStepup(row);
    const std::int32_t type = schedule.type[At(row)];
    LabelCur(row)->setText(type == CFStep::kPercentage ? QStringLiteral("%") : QString());
    switch (type) {
    case CFStep::kPercentage:
        field->Properties(true, false, 0, kMaxPercentage, 0);
        return true;
    case CFStep::kFixedAmount:
        field->Properties(true, false, 0, Cap(row), 1);
        return true;
    default:
        field->hide();
        return false;
    }
}

void WSteps::SetFieldValue(std::int32_t row)
{
    EditNumberField* field = EditStepup(row);
    const std::size_t i = At(row);
    // The limits first, so that the text is judged by them.
    const bool shown = ApplyLimits(row);
    const bool percentage = schedule.type[i] == CFStep::kPercentage;
    if (shown)
        ShowStored(field,
                   percentage ? SheetNumbers::ShownText(schedule.pct[i], schedule.pctvalid[i],
                                                        schedule.pctprecision[i])
                              : SheetNumbers::ShownText(schedule.amt[i], schedule.amtvalid[i],
                                                        schedule.amtprecision[i]));
    field->end(false);
}

void WSteps::KeepOrShowValue(std::int32_t row)
{
    EditNumberField* field = EditStepup(row);
    // A field's value type is that of the limits it last judged its text by.
    if (!Typed(field) || field->Type != schedule.type[At(row)]) {
        SetFieldValue(row);
        return;
    }
    ApplyLimits(row);
    Rejudge(field);
}

void WSteps::JudgeRows()
{
    // Judging a field raises its change, which would judge the rows again.
    if (judging_)
        return;
    {
        const QScopedValueRollback judging(judging_, true);
        // A typed amount stored because it fits again narrows the cap of the
        // rows judged before it, so the rows are judged again until a round
        // stores nothing new. This ends: no round unstores a row, and storing
        // a field's amount again stores the same, so each further round
        // stores a row that was not stored before it.
        bool stored = true;
        while (stored) {
            stored = false;
            for (std::int32_t row = 1; row <= schedule.steps; ++row) {
                if (!ApplyLimits(row) || schedule.type[At(row)] != CFStep::kFixedAmount)
                    continue;
                EditNumberField* field = EditStepup(row);
                Rejudge(field);
                // A typed amount that fits again is stored, as it was when
                // typed to fit. One that no longer fits is held still, as a
                // stored one is, so that no round unstores a row.
                if (!field->IsValid)
                    continue;
                const std::size_t i = At(row);
                const bool was = schedule.amtvalid[i];
                const double amount = schedule.amt[i];
                StoreTypedRow(row);
                stored = stored || schedule.amtvalid[i] != was || schedule.amt[i] != amount;
            }
        }
    }
    SetInfo();
    CheckSaveButton();
}

void WSteps::StoreTypedRow(std::int32_t row)
{
    const std::size_t i = At(row);
    StoreTyped(EditStepup(row), PopupStepType(row)->ValueSet(),
               {schedule.pct[i], schedule.pctvalid[i], schedule.pctprecision[i]},
               {schedule.amt[i], schedule.amtvalid[i], schedule.amtprecision[i]});
}

void WSteps::SaveFieldValue(std::int32_t row)
{
    const EditNumberField* field = EditStepup(row);
    // A stored value the user left alone stays as read.
    if (doingUpdate || !Typed(field))
        return;
    const std::size_t i = At(row);
    switch (schedule.type[i]) {
    case CFStep::kFixedAmount:
        schedule.amtvalid[i] = field->IsValid;
        if (field->IsValid) {
            schedule.amt[i] = field->Value;
            schedule.amtprecision[i] = field->Precision;
        }
        break;
    case CFStep::kPercentage:
        schedule.pctvalid[i] = field->IsValid;
        if (field->IsValid) {
            schedule.pct[i] = field->Value;
            schedule.pctprecision[i] = field->Precision;
        }
        break;
    default:
        break;
    }
}

void WSteps::EditStepup_TextChange(EditNumberField* control)
{
    if (doingUpdate)
        return;
    const std::int32_t row = RowOf(control);
    ChooseShownRow(control, PopupStepType(row));
    ChooseShownRow(control, PopupNumberSteps(row));
    StoreTypedRow(row);
    JudgeRows();
    Event_EnableMenuItems();
}

void WSteps::EditStepup_GotFocus(EditNumberField* control)
{
    control->HasFocus = true;
    SetFieldValue(RowOf(control));
    Event_EnableMenuItems();
}

void WSteps::EditStepup_LostFocus(EditNumberField* control)
{
    const std::int32_t row = RowOf(control);
    RewriteValid(control, PopupStepType(row)->ValueSet(), schedule.pctprecision[At(row)],
                 AmountDecimals());
    control->HasFocus = false;
    Event_EnableMenuItems();
}

void WSteps::EditStepup_MouseEnter(EditNumberField* control)
{
    const std::int32_t row = RowOf(control);
    if (!control->HasFocus && FocusedRow() != row) {
        SetFieldTag(row);
        return;
    }
    const std::int32_t decimals =
        schedule.type[At(row)] == CFStep::kFixedAmount ? AmountDecimals() : PercentageDecimals();
    SetHelpTag(control, SheetNumbers::HelpTag(control->Minimum, control->Maximum, decimals));
}

void WSteps::SetFieldTag(std::int32_t row)
{
    EditNumberField* field = EditStepup(row);
    switch (schedule.type[At(row)]) {
    case CFStep::kFixedAmount:
        // The cap as the other rows leave it now.
        SetHelpTag(field, SheetNumbers::HelpTag(field->Minimum, Cap(row), AmountDecimals()));
        break;
    case CFStep::kPercentage:
        SetHelpTag(field,
                   SheetNumbers::HelpTag(field->Minimum, field->Maximum, PercentageDecimals()));
        break;
    default:
        break;
    }
}

void WSteps::EditStepup_Open(EditNumberField* control)
{
    control->setBackgroundColor(QColor::fromRgb(kEmptyFieldColour));
}

bool WSteps::InputFilled() const
{
    for (std::int32_t row = 1; row <= ShownSteps(); ++row) {
        if (FieldShown(row) && !EditStepup(row)->IsValid)
            return false;
    }
    return true;
}

void WSteps::CheckSaveButton()
{
    ButtonSave()->setEnabled(InputFilled());
}

// ---- Choices ------------------------------------------------------------------------

void WSteps::PopupStepup_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kStepCount);
}

void WSteps::PopupNumberSteps_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kStepPayments);
}

void WSteps::PopupStepType_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kStepType);
}

void WSteps::PopupStepup_Change(CFPopupPeriods* control)
{
    if (!doingUpdate) {
        schedule.steps = std::max(control->currentIndex(), 0);
        // The rows coming into view, and those whose cap the count moved,
        // are judged at once; a row the count leaves out goes on holding
        // what it holds.
        JudgeRows();
    }
    Resize(schedule.steps);
    SetInfo();
    // A count typed or arrowed to keeps the keyboard in the pop-up, so
    // that the next key goes on choosing the count instead of landing in a
    // value.
    if (!control->ChangedByKey())
        SetFocusField(1);
    else
        Event_EnableMenuItems();
}

void WSteps::PopupNumberSteps_Change(CFPopupPeriods* control)
{
    const std::int32_t row = RowOf(control);
    if (!doingUpdate) {
        schedule.substeps[At(row)] = control->ValueSet();
        KeepOrShowValue(row);
        JudgeRows();
    }
    CheckPaymentsLabel(row);
    SetInfo();
}

void WSteps::PopupStepType_Change(CFPopupPeriods* control)
{
    const std::int32_t row = RowOf(control);
    if (!doingUpdate) {
        SaveFieldValue(row);
        schedule.type[At(row)] = control->ValueSet();
        KeepOrShowValue(row);
        JudgeRows();
        LabelCur(row)->setVisible(schedule.type[At(row)] == CFStep::kPercentage);
        // A type chosen with a key keeps the keyboard in the pop-up.
        if (!control->ChangedByKey())
            SetFocusField(row);
    }
    SetInfo();
    CheckSaveButton();
    CheckPaymentsLabel(row);
}

void WSteps::SetInfo()
{
    // The summary describes what OK stores: a row of payments that stands in
    // for a count no row carries keeps that count until the user picks one.
    CFStep stored = schedule;
    for (std::int32_t row = 1; row <= kRows; ++row)
        stored.substeps[At(row)] = PopupNumberSteps(row)->StoredValue();
    const StepSchedule::Summary summary = StepSchedule::Summarise(stored, owner->screencur());
    totalfixed = summary.totalfixed;
    LabelTotals()->setText(QString::fromStdString(summary.text));
}

void WSteps::FocusTrap_GotFocus(QLineEdit*)
{
    // Back to the first value field that shows, its whole text selected.
    for (std::int32_t row = 1; row <= kRows; ++row) {
        if (FieldShown(row)) {
            EditStepup(row)->setFocus(Qt::TabFocusReason);
            EditStepup(row)->selectAll();
            return;
        }
    }
}

// ---- Row commands -------------------------------------------------------------------

void WSteps::Event_EnableMenuItems()
{
    const std::int32_t n = ShownSteps();
    const std::int32_t row = FocusedRow();
    const bool valid = row != 0 && EditStepup(row)->IsValid;
    QAction* down = MenuItem(QStringLiteral("EditCopyDown"));
    QAction* up = MenuItem(QStringLiteral("EditCopyUp"));
    down->setVisible(true);
    up->setVisible(true);
    // Whether the neighbouring row shows its field does not matter: an
    // interest-only row takes the text into its hidden field and stores
    // nothing, as typing into it would.
    down->setEnabled(valid && row <= n - 1);
    up->setEnabled(valid && row >= 2 && row <= n);
    MenuItem(QStringLiteral("EditSelectAll"))
        ->setEnabled(row != 0 && row <= n && !EditStepup(row)->text().isEmpty());
}

void WSteps::CopyTo(std::int32_t step)
{
    const std::int32_t row = FocusedRow();
    const std::int32_t target = row + step;
    // Only onto a row in use, shown field or not.
    if (row == 0 || target < 1 || target > ShownSteps() || !EditStepup(row)->IsValid)
        return;
    const EditNumberField* source = EditStepup(row);
    const QString copied =
        QString::fromStdString(MNumberFormatting::FormatDoubleWP(source->Value, source->Precision));
    // The target is entered first, so that the copy is judged by the
    // limits the other rows leave now and stays in the field as copied,
    // refused or not; entering a field writes its stored value again.
    EditNumberField* field = EditStepup(target);
    field->setFocus(Qt::OtherFocusReason);
    ApplyLimits(target);
    field->setText(copied);
    field->end(false);
    Event_EnableMenuItems();
}

bool WSteps::_EditCopyDown_Action()
{
    CopyTo(+1);
    return false;
}

bool WSteps::_EditCopyUp_Action()
{
    CopyTo(-1);
    return false;
}

bool WSteps::_EditSelectAll_Action()
{
    const std::int32_t row = FocusedRow();
    if (row != 0 && row <= ShownSteps())
        EditStepup(row)->selectAll();
    return false;
}
