/*
 * Builds and runs the twelve-row sheet for months whose payment differs from the regular one.
 * ShowMe takes the limits and payment counts from the owner's lease, copies the record into months
 * and fills the rows; from then on the tick box, pop-up and value field handlers write what the
 * user does into months. The handlers that change a row end in CheckSaveButton, which decides from
 * all rows together whether OK is enabled, which boxes can still be ticked and which amounts are
 * marked. Handlers also run while the rows are filled, so isopening keeps them from taking that
 * for the user's own input. OK copies months into the lease, with the type taken from the pop-ups.
 * Rows count from 0 and the month arrays from 1, so a handler adds 1 to its row before it touches
 * months or paid.
 */
#include "ui/sheets/WSeasonal.h"

#include "core/dates/MDatesDocument.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/OptionLimits.h"
#include "lease/model/OptionLists.h"
#include "lease/model/PaymentPlan.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/EditNumberField.h"
#include "ui/sheets/SheetNumbers.h"
#include "ui/sheets/SheetOwner.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using namespace OptionSheetDesign;

constexpr std::int32_t kSeasonalOption = 2;
constexpr double kMaxPercentage = 200;
constexpr int kFirstRowTop = 78;
constexpr int kRowSpacing = 28;

// Row 0 stands at 78 and row 11 at 78 + 28 * 11 = 386. At a height of 18 the last row ends at 404,
// above the buttons at 426, so a larger spacing or another row needs the buttons and kDesignSize
// moved as well. Across a row the tick box takes 20 to 110, the pop-up 122 to 230, the value 250
// to 350 and the unit 360 to 390, within the design width of 400.
int RowTop(std::int32_t row)
{
    return kFirstRowTop + kRowSpacing * row;
}

// clang-format off
const OptionSheet::Design kSubTitle     {"SubTitle",     X, Kind::Label,      0,  20,  13, 280, 18, "Edit seasonal payments#", kSystem, 0, true, true};
const OptionSheet::Design kButtonSave   {"ButtonSave",   X, Kind::PushButton, 0, 311, 426,  69, 20, "OK",     kSystem, 13, false, true};
const OptionSheet::Design kLabelMonths  {"LabelMonths",  0, Kind::Label,      0,  20,  50, 337, 18, "Select the months in which payments differ (max. 6).#", kSmall, 0, false, true};
const OptionSheet::Design kButtonCancel {"ButtonCancel", X, Kind::PushButton, 0, 230, 426,  69, 20, "Cancel", kSystem, 13, false, true};
const OptionSheet::Design kFocusTrap    {"FocusTrap",    X, Kind::TextField,  0, 460,  14,  80, 22, "",       kSystem, 12, false, false};
const OptionSheet::Design kSeparator1   {"Separator1",   X, Kind::Separator,  0,   0,  36, 450,  4, "",       kNone,   0,  false, true};
const OptionSheet::Design kCanvasOption {"CanvasOption", X, Kind::Canvas,     0, 363,  18,  17, 13, "",       kNone,   0,  false, true};
// clang-format on

OptionSheet::Design CheckMonthDesign(std::int32_t row)
{
    return {"CheckMonth", row,        Kind::CheckBox, 0, 20,    RowTop(row), 90,
            18,           "Untitled", kSmall,         0, false, true};
}
OptionSheet::Design LabeISODesign(std::int32_t row)
{
    return {"LabeISO", row, Kind::Label, 0, 360, RowTop(row), 30, 18, "%", kSmall, 0, false, true};
}
OptionSheet::Design PopupDesign(std::int32_t row)
{
    return {"PopupSeasonalType",
            row,
            Kind::Popup,
            0,
            122,
            RowTop(row),
            108,
            18,
            "",
            kSmall,
            0,
            false,
            true};
}
OptionSheet::Design EditDesign(std::int32_t row)
{
    return {"EditSeasonal", row,  Kind::NumberField, 0, 250, RowTop(row), 100, 18, "", kSmall, 0,
            false,          false};
}

} // namespace

// The user may resize the sheet; every control keeps its place at the top
// left, and the trap stays out of sight.
WSeasonal::WSeasonal()
    : OptionSheet(kDesignSize, QStringLiteral("Seasonal payments"), Sizing::kResizable)
{
    CreateControls();
    FinishMaking();
}

void WSeasonal::CreateControls()
{
    auto* title = Create<QLabel>(kSubTitle);
    OPTION_SHEET_BOUND(title, SubTitle, Open);
    auto* save = CreateOKButton(kButtonSave, OKStarts::kDisabled,
                                [this](QPushButton* button) { ButtonSave_Action(button); });
    OPTION_SHEET_BOUND(save, ButtonSave, Open);
    auto* instruction = Create<QLabel>(kLabelMonths);
    OPTION_SHEET_BOUND(instruction, LabelMonths, Open);
    auto* cancel = CreateCancelButton(kButtonCancel);
    for (std::int32_t row = 0; row < kRows; ++row) {
        auto* box = Create<QCheckBox>(CheckMonthDesign(row));
        // The filter lets the sheet see a key before the box acts on it, so that CheckMonth_Action
        // can tell a tick made by key from one made by click.
        box->installEventFilter(this);
        // Qt raises toggled for a setChecked in code as well as for the user's click, which is why
        // SetupValues blocks the box's signals and calls the handler itself.
        connect(box, &QCheckBox::toggled, this, OPTION_SHEET_BOUND(box, CheckMonth, Action));
        OPTION_SHEET_BOUND(box, CheckMonth, Open);
    }
    // The unit label of row 0 is made here and those of rows 1 to 11 in the loop over the value
    // fields, which skips row 0 so that no label is made twice.
    Create<QLabel>(LabeISODesign(0));
    for (std::int32_t row = 0; row < kRows; ++row) {
        auto* popup = Create<CFPopupPeriods>(PopupDesign(row));
        OPTION_SHEET_BOUND(popup, PopupSeasonalType, Open);
        connect(popup, &CFPopupPeriods::Change, this,
                OPTION_SHEET_BOUND(popup, PopupSeasonalType, Change));
    }
    for (std::int32_t row = 0; row < kRows; ++row) {
        if (row > 0)
            Create<QLabel>(LabeISODesign(row));
        auto* field = Create<EditNumberField>(EditDesign(row));
        On(field, &ControlEvents::MouseEnter, OPTION_SHEET_BOUND(field, EditSeasonal, MouseEnter));
        connect(field, &EntryField::TextChange, this,
                OPTION_SHEET_BOUND(field, EditSeasonal, TextChange));
        OPTION_SHEET_BOUND(field, EditSeasonal, Open);
        On(field, &ControlEvents::LostFocus, OPTION_SHEET_BOUND(field, EditSeasonal, LostFocus));
    }
    auto* trap = Create<QLineEdit>(kFocusTrap);
    On(trap, &ControlEvents::GotFocus, OPTION_SHEET_BOUND(trap, FocusTrap, GotFocus));
    KeepOutOfTabOrder(trap);
    // The trap's place at 460 is outside the design width of 400, but a user who widens the sheet
    // would bring it into view if it stayed there.
    KeepBeyondRightEdge(trap);
    Create<QFrame>(kSeparator1);
    auto* icon = Create<Canvas>(kCanvasOption);
    BindPaint(icon, QStringLiteral("CanvasOption_Paint"),
              [this, icon](QPainter& g) { CanvasOption_Paint(icon, g); });

    // The keyboard follows the rows: each month's tick box, type and value,
    // then Cancel and OK as they stand, left to right. Hidden and disabled
    // controls are passed over.
    std::vector<QWidget*> chain;
    for (std::int32_t row = 0; row < kRows; ++row) {
        chain.push_back(CheckMonth(row));
        chain.push_back(PopupSeasonalType(row));
        chain.push_back(EditSeasonal(row));
    }
    chain.push_back(cancel);
    chain.push_back(save);
    ChainFocus(chain);
}

// ---- Accessors ----------------------------------------------------------------------

OPTION_SHEET_CONTROL(WSeasonal, QLabel, SubTitle)
OPTION_SHEET_CONTROL(WSeasonal, QPushButton, ButtonSave)
OPTION_SHEET_CONTROL_SET(WSeasonal, QLabel, LabelMonths)
OPTION_SHEET_CONTROL(WSeasonal, QPushButton, ButtonCancel)
OPTION_SHEET_CONTROL_SET(WSeasonal, QCheckBox, CheckMonth)
OPTION_SHEET_CONTROL_SET(WSeasonal, QLabel, LabeISO)
OPTION_SHEET_CONTROL_SET(WSeasonal, CFPopupPeriods, PopupSeasonalType)
OPTION_SHEET_CONTROL_SET(WSeasonal, EditNumberField, EditSeasonal)
OPTION_SHEET_CONTROL(WSeasonal, QLineEdit, FocusTrap)
OPTION_SHEET_CONTROL(WSeasonal, QFrame, Separator1)
OPTION_SHEET_CONTROL(WSeasonal, Canvas, CanvasOption)

std::int32_t WSeasonal::RowOf(const QObject* control) const
{
    // The index is the row given in the control's design, so one handler can serve all twelve
    // rows.
    return Registry().IndexOf(control);
}

bool WSeasonal::FieldShown(std::int32_t row) const
{
    // Asks isHidden rather than isVisible: ShowMe needs the answer before the sheet is on screen,
    // when Qt reports no child as visible, while isHidden tells whether the field itself was
    // hidden.
    return !EditSeasonal(row)->isHidden();
}

// ---- Open handlers ------------------------------------------------------------------

void WSeasonal::SubTitle_Open(QLabel* control)
{
    control->setText(QStringLiteral("Seasonal payments"));
}

void WSeasonal::ButtonSave_Open(QPushButton* control)
{
    // This state lasts only until CheckSaveButton first runs, which sets the button from what the
    // rows hold.
    control->setEnabled(true);
}

void WSeasonal::LabelMonths_Open(QLabel* control)
{
    control->setText(QStringLiteral("Select the months in which payments differ (maximum is 6)."));
}

void WSeasonal::CheckMonth_Open(QCheckBox* control)
{
    control->setText(QString::fromStdString(MDates::MonthName(RowOf(control) + 1)));
}

void WSeasonal::PopupSeasonalType_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kSeasonalType);
}

void WSeasonal::EditSeasonal_Open(EditNumberField* control)
{
    control->setBackgroundColor(QColor::fromRgb(kEmptyFieldColour));
}

// ---- Opening ------------------------------------------------------------------------

void WSeasonal::ShowMe(SheetOwner& window, const CFSeasonal& seasonal)
{
    // Attach comes first because the following lines read the lease through owner. maxamounts and
    // paid must be set before the rows are filled, since SetupValues leads through
    // CheckMonth_Action to CheckSaveButton, which uses both.
    Attach(window);
    maxamounts = OptionLimits::SeasonalMaxAmounts(owner->lease().options, owner->limitBase(),
                                                  AmountDecimals());
    paid = SeasonalPaymentCounts(owner->lease());
    isopening = true;
    // A type no row offers opens as the type pop-up's default row, a
    // percentage, which the rows work with; OK keeps the record's type
    // unless the user picked a row or typed a value into the month.
    months = seasonal;
    for (std::int32_t row = 0; row < kRows; ++row)
        SetupValues(row);
    // Replaces the focus that filling the rows left behind: row 0 if its field is shown, else the
    // first row whose field is. With only March and July ticked, both with a value, that is row 2.
    SetFocusToFirstVisible(0);
    isopening = false;
    SetOptimumSizes();
    CheckSaveButton();
    OpenWithinWindow();
}

// Fills one row from months in a fixed order: the type first, then the value field for that type,
// and the tick last, because the tick decides whether any of it is shown.
void WSeasonal::SetupValues(std::int32_t row)
{
    PopupSeasonalType(row)->SetValue(months.monthtype[static_cast<std::size_t>(row + 1)]);
    PrepareValue(row);
    EditSeasonal(row)->end(false);
    // The row ends in the state its tick gives it, whether or not setting
    // the box raised anything.
    QCheckBox* box = CheckMonth(row);
    {
        const QSignalBlocker blocker(box);
        // Qt lets code check a disabled box, so a record with more than six ticked months opens
        // with all of them ticked, even where CheckSaveButton has already disabled a later box.
        box->setChecked(months.month[static_cast<std::size_t>(row + 1)]);
    }
    CheckMonth_Action(box);
}

// Works from the month's type alone and ignores its tick. A caller that may have an unticked row
// must hide the field itself, as SetupValues does by running CheckMonth_Action afterwards.
void WSeasonal::PrepareValue(std::int32_t row)
{
    const std::size_t m = static_cast<std::size_t>(row + 1);
    EditNumberField* field = EditSeasonal(row);
    switch (months.monthtype[m]) {
    case CFStep::kPercentage:
        field->Properties(true, false, 0, kMaxPercentage, 0);
        ShowStored(field,
                   SheetNumbers::ShownText(months.monthpct[m], months.monthpctvalid[m],
                                           months.monthpctprecision[m]));
        LabeISO(row)->setText(QStringLiteral("%"));
        break;
    case CFStep::kFixedAmount:
        // The upper limit is the whole of maxamounts, whatever the other months use. That the
        // months fit together is checked in CheckSaveButton.
        field->Properties(true, false, 0, maxamounts, 1);
        ShowStored(field,
                   SheetNumbers::ShownText(months.monthamt[m], months.monthamtvalid[m],
                                           months.monthamtprecision[m]));
        LabeISO(row)->setText(QString());
        break;
    default:
        field->hide();
        LabeISO(row)->setText(QString());
        break;
    }
}

// ---- Rows ---------------------------------------------------------------------------

void WSeasonal::CheckMonth_Action(QCheckBox* control)
{
    const std::int32_t row = RowOf(control);
    const std::size_t m = static_cast<std::size_t>(row + 1);
    months.month[m] = control->isChecked();
    // A selection read as no boolean stays so until the user ticks or clears
    // the month: the opening's own pass over the rows is no choice of the
    // user's, and an untouched OK leaves the month as read.
    if (!isopening)
        months.monthunreadable[m] = false;
    // Unticking only hides the row's controls; type, percentage and amount stay in months, so
    // ticking the month again brings them back.
    if (months.month[m]) {
        PopupSeasonalType(row)->show();
        LabeISO(row)->show();
        EditSeasonal(row)->setVisible(months.monthtype[m] != CFStep::kInterestOnly);
    } else {
        PopupSeasonalType(row)->hide();
        EditSeasonal(row)->hide();
        LabeISO(row)->hide();
    }
    // After a key the focus stays on the box and the sheet is only repainted. After a click the
    // focus goes to this row's value or, if the row shows none, to the first row that does.
    if (tickedByKey_)
        update();
    else
        SetFocusToFirstVisible(row);
    CheckSaveButton();
}

void WSeasonal::PopupSeasonalType_Change(CFPopupPeriods* control)
{
    const std::int32_t row = RowOf(control);
    const std::size_t m = static_cast<std::size_t>(row + 1);
    // Taken over even while the sheet opens, so that months holds the type the pop-up really shows
    // before PrepareValue reads it. The rest is left to SetupValues then.
    months.monthtype[m] = control->ValueSet();
    if (isopening)
        return;
    if (months.month[m]) {
        PrepareValue(row);
    } else {
        EditSeasonal(row)->hide();
        LabeISO(row)->setText(QString());
    }
    CheckSaveButton();
    // A type chosen with a key keeps the keyboard in the pop-up.
    if (!control->ChangedByKey())
        SetFocusToFirstVisible(row);
}

void WSeasonal::EditSeasonal_TextChange(EditNumberField* control)
{
    const std::int32_t row = RowOf(control);
    const std::size_t m = static_cast<std::size_t>(row + 1);
    if (!isopening) {
        ChooseShownRow(control, PopupSeasonalType(row));
        // The type goes along with both sets of values, percentage and amount, which months keeps
        // apart so that changing the type does not lose the other one.
        StoreTyped(control, months.monthtype[m],
                   {months.monthpct[m], months.monthpctvalid[m], months.monthpctprecision[m]},
                   {months.monthamt[m], months.monthamtvalid[m], months.monthamtprecision[m]});
    }
    // Must follow the store: the total of the fixed amounts is worked out from months, not from
    // the text in the fields.
    CheckSaveButton();
}

void WSeasonal::EditSeasonal_LostFocus(EditNumberField* control)
{
    const std::int32_t row = RowOf(control);
    RewriteValid(control, PopupSeasonalType(row)->ValueSet(),
                 months.monthpctprecision[static_cast<std::size_t>(row + 1)], AmountDecimals());
    control->HasFocus = false;
}

void WSeasonal::EditSeasonal_MouseEnter(EditNumberField* control)
{
    const std::int32_t row = RowOf(control);
    const std::int32_t type = PopupSeasonalType(row)->ValueSet();
    // For a fixed amount the tag does not show the field's own Maximum, which is the room for all
    // months together and would promise too much once other months take a part of it.
    if (type == CFStep::kFixedAmount) {
        // The room the other months leave this one, as the term pays them.
        SetHelpTag(control, SheetNumbers::HelpTag(control->Minimum,
                                                  OptionLimits::SeasonalMonthRoom(
                                                      months, paid, row + 1, maxamounts,
                                                      AmountDecimals()),
                                                  AmountDecimals()));
        return;
    }
    SetHelpTag(control,
               SheetNumbers::HelpTag(control->Minimum, control->Maximum, PercentageDecimals()));
}

// Puts the keyboard in the given row's value field, or in the first one shown if that row has
// none. The trap is hidden meanwhile and comes back only when there is a field to pass the focus
// to; with no field shown it stays hidden and the focus is not set here.
void WSeasonal::SetFocusToFirstVisible(std::int32_t row)
{
    FocusTrap()->hide();
    std::int32_t target = FieldShown(row) ? row : -1;
    for (std::int32_t r = 0; target < 0 && r < kRows; ++r) {
        if (FieldShown(r))
            target = r;
    }
    if (target >= 0) {
        EditSeasonal(target)->end(false);
        FocusTrap()->show();
        EditSeasonal(target)->setFocus(Qt::OtherFocusReason);
    }
    if (!isopening)
        update();
}

bool WSeasonal::eventFilter(QObject* watched, QEvent* event)
{
    // The box handles the key after this filter has seen it, within the same
    // event: the key counts until the event loop takes up the next event.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
        qobject_cast<QCheckBox*>(watched) != nullptr && !tickedByKey_) {
        // Both press and release are noted because a check box reacts to Space on the release, by
        // which time the event loop has already cleared the mark set by the press. The test of
        // tickedByKey_ keeps a second reset from being queued while one is pending.
        tickedByKey_ = true;
        // The queued call has the sheet as its context, so Qt drops it if the sheet is deleted
        // first.
        QMetaObject::invokeMethod(this, [this] { tickedByKey_ = false; }, Qt::QueuedConnection);
    }
    return OptionSheet::eventFilter(watched, event);
}

void WSeasonal::FocusTrap_GotFocus(QLineEdit*)
{
    // Focus that reaches the trap is sent on to the first value field shown, counted from row 0.
    SetFocusToFirstVisible(0);
}

// Needs the number of ticked months before it can enable or disable a box, hence two passes over
// the rows. Unticked months are skipped, so an invalid value left in one does not hold back OK.
void WSeasonal::CheckSaveButton()
{
    std::int32_t ticked = 0;
    bool complete = true;
    for (std::int32_t row = 0; row < kRows; ++row) {
        if (!CheckMonth(row)->isChecked())
            continue;
        ++ticked;
        if (PopupSeasonalType(row)->ValueSet() != CFStep::kInterestOnly &&
            !EditSeasonal(row)->IsValid)
            complete = false;
    }
    // At most six months: a seventh cannot be ticked.
    for (std::int32_t row = 0; row < kRows; ++row) {
        QCheckBox* box = CheckMonth(row);
        // A ticked box stays enabled at the maximum; otherwise the user could not clear one month
        // to choose another.
        box->setEnabled(ticked < kMostMonths || box->isChecked());
    }
    // Each month's amount is paid every year of the term: the months'
    // amounts together, as often as the lease pays them, must fit in what
    // the lease leaves.
    const bool fits = OptionLimits::SeasonalFixedTotal(months, paid, AmountDecimals()) <= maxamounts;
    // Example: with maxamounts 1000, one month of 300 paid three times takes 900 and fits. A
    // second month of 50, also paid three times, brings the total to 1050: both fields are marked
    // and OK is disabled, though each amount is below 1000.
    MarkMonthsOver(!fits);
    ButtonSave()->setEnabled(complete && fits);
}

void WSeasonal::MarkMonthsOver(bool over)
{
    // Each amount is within its own limits; together they are not, and
    // every month that takes a part of the room is marked until they fit.
    for (std::int32_t row = 0; row < kRows; ++row) {
        const auto m = static_cast<std::size_t>(row + 1);
        EditNumberField* field = EditSeasonal(row);
        // Fields that are unticked, of another type or not valid by themselves keep the colour
        // they have.
        if (!CheckMonth(row)->isChecked() ||
            PopupSeasonalType(row)->ValueSet() != CFStep::kFixedAmount || !field->IsValid)
            continue;
        // A zero amount, or a month the lease does not pay within its term, adds nothing to the
        // total. Lowering it would not help, so it is not marked.
        const bool takes = months.monthamtvalid[m] && months.monthamt[m] > 0 && paid[m] > 0;
        field->setBackgroundColor(QColor::fromRgb(over && takes ? EntryField::kErrorBackground
                                                                : EntryField::kValidBackground));
    }
}

// ---- OK and Cancel ------------------------------------------------------------------

void WSeasonal::ButtonSave_Action(QPushButton*)
{
    CFSeasonal& record = owner->lease().options.seasonal;
    // Runs over entries 1 to 12 and leaves entry 0 of the record's arrays alone.
    for (std::size_t m = 1; m <= kRows; ++m) {
        record.month[m] = months.month[m];
        record.monthunreadable[m] = months.monthunreadable[m];
        // Uses StoredValue and not months.monthtype: for a type that no row offers, months holds
        // the percentage the row opened with, and writing that back would change the record on an
        // untouched OK.
        record.monthtype[m] = PopupSeasonalType(static_cast<std::int32_t>(m) - 1)->StoredValue();
        record.monthpct[m] = months.monthpct[m];
        record.monthpctvalid[m] = months.monthpctvalid[m];
        record.monthpctprecision[m] = months.monthpctprecision[m];
        record.monthamt[m] = months.monthamt[m];
        record.monthamtvalid[m] = months.monthamtvalid[m];
        record.monthamtprecision[m] = months.monthamtprecision[m];
    }
    // The record must be complete before this call, as the owner takes the option in from its
    // lease. CloseSheet stays last because the sheet deletes itself once closed.
    owner->UpdatePaymentOption(kSeasonalOption);
    owner->setNeedsUpdating(true);
    owner->SheetSaved();
    CloseSheet();
}

void WSeasonal::CanvasOption_Paint(Canvas*, QPainter& g)
{
    DrawOptionIcon(g, kSeasonalOption);
}
