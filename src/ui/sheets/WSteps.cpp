// The step-payments sheet: its controls and their bindings, opening on a
// step record, the window events, the menu commands' binding, OK and Cancel.
#include "ui/sheets/WSteps.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/OptionLimits.h"
#include "lease/model/RecordIndex.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/PagePanel.h"
#include "ui/sheets/SheetNumbers.h"
#include "ui/sheets/SheetOwner.h"
#include "ui/sheets/StepSchedule.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

using namespace OptionSheetDesign;

// Rows count from 1 here and across the sheet, so this is the top of row 1 itself and not of a row
// 0.
constexpr int kFirstRowTop = 78;
constexpr int kRowSpacing = 28;
constexpr int kRowHeight = 18;
// The payment option numbers handed to the owner on OK and to the icon's drawing. Direction 0
// picks the first, any other direction the second.
constexpr std::int32_t kStepUpOption = 1;
constexpr std::int32_t kStepDownOption = 3;

// Row 1 gives 78 and row 12 gives 78 + 28 * 11 = 386. With a height of 18, row 12 ends at 404,
// above the buttons' design top of 436, and 10 stay free between rows.
int RowTop(std::int32_t row)
{
    return kFirstRowTop + kRowSpacing * (row - 1);
}

// The designs of the controls of one row.
OptionSheet::Design LabelStepupDesign(std::int32_t row)
{
    // The index runs one ahead of the row: row 1 has LabelStepup 2 and row 12 has LabelStepup 13.
    // Code that wants a row's label must ask for row + 1.
    return {"LabelStepup", row + 1,    Kind::Label, 1, 200,   RowTop(row), 60,
            kRowHeight,    "payments", kSmall,      0, false, true};
}
OptionSheet::Design EditStepupDesign(std::int32_t row)
{
    return {
        "EditStepup", row, Kind::NumberField, 1, 270, RowTop(row), 100, kRowHeight, "", kSmall, 0,
        false,        true};
}
OptionSheet::Design LabelCurDesign(std::int32_t row)
{
    return {"LabelCur", row,   Kind::Label, 1, 380,   RowTop(row), 30,
            kRowHeight, "ISO", kSmall,      0, false, true};
}
OptionSheet::Design PopupStepTypeDesign(std::int32_t row)
{
    return {"PopupStepType", row, Kind::Popup, 1, 80,    RowTop(row), 110,
            kRowHeight,      "",  kSmall,      0, false, true};
}
// With the designs above, a row runs from left to right as payments (20 to 70), type (80 to 190),
// label (200 to 260), value (270 to 370) and unit (380 to 410). Widening one control means moving
// those to its right.
OptionSheet::Design PopupNumberStepsDesign(std::int32_t row)
{
    return {"PopupNumberSteps", row, Kind::Popup, 1, 20,    RowTop(row), 50,
            kRowHeight,         "",  kSmall,      0, false, true};
}

// clang-format off
const OptionSheet::Design kPageStepUp   {"PageStepUp",   X, Kind::PagePanel,  0,   0,  72, 460, 500, "",         kNone,   0,  false, true};
const OptionSheet::Design kButtonSave   {"ButtonSave",   X, Kind::PushButton, 1, 321, 436,  69,  20, "OK",       kSystem, 13, false, true};
const OptionSheet::Design kButtonCancel {"ButtonCancel", X, Kind::PushButton, 1, 214, 436,  69,  20, "Cancel",   kSystem, 13, false, true};
// ShowMe replaces this text by the direction it is given.
const OptionSheet::Design kSubTitle     {"SubTitle",     X, Kind::Label,      0,  20,  13, 218,  18, "Edit step up payments", kSystem, 0, true, true};
const OptionSheet::Design kPopupStepup  {"PopupStepup",  X, Kind::Popup,      0,  20,  50,  50,  18, "",         kSmall,  0,  false, true};
// Its left edge of 481 lies beyond the design width of 420.
const OptionSheet::Design kFocusTrap    {"FocusTrap",    X, Kind::TextField,  0, 481,  12,  80,  22, "",         kSmall,  0,  false, true};
// The text is a placeholder until SetInfo writes the summary line, first while ShowMe fills the
// sheet.
const OptionSheet::Design kLabelTotals  {"LabelTotals",  X, Kind::Label,      0,  80,  50, 311,  18, "Label:",   kSmall,  0,  false, true};
const OptionSheet::Design kSeparator1   {"Separator1",   X, Kind::Separator,  0,   0,  36, 450,   4, "",         kNone,   0,  false, true};
const OptionSheet::Design kCanvasOption {"CanvasOption", X, Kind::Canvas,     0, 383,  17,  17,  13, "",         kNone,   0,  false, true};
// clang-format on

} // namespace

WSteps::WSteps() : OptionSheet(kDesignSize, QStringLiteral("Step payments"), Sizing::kResizable)
{
    CreateControls();
    AddMenuHandlers();
    FinishMaking();
}

// All twelve fields share the same handlers, which find their row through RowOf, so the index in
// the field's design must be the row number.
void WSteps::CreateRowField(std::int32_t row)
{
    auto* field = Create<EditNumberField>(EditStepupDesign(row));
    On(field, &ControlEvents::MouseEnter, OPTION_SHEET_BOUND(field, EditStepup, MouseEnter));
    On(field, &ControlEvents::GotFocus, OPTION_SHEET_BOUND(field, EditStepup, GotFocus));
    On(field, &ControlEvents::LostFocus, OPTION_SHEET_BOUND(field, EditStepup, LostFocus));
    // Typing reaches the working copy along this path: the handler stores the text by the row's
    // type, then judges the fixed amounts in use again and refreshes the summary and OK.
    connect(field, &EntryField::TextChange, this,
            OPTION_SHEET_BOUND(field, EditStepup, TextChange));
    OPTION_SHEET_BOUND(field, EditStepup, Open);
}

void WSteps::CreateControls()
{
    // In the order of creation; the keyboard order is set at the end.
    Create<PagePanel>(kPageStepUp);
    // The split loops fix the order of creation. Together they make each row's controls exactly
    // once: labels 1 to 6 and 7 to 12, fields 1 to 5, 6 to 11 and 12, units 1 to 11 and 12. A
    // bound changed in one loop needs its partner changed too.
    for (std::int32_t row = 1; row <= 6; ++row)
        Create<QLabel>(LabelStepupDesign(row));
    for (std::int32_t row = 1; row <= 5; ++row)
        CreateRowField(row);
    // OK stays disabled until CheckSaveButton finds the value field of each row in use valid.
    auto* save = CreateOKButton(kButtonSave, OKStarts::kDisabled,
                                [this](QPushButton* button) { ButtonSave_Action(button); });
    auto* cancel = CreateCancelButton(kButtonCancel);
    for (std::int32_t row = 1; row <= 11; ++row)
        Create<QLabel>(LabelCurDesign(row));
    for (std::int32_t row = 6; row <= 11; ++row)
        CreateRowField(row);
    for (std::int32_t row = 7; row <= 12; ++row)
        Create<QLabel>(LabelStepupDesign(row));
    CreateRowField(12);
    Create<QLabel>(LabelCurDesign(12));
    for (std::int32_t row = 1; row <= kRows; ++row) {
        auto* type = Create<CFPopupPeriods>(PopupStepTypeDesign(row));
        OPTION_SHEET_BOUND(type, PopupStepType, Open);
        // The handler saves a typed value under the old type before it takes the new one, so a
        // row's percentage and amount do not overwrite each other.
        connect(type, &CFPopupPeriods::Change, this,
                OPTION_SHEET_BOUND(type, PopupStepType, Change));
    }
    for (std::int32_t row = 1; row <= kRows; ++row) {
        auto* payments = Create<CFPopupPeriods>(PopupNumberStepsDesign(row));
        connect(payments, &CFPopupPeriods::Change, this,
                OPTION_SHEET_BOUND(payments, PopupNumberSteps, Change));
        OPTION_SHEET_BOUND(payments, PopupNumberSteps, Open);
    }
    Create<QLabel>(kSubTitle);
    auto* count = Create<CFPopupPeriods>(kPopupStepup);
    OPTION_SHEET_BOUND(count, PopupStepup, Open);
    connect(count, &CFPopupPeriods::Change, this, OPTION_SHEET_BOUND(count, PopupStepup, Change));
    auto* trap = Create<QLineEdit>(kFocusTrap);
    // Focus that lands on the trap is passed on to the first value field that shows.
    On(trap, &ControlEvents::GotFocus, OPTION_SHEET_BOUND(trap, FocusTrap, GotFocus));
    KeepOutOfTabOrder(trap);
    // The trap stays out of sight whatever width the user gives the sheet.
    KeepBeyondRightEdge(trap);
    Create<QLabel>(kLabelTotals);
    Create<QFrame>(kSeparator1);
    auto* icon = Create<Canvas>(kCanvasOption);
    BindPaint(icon, QStringLiteral("CanvasOption_Paint"),
              [this, icon](QPainter& g) { CanvasOption_Paint(icon, g); });

    // The keyboard follows the rows: the step count, then each step's
    // payments, type and value as they stand, left to right, then Cancel and
    // OK. Rows out of use are hidden and passed over.
    std::vector<QWidget*> chain {count};
    // All twelve rows are chained whatever the count, because the chain is set once here while the
    // count can change later: 1 + 12 * 3 + 2 = 39 controls.
    for (std::int32_t row = 1; row <= kRows; ++row) {
        chain.push_back(PopupNumberSteps(row));
        chain.push_back(PopupStepType(row));
        chain.push_back(EditStepup(row));
    }
    chain.push_back(cancel);
    chain.push_back(save);
    ChainFocus(chain);
}

void WSteps::AddMenuHandlers()
{
    // Event_EnableMenuItems looks the items up by these same first names, so a name changed here
    // must change there as well.
    BindMenuItem("EditCopyDown", "_EditCopyDown_Action", [this] { return _EditCopyDown_Action(); });
    BindMenuItem("EditSelectAll", "_EditSelectAll_Action",
                 [this] { return _EditSelectAll_Action(); });
    BindMenuItem("EditCopyUp", "_EditCopyUp_Action", [this] { return _EditCopyUp_Action(); });
}

// ---- Accessors ----------------------------------------------------------------------

OPTION_SHEET_CONTROL(WSteps, PagePanel, PageStepUp)
OPTION_SHEET_CONTROL_SET(WSteps, QLabel, LabelStepup)
OPTION_SHEET_CONTROL_SET(WSteps, EditNumberField, EditStepup)
OPTION_SHEET_CONTROL(WSteps, QPushButton, ButtonSave)
OPTION_SHEET_CONTROL(WSteps, QPushButton, ButtonCancel)
OPTION_SHEET_CONTROL_SET(WSteps, QLabel, LabelCur)
OPTION_SHEET_CONTROL_SET(WSteps, CFPopupPeriods, PopupStepType)
OPTION_SHEET_CONTROL_SET(WSteps, CFPopupPeriods, PopupNumberSteps)
OPTION_SHEET_CONTROL(WSteps, QLabel, SubTitle)
OPTION_SHEET_CONTROL(WSteps, CFPopupPeriods, PopupStepup)
OPTION_SHEET_CONTROL(WSteps, QLineEdit, FocusTrap)
OPTION_SHEET_CONTROL(WSteps, QLabel, LabelTotals)
OPTION_SHEET_CONTROL(WSteps, QFrame, Separator1)
OPTION_SHEET_CONTROL(WSteps, Canvas, CanvasOption)

std::int32_t WSteps::RowOf(const QObject* control) const
{
    // The index equals the row for the value fields and the row pop-ups. For a LabelStepup it
    // would be one too high.
    return Registry().IndexOf(control);
}

// ---- Opening ------------------------------------------------------------------------

void WSteps::ShowMe(SheetOwner& window, const CFStep& record, std::int32_t direction)
{
    // The owner must be attached first, as the lease and the limit base are read through it below.
    Attach(window);
    stepdirection = direction;
    // The rows work with the codes the pop-ups show: a code no row carries
    // shows, and is worked with, as its list's default row. The pop-ups are
    // given the record's own codes, so that OK keeps each of those until
    // the user picks a row, or types a value into a row and so takes the
    // type and the payments it shows.
    schedule = record;
    StepSchedule::Normalise(schedule);

    const CFOptions& options = owner->lease().options;
    SubTitle()->setText(direction == 0 ? QStringLiteral("Step up payments")
                                       : QStringLiteral("Step down payments"));
    // Worked out once per opening. Cap then derives each row's limit from this total and the
    // amounts the schedule holds at that moment.
    maxamounts = OptionLimits::StepsMaxAmounts(options, owner->limitBase(), direction,
                                               OptionLimits::SeasonalTotalOf(owner->lease()),
                                               AmountDecimals());

    // While this is set, the change handlers neither write to the schedule nor judge rows, so a
    // half-filled sheet cannot alter the working copy.
    doingUpdate = true;
    for (std::int32_t row = 1; row <= kRows; ++row) {
        PopupNumberSteps(row)->SetValue(record.substeps[At(row)]);
        PopupStepType(row)->SetValue(record.type[At(row)]);
        // Takes type and value from the normalised schedule, not from the record the pop-ups were
        // just given.
        SetFieldValue(row);
    }
    // No row is selected yet: this is a change, which sizes the sheet.
    PopupStepup()->SetIndex(record.steps);
    doingUpdate = false;

    SetOptimumSizes();
    CheckSaveButton();
    Event_EnableMenuItems();
    OpenWithinWindow();
}

// ---- Window events ------------------------------------------------------------------

void WSteps::Event_Deactivate()
{
    wasdeactivated = true;
    // Remembered on leaving, so that the next activation can tell whether the separator changed in
    // between.
    RememberDecimalSeparator();
}

void WSteps::Event_Activate()
{
    // The flag keeps the first activation from comparing with a separator that was not yet
    // remembered here.
    if (wasdeactivated && DecimalSeparatorChanged())
        ResetValues();
}

// Writes the stored values into the fields again, rows beyond the count included. Text that was
// typed but not stored is replaced.
void WSteps::ResetValues()
{
    if (!doingUpdate) {
        for (std::int32_t row = 1; row <= kRows; ++row)
            SetFieldValue(row);
        // Showing values can hide a field but does not show one, so visibility is settled
        // afterwards by count and type.
        HideAndShow();
    }
    CheckSaveButton();
}

// ---- OK and Cancel ------------------------------------------------------------------

void WSteps::ButtonSave_Action(QPushButton*)
{
    // The field being edited is left first, so that its text is in its final form.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();

    // A reference into the owner's lease: the assignments below are the saving itself.
    CFStep& record =
        stepdirection == 0 ? owner->lease().options.stepup : owner->lease().options.stepdown;
    // StoredValue, not the shown row: a damaged count of 15 is worked with as the default row, yet
    // goes back as 15 unless the user picked another.
    record.steps = PopupStepup()->StoredValue();
    // Runs from 0 to 12 inclusive. Element 0 belongs to no row but is carried along, and steps
    // beyond the count keep their values.
    for (std::size_t i = 0; i <= CFStep::kMaxSteps; ++i) {
        record.type[i] = schedule.type[i];
        record.amt[i] = schedule.amt[i];
        record.amtvalid[i] = schedule.amtvalid[i];
        record.amtprecision[i] = schedule.amtprecision[i];
        record.pct[i] = schedule.pct[i];
        record.pctvalid[i] = schedule.pctvalid[i];
        record.pctprecision[i] = schedule.pctprecision[i];
        record.substeps[i] = schedule.substeps[i];
    }
    // Must follow the loop above, which wrote the normalised codes. For rows 1 to 12 the pop-ups
    // now put back the record's own codes where the user picked nothing.
    for (std::int32_t row = 1; row <= kRows; ++row) {
        record.type[At(row)] = PopupStepType(row)->StoredValue();
        record.substeps[At(row)] = PopupNumberSteps(row)->StoredValue();
    }
    // The record has to be complete by now, since the owner takes the option in from the lease.
    owner->UpdatePaymentOption(stepdirection == 0 ? kStepUpOption : kStepDownOption);
    owner->CheckEditLeaseAmountProperties();
    owner->CheckEditLeasePmtsProperties();
    owner->setNeedsUpdating(true);
    owner->SheetSaved();
    // Comes last, because the sheet deletes itself once it has closed.
    CloseSheet();
}

// ---- The icon -----------------------------------------------------------------------

void WSteps::CanvasOption_Paint(Canvas*, QPainter& g)
{
    // The direction is read at each painting, so the icon follows what ShowMe set and matches the
    // option OK reports.
    DrawOptionIcon(g, stepdirection == 0 ? kStepUpOption : kStepDownOption);
}
