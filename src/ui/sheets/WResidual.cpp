#include "ui/sheets/WResidual.h"

#include "lease/model/CFLeaseRecord.h"
#include "lease/model/OptionLimits.h"
#include "lease/model/OptionLists.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/Canvas.h"
#include "ui/controls/ControlEvents.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/PagePanel.h"
#include "ui/sheets/SheetNumbers.h"
#include "ui/sheets/SheetOwner.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace {

using namespace OptionSheetDesign;

constexpr std::int32_t kResidualOption = 4;
// The residual list's "none" row.
constexpr std::int32_t kNoneCode = 99;
// The kinds of residual are the sheets' value types.
static_assert(CFResidual::kPercentOfCost == OptionSheet::kPercentageValue &&
              CFResidual::kFixedAmount == OptionSheet::kAmountValue);

// "Residual payment:" is wider in the interface font than the 100 pixels
// its label was drawn with; 120 still ends well before the choice at 146.
// clang-format off
const OptionSheet::Design kDesigns[] = {
    // name                  index kind              page left top  width height text                 font     size bold   visible
    {"SubTitle",             X, Kind::Label,      0,  20,  13, 250,  18, "Residual payment",  kSystem, 0,  true,  true},
    {"PopupResidual",        X, Kind::Popup,      0, 146,  50, 150,  18, "",                  kSmall,  0,  false, true},
    {"FocusTrap",            X, Kind::TextField,  0, 330,  -1,  80,  18, "",                  kSystem, 12, false, true},
    {"LabelResidual",        0, Kind::Label,      0,  20,  50, 120,  18, "Residual payment:", kSmall,  0,  false, true},
    {"PageResidual",         X, Kind::PagePanel,  0,  -1,  72, 322, 140, "",                  kNone,   0,  false, true},
    {"ButtonSave",           X, Kind::PushButton, 1, 212, 145,  69,  20, "OK",                kSystem, 13, false, true},
    {"ButtonCancel",         X, Kind::PushButton, 1, 131, 145,  69,  20, "Cancel",            kSystem, 13, false, true},
    {"EditResidual",         X, Kind::NumberField,1, 149,  78, 100,  18, "",                  kSmall,  0,  false, true},
    {"LabelISO",             X, Kind::Label,      1, 264,  78,  25,  18, "%",                 kSystem, 10, false, true},
    {"LabelResidual",        1, Kind::Label,      1,  21,  78, 100,  20, "Value:",            kSmall,  0,  false, true},
    {"LabelResidual",        2, Kind::Label,      1,  20, 106, 100,  20, "Occurs:",           kSmall,  0,  false, true},
    {"PopupResidualOccurs",  X, Kind::Popup,      1, 146, 106, 150,  18, "",                  kSmall,  0,  false, true},
    {"Separator1",           X, Kind::Separator,  0,   0,  36, 360,   4, "",                  kNone,   0,  false, true},
    {"CanvasOption",         X, Kind::Canvas,     0, 283,  18,  17,  13, "",                  kNone,   0,  false, true},
};
// clang-format on

} // namespace

// The user may resize the sheet; every control keeps its place at the top
// left, and the trap stays out of sight. The choice of residual still sets
// the height.
WResidual::WResidual()
    : OptionSheet(kDesignSize, QStringLiteral("Residual payment"), Sizing::kResizable)
{
    CreateControls();
    FinishMaking();
}

void WResidual::CreateControls()
{
    auto* title = Create<QLabel>(kDesigns[0]);
    OPTION_SHEET_BOUND(title, SubTitle, Open);
    auto* choice = Create<CFPopupPeriods>(kDesigns[1]);
    OPTION_SHEET_BOUND(choice, PopupResidual, Open);
    connect(choice, &CFPopupPeriods::Change, this,
            OPTION_SHEET_BOUND(choice, PopupResidual, Change));
    auto* trap = Create<QLineEdit>(kDesigns[2]);
    On(trap, &ControlEvents::GotFocus, OPTION_SHEET_BOUND(trap, FocusTrap, GotFocus));
    KeepOutOfTabOrder(trap);
    KeepBeyondRightEdge(trap);
    Create<QLabel>(kDesigns[3]);
    Create<PagePanel>(kDesigns[4]);
    auto* save = CreateOKButton(kDesigns[5], OKStarts::kDisabled,
                                [this](QPushButton* button) { ButtonSave_Action(button); });
    auto* cancel = CreateCancelButton(kDesigns[6]);
    auto* field = Create<EditNumberField>(kDesigns[7]);
    On(field, &ControlEvents::MouseEnter, OPTION_SHEET_BOUND(field, EditResidual, MouseEnter));
    connect(field, &EntryField::TextChange, this,
            OPTION_SHEET_BOUND(field, EditResidual, TextChange));
    OPTION_SHEET_BOUND(field, EditResidual, Open);
    Create<QLabel>(kDesigns[8]);
    Create<QLabel>(kDesigns[9]);
    Create<QLabel>(kDesigns[10]);
    auto* timing = Create<CFPopupPeriods>(kDesigns[11]);
    OPTION_SHEET_BOUND(timing, PopupResidualOccurs, Open);
    connect(timing, &CFPopupPeriods::Change, this,
            OPTION_SHEET_BOUND(timing, PopupResidualOccurs, Change));
    Create<QFrame>(kDesigns[12]);
    auto* icon = Create<Canvas>(kDesigns[13]);
    BindPaint(icon, QStringLiteral("CanvasOption_Paint"),
              [this, icon](QPainter& g) { CanvasOption_Paint(icon, g); });

    // Down the rows, then Cancel and OK as they stand, left to right.
    ChainFocus({choice, field, timing, cancel, save});
}

// ---- Accessors ----------------------------------------------------------------------

OPTION_SHEET_CONTROL(WResidual, QLabel, SubTitle)
OPTION_SHEET_CONTROL(WResidual, CFPopupPeriods, PopupResidual)
OPTION_SHEET_CONTROL(WResidual, QLineEdit, FocusTrap)
OPTION_SHEET_CONTROL_SET(WResidual, QLabel, LabelResidual)
OPTION_SHEET_CONTROL(WResidual, PagePanel, PageResidual)
OPTION_SHEET_CONTROL(WResidual, QPushButton, ButtonSave)
OPTION_SHEET_CONTROL(WResidual, QPushButton, ButtonCancel)
OPTION_SHEET_CONTROL(WResidual, EditNumberField, EditResidual)
OPTION_SHEET_CONTROL(WResidual, QLabel, LabelISO)
OPTION_SHEET_CONTROL(WResidual, CFPopupPeriods, PopupResidualOccurs)
OPTION_SHEET_CONTROL(WResidual, QFrame, Separator1)
OPTION_SHEET_CONTROL(WResidual, Canvas, CanvasOption)

// ---- Open handlers ------------------------------------------------------------------

void WResidual::SubTitle_Open(QLabel* control)
{
    control->setText(QStringLiteral("Residual payment"));
}

void WResidual::PopupResidual_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kResidualType);
}

void WResidual::PopupResidualOccurs_Open(CFPopupPeriods* control)
{
    control->Setup(OptionLists::kResidualTiming);
}

void WResidual::EditResidual_Open(EditNumberField* control)
{
    control->setBackgroundColor(QColor::fromRgb(kEmptyFieldColour));
}

// ---- Opening ------------------------------------------------------------------------

void WResidual::ShowMe(SheetOwner& window, const CFResidual& residual)
{
    Attach(window);
    payments = residual.payments != 0 ? 1 : 0;
    type = residual.type;
    amt = residual.amt;
    amtvalid = residual.amtvalid;
    amtprecision = residual.amtprecision;
    pct = residual.pct;
    pctvalid = residual.pctvalid;
    pctprecision = residual.pctprecision;
    occurs = residual.occurs;

    const CFOptions& options = owner->lease().options;
    // Of the lease's own amount, beside the seasonal months that share what
    // the lease leaves with it: a residual the lease amount cannot hold
    // would leave a lease that is not calculated.
    maxamounts = OptionLimits::ResidualMaxAmounts(options, owner->limitBase(),
                                                  OptionLimits::SeasonalTotalOf(owner->lease()),
                                                  AmountDecimals());
    maxpercentage =
        OptionLimits::ResidualMaxPercentage(owner->maxPercentage(), options, PercentageDecimals());

    // No row is chosen yet: both choices are changes, and lay the sheet out.
    // A residual of a kind no row offers shows as "none" standing in for it
    // (its type may even be the code of "none").
    if (payments == 0 || type == CFResidual::kPercentOfCost || type == CFResidual::kFixedAmount)
        PopupResidual()->SetIndex(payments == 0 ? kNoneCode : type);
    else
        PopupResidual()->ShowDefaultRowFor(type);
    PopupResidualOccurs()->SetValue(occurs);
    countChosen_ = false;
    SetOptimumSizes();
    CheckSaveButton();
    OpenWithinWindow();
}

// ---- Choices and value --------------------------------------------------------------

void WResidual::PopupResidual_Change(CFPopupPeriods* control)
{
    // The rows and buttons disappear while the height changes.
    PageResidual()->SetValue(0);
    countChosen_ = true;
    const int row = std::max(control->currentIndex(), 0);
    if (row == 0) {
        payments = 0;
        LabelResidual(1)->hide();
        EditResidual()->hide();
        FocusTrap()->hide();
        LabelResidual(2)->hide();
        PopupResidualOccurs()->hide();
        LabelISO()->hide();
        FitToLastRow(LabelResidual(0));
    } else {
        payments = 1;
        type = row - 1;
        LabelResidual(1)->show();
        LabelResidual(2)->show();
        PopupResidualOccurs()->show();
        LabelISO()->show();
        FocusTrap()->show();
        if (type == CFResidual::kPercentOfCost) {
            EditResidual()->Properties(true, false, 0, maxpercentage, 0);
            LabelISO()->setText(QStringLiteral("%"));
            ShowStored(EditResidual(), SheetNumbers::ShownText(pct, pctvalid, pctprecision));
        } else {
            EditResidual()->Properties(true, false, 0, maxamounts, 1);
            LabelISO()->setText(QString());
            ShowStored(EditResidual(), SheetNumbers::ShownText(amt, amtvalid, amtprecision));
        }
        FitToLastRow(LabelResidual(2));
    }
    PageResidual()->SetValue(1);
    EditResidual()->end(false);
    // The focus never goes to the hidden field, nor away from the pop-up
    // when a key chose the row.
    if (!EditResidual()->isHidden() && !control->ChangedByKey())
        EditResidual()->setFocus();
    CheckSaveButton();
}

void WResidual::PopupResidualOccurs_Change(CFPopupPeriods* control)
{
    // A timing no row carries stays the sheet's until the user picks a row.
    occurs = control->StoredValue();
}

void WResidual::EditResidual_TextChange(EditNumberField* control)
{
    // With "none" chosen the field is hidden and may never have had its
    // limits (a sheet opened on "none"); what it holds then is neither kept
    // value, and judging one by it would drop it. Choosing the kind again
    // writes the kept value into the field under the right limits.
    if (payments != 0) {
        // A value the user types is one for the single payment the sheet
        // shows, as a row chosen would be: a count read that no row shows
        // gives way to what the user sees.
        if (Typed(control))
            countChosen_ = true;
        StoreTyped(control, type, {pct, pctvalid, pctprecision}, {amt, amtvalid, amtprecision});
    }
    CheckSaveButton();
}

void WResidual::EditResidual_MouseEnter(EditNumberField* control)
{
    const std::int32_t decimals =
        type == CFResidual::kFixedAmount ? AmountDecimals() : PercentageDecimals();
    SetHelpTag(control, SheetNumbers::HelpTag(control->Minimum, control->Maximum, decimals));
}

void WResidual::FocusTrap_GotFocus(QLineEdit*)
{
    EditResidual()->setFocus(Qt::TabFocusReason);
}

void WResidual::CheckSaveButton()
{
    ButtonSave()->setEnabled(payments == 0 || EditResidual()->IsValid);
}

void WResidual::CanvasOption_Paint(Canvas*, QPainter& g)
{
    DrawOptionIcon(g, kResidualOption);
}

// ---- OK and Cancel ------------------------------------------------------------------

void WResidual::ButtonSave_Action(QPushButton*)
{
    CFResidual& record = owner->lease().options.residual;
    // A residual of a kind no row offers stays in the record as it was
    // read, unless the user chose a row of the residual choice.
    if (!PopupResidual()->ShowsStandIn()) {
        if (countChosen_ || record.payments == 0 || record.payments == 1)
            record.payments = payments;
        record.type = type;
    }
    record.amt = amt;
    record.amtvalid = amtvalid;
    record.amtprecision = amtprecision;
    record.pct = pct;
    record.pctvalid = pctvalid;
    record.pctprecision = pctprecision;
    record.occurs = occurs;
    owner->UpdatePaymentOption(kResidualOption);
    owner->setNeedsUpdating(true);
    owner->SheetSaved();
    CloseSheet();
}

// ---- The decimal separator ----------------------------------------------------------

void WResidual::Event_Deactivate()
{
    RememberDecimalSeparator();
}

void WResidual::Event_Activate()
{
    if (DecimalSeparatorChanged())
        ResetValue();
}

void WResidual::ResetValue()
{
    if (type == CFResidual::kPercentOfCost && pctvalid)
        ShowStored(EditResidual(), SheetNumbers::ShownText(pct, pctvalid, pctprecision));
    else if (type == CFResidual::kFixedAmount && amtvalid)
        ShowStored(EditResidual(), SheetNumbers::ShownText(amt, amtvalid, amtprecision));
    EditResidual()->end(false);
    CheckSaveButton();
}
