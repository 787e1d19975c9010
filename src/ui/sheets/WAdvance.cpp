/*
 * Carries one lease's advance option through a working copy held in the sheet's members. ShowMe
 * copies the record in, sets the field's limit and selects the pop-up row; the pop-up's Change
 * handler then shows or hides the percentage row and fits the height to it. Typing in the field
 * updates the copy, and both paths end in CheckSaveButton, which decides whether OK may be
 * pressed. The lease stays as it was until ButtonSave_Action writes the copy back and tells the
 * owner.
 */
#include "ui/sheets/WAdvance.h"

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

// Picks the icon that is drawn and also names the option the owner takes in at OK, so both uses
// change together.
constexpr std::int32_t kAdvanceOption = 0;

// clang-format off
const OptionSheet::Design kDesigns[] = {
    // name                  index kind              page left top  width height text                  font     size bold   visible
    {"PageAdvance",          X, Kind::PagePanel,  0,   0,  74, 320, 86, "",                 kNone,   0,  false, true},
    {"ButtonSave",           X, Kind::PushButton, 1, 231, 118,  69, 20, "OK",               kSystem, 13, false, true},
    {"ButtonCancel",         X, Kind::PushButton, 1, 145, 118,  69, 20, "Cancel",           kSystem, 13, false, true},
    {"LabelAdvance",         1, Kind::Label,      1,  20,  78, 157, 18, "Percentage:",      kSmall,  0,  false, true},
    {"EditCostPct",          X, Kind::NumberField,1, 160,  78, 100, 18, "",                 kSmall,  0,  false, true},
    {"LabelAdvance",         2, Kind::Label,      1, 270,  78,  30, 18, "%",                kSmall,  0,  false, true},
    {"SubTitle",             X, Kind::Label,      0,  20,  13, 250, 18, "Advance payments", kSystem, 0,  true,  true},
    {"PopupPaymentsAdvance", X, Kind::Popup,      0, 158,  50, 140, 18, "",                 kSmall,  0,  false, true},
    {"LabelAdvance",         0, Kind::Label,      0,  20,  50, 160, 18, "Payments:",        kSmall,  0,  false, true},
    {"FocusTrap",            X, Kind::TextField,  0, 330,   8,  80, 18, "",                 kSmall,  0,  false, true},
    {"Separator1",           X, Kind::Separator,  0,   0,  36, 360,  4, "",                 kNone,   0,  false, true},
    {"CanvasOption",         X, Kind::Canvas,     0, 283,  17,  17, 13, "",                 kNone,   0,  false, true},
};
// clang-format on

} // namespace

// No owner is known yet: ShowMe attaches it. Code that runs from here, the Open handlers included,
// must not use owner.
WAdvance::WAdvance() : OptionSheet(kDesignSize, QStringLiteral("Advance payments"))
{
    CreateControls();
    FinishMaking();
}

// The table rows are taken by position, so a row added to or moved within kDesigns means
// renumbering the indexes here.
void WAdvance::CreateControls()
{
    Create<PagePanel>(kDesigns[0]);
    // This disabled state does not last: ButtonSave_Open enables the button, and CheckSaveButton
    // settles it when ShowMe fills the sheet.
    auto* save = CreateOKButton(kDesigns[1], OKStarts::kDisabled,
                                [this](QPushButton* button) { ButtonSave_Action(button); });
    OPTION_SHEET_BOUND(save, ButtonSave, Open);
    auto* cancel = CreateCancelButton(kDesigns[2]);
    // The three LabelAdvance controls are told apart by the index column, not by creation order:
    // this one is 1, the unit is 2 and "Payments:", made last, is 0.
    auto* percentageLabel = Create<QLabel>(kDesigns[3]);
    OPTION_SHEET_BOUND(percentageLabel, LabelAdvance, Open);
    auto* field = Create<EditNumberField>(kDesigns[4]);
    On(field, &ControlEvents::MouseEnter, OPTION_SHEET_BOUND(field, EditCostPct, MouseEnter));
    connect(field, &EntryField::TextChange, this,
            OPTION_SHEET_BOUND(field, EditCostPct, TextChange));
    OPTION_SHEET_BOUND(field, EditCostPct, Open);
    auto* unitLabel = Create<QLabel>(kDesigns[5]);
    OPTION_SHEET_BOUND(unitLabel, LabelAdvance, Open);
    auto* title = Create<QLabel>(kDesigns[6]);
    OPTION_SHEET_BOUND(title, SubTitle, Open);
    auto* popup = Create<CFPopupPeriods>(kDesigns[7]);
    OPTION_SHEET_BOUND(popup, PopupPaymentsAdvance, Open);
    connect(popup, &CFPopupPeriods::Change, this,
            OPTION_SHEET_BOUND(popup, PopupPaymentsAdvance, Change));
    auto* paymentsLabel = Create<QLabel>(kDesigns[8]);
    OPTION_SHEET_BOUND(paymentsLabel, LabelAdvance, Open);
    // With its left edge at 330 the trap lies beyond the 320 wide sheet, so it can be shown
    // without being seen and still catch the focus.
    auto* trap = Create<QLineEdit>(kDesigns[9]);
    On(trap, &ControlEvents::GotFocus, OPTION_SHEET_BOUND(trap, FocusTrap, GotFocus));
    KeepOutOfTabOrder(trap);
    Create<QFrame>(kDesigns[10]);
    auto* icon = Create<Canvas>(kDesigns[11]);
    BindPaint(icon, QStringLiteral("CanvasOption_Paint"),
              [this, icon](QPainter& g) { CanvasOption_Paint(icon, g); });

    // Down the rows, then Cancel and OK as they stand, left to right.
    ChainFocus({popup, field, cancel, save});
}

// ---- Accessors ----------------------------------------------------------------------

OPTION_SHEET_CONTROL(WAdvance, PagePanel, PageAdvance)
OPTION_SHEET_CONTROL(WAdvance, QPushButton, ButtonSave)
OPTION_SHEET_CONTROL(WAdvance, QPushButton, ButtonCancel)
OPTION_SHEET_CONTROL_SET(WAdvance, QLabel, LabelAdvance)
OPTION_SHEET_CONTROL(WAdvance, EditNumberField, EditCostPct)
OPTION_SHEET_CONTROL(WAdvance, QLabel, SubTitle)
OPTION_SHEET_CONTROL(WAdvance, CFPopupPeriods, PopupPaymentsAdvance)
OPTION_SHEET_CONTROL(WAdvance, QLineEdit, FocusTrap)
OPTION_SHEET_CONTROL(WAdvance, QFrame, Separator1)
OPTION_SHEET_CONTROL(WAdvance, Canvas, CanvasOption)

// ---- Open handlers ------------------------------------------------------------------

void WAdvance::ButtonSave_Open(QPushButton* control)
{
    control->setEnabled(true);
}

void WAdvance::LabelAdvance_Open(QLabel* control)
{
    // Index 2, the percent sign, gets no text here and keeps the one from its design row.
    const std::int32_t index = Registry().IndexOf(control);
    if (index == 0)
        control->setText(QStringLiteral("Payments:"));
    else if (index == 1)
        control->setText(QStringLiteral("Percentage:"));
}

void WAdvance::EditCostPct_Open(EditNumberField* control)
{
    control->setBackgroundColor(QColor::fromRgb(kEmptyFieldColour));
}

void WAdvance::SubTitle_Open(QLabel* control)
{
    control->setText(QStringLiteral("Advance payments"));
}

void WAdvance::PopupPaymentsAdvance_Open(CFPopupPeriods* control)
{
    // The pop-up needs its list before ShowMe can select a row in it.
    control->Setup(OptionLists::kAdvance);
}

// ---- Showing ------------------------------------------------------------------------

void WAdvance::ShowMe(SheetOwner& window, const CFAdvance& advance)
{
    // Has to come first, because the limit below is worked out from the owner.
    Attach(window);
    paymenttype = advance.paymenttype;
    pct = advance.pct;
    pctvalid = advance.pctvalid;
    pctprecision = advance.pctprecision;

    // Worked out once per opening, from the residual the lease holds at that moment; nothing in
    // this class refreshes it while the sheet is open.
    maxadvancepct = OptionLimits::MaxAdvancePct(
        owner->maxPercentage(), owner->lease().options.residual, PercentageDecimals());
    // The limits go in before the row is selected and the stored text is shown, since both lead to
    // a check of the field's validity.
    EditCostPct()->Properties(true, false, 0, maxadvancepct, 0);
    // No row is selected yet, so this is a change and lays the sheet out.
    PopupPaymentsAdvance()->SetIndex(paymenttype);
    // A stored percentage that is not valid is not written into the field, though its value and
    // flag stay in the copy.
    if (pctvalid)
        ShowStored(EditCostPct(), SheetNumbers::ShownText(pct, pctvalid, pctprecision));
    SetOptimumSizes();
    // The pop-up's change already ran this check, but before the stored percentage was in the
    // field.
    CheckSaveButton();
    OpenWithinWindow();
}

// ---- Layout and input ---------------------------------------------------------------

void WAdvance::PopupPaymentsAdvance_Change(CFPopupPeriods* control)
{
    // A code no row carries stays the sheet's until the user picks a row;
    // the sheet shows "none" for it.
    paymenttype = control->StoredValue();
    // The rows and buttons disappear while the height changes.
    PageAdvance()->SetValue(0);
    // Every other code, including one that no row carries, takes the short layout below.
    if (paymenttype == CFAdvance::kPercentOfCost) {
        EditCostPct()->show();
        FocusTrap()->show();
        // A row chosen with a key keeps the keyboard in the pop-up.
        if (!control->ChangedByKey())
            EditCostPct()->setFocus();
        LabelAdvance(1)->show();
        LabelAdvance(2)->show();
        // The last row is now the percentage row, designed at top 78; without it the "Payments:"
        // row at 50 sets the height.
        FitToLastRow(LabelAdvance(2));
    } else {
        EditCostPct()->hide();
        // The trap goes with the field, or it would pass the focus on to a hidden control.
        FocusTrap()->hide();
        LabelAdvance(1)->hide();
        LabelAdvance(2)->hide();
        FitToLastRow(LabelAdvance(0));
    }
    // OK and Cancel belong to page 1 as well, so leaving this out would keep them hidden too. It
    // precedes the check, which may put the focus in the field.
    PageAdvance()->SetValue(1);
    CheckSaveButton();
}

void WAdvance::EditCostPct_TextChange(EditNumberField* control)
{
    // Text that the sheet itself puts into the field does not alter the copy; it merely has OK
    // checked again.
    if (Typed(control))
        SheetNumbers::StorePercentage({pct, pctvalid, pctprecision}, control->IsValid,
                                      control->Value, control->Precision, PercentageDecimals());
    CheckSaveButton();
}

void WAdvance::EditCostPct_MouseEnter(EditNumberField* control)
{
    // The range comes from the field's own limits, so the tag names the same bounds that the field
    // applies.
    SetHelpTag(control,
               SheetNumbers::HelpTag(control->Minimum, control->Maximum, PercentageDecimals()));
}

void WAdvance::FocusTrap_GotFocus(QLineEdit*)
{
    EditCostPct()->setFocus(Qt::TabFocusReason);
}

void WAdvance::CanvasOption_Paint(Canvas*, QPainter& g)
{
    DrawOptionIcon(g, kAdvanceOption);
}

void WAdvance::CheckSaveButton()
{
    if (PopupPaymentsAdvance()->ValueSet() == CFAdvance::kPercentOfCost) {
        ButtonSave()->setEnabled(EditCostPct()->IsValid);
        // The caret goes back to the end and the focus stays in the field,
        // unless a key in the pop-up just chose the row.
        EditCostPct()->end(false);
        if (!PopupPaymentsAdvance()->ChangedByKey())
            EditCostPct()->setFocus();
    } else {
        // Whatever the hidden field holds must not block a row that needs no percentage.
        ButtonSave()->setEnabled(true);
    }
}

// ---- OK and Cancel ------------------------------------------------------------------

void WAdvance::ButtonSave_Action(QPushButton*)
{
    // A reference into the owner's lease: the assignments take effect there directly, and all four
    // are made before the owner is told.
    CFAdvance& advance = owner->lease().options.advance;
    advance.paymenttype = paymenttype;
    advance.pct = pct;
    advance.pctvalid = pctvalid;
    advance.pctprecision = pctprecision;
    owner->UpdatePaymentOption(kAdvanceOption);
    owner->CheckEditLeasePmtsProperties();
    owner->setNeedsUpdating(true);
    owner->SheetSaved();
    // Stays last, because the sheet deletes itself once it has closed.
    CloseSheet();
}

// ---- The decimal separator ----------------------------------------------------------

void WAdvance::Event_Deactivate()
{
    // Noted on leaving and compared on return, as the system's separator can change while another
    // window is in front.
    RememberDecimalSeparator();
}

void WAdvance::Event_Activate()
{
    if (DecimalSeparatorChanged())
        ResetValue();
}

void WAdvance::ResetValue()
{
    // The text is built again from the stored number, not from what the field shows: 12.5 may have
    // to become 12,5. Without a valid number the text is left alone.
    if (pctvalid)
        ShowStored(EditCostPct(), SheetNumbers::ShownText(pct, pctvalid, pctprecision));
    EditCostPct()->end(false);
    CheckSaveButton();
}
