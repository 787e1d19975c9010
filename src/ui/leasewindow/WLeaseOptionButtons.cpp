// The lease window's option buttons and Options menu: each opens the sheet of
// one option on the window's own record, one sheet at a time; the buttons'
// help tags summarise the options; Reset All and Clear All switch every
// payment option off after a confirmation.
#include "ui/leasewindow/WLease.h"

#include "lease/results/ComputeOptionTexts.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/controls/SystemBeep.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"
#include "ui/shell/MenuBarFocus.h"
#include "texts/MStandardStrings.h"
#include "texts/ResourceStrings.h"

#include <QAction>
#include <QPointer>

#include <array>
#include <utility>

namespace {

// Picture sets of the buttons: the compute options, then payment option n at 7 + n.
constexpr int kComputeOptionsPicture = 6;
constexpr int kFirstPaymentOptionPicture = 7;
constexpr int kPictureButton = 1;

constexpr std::int32_t kStepUpDirection = 0;
constexpr std::int32_t kStepDownDirection = 1;

// The answer of a lease alert's action button.
constexpr std::int32_t kConfirmed = 1;

constexpr std::array<const char*, 5> kHeadings = {
    "Advance payments:", "Step up payments:", "Seasonal payments:", "Step down payments:",
    "Residual payment:"};

void OpenPictureButton(QWButtonClass* control, int type)
{
    // Through the setters, so that the button draws its picture at once.
    control->SetButtonStyle(kPictureButton);
    control->SetButtonType(type);
}

void SetHelpTag(QWidget* control, const std::string& text)
{
    control->setToolTip(QString::fromStdString(ResourceStrings::SetHelpTag(text)));
}

} // namespace

// ---- One sheet at a time ------------------------------------------------------------------

// While a sheet is shown the option buttons and the Options menu's sheet
// and reset items take no command; they are given back when it has closed.
void WLease::HoldSheetCommands(bool held)
{
    if (held) {
        // Chosen from the Options menu, the sheet opens while the bar may
        // still hold the focus: the control it came from opened it.
        sheetOpener_ = MenuBarFocus::FocusedControl(*this);
    }
    // The button that has the focus keeps it, and so stays enabled: a
    // disabled control hands its focus on, and the window behind the sheet
    // would then show it, its text selected, in the next field. The modal
    // sheet keeps that button from being pressed, and a second sheet is
    // refused while one is shown.
    const QWidget* focused = focusWidget();
    for (QWidget* button : OptionButtons()) {
        if (!held || button != focused)
            button->setEnabled(!held);
    }
    for (QAction* item : OptionsMenuItems())
        item->setEnabled(!held);
    if (!held && sheetOpener_) {
        if (sheetOpener_->isVisible() && sheetOpener_->isEnabled())
            sheetOpener_->setFocus(Qt::OtherFocusReason);
        sheetOpener_.clear();
    }
}

std::vector<QWidget*> WLease::OptionButtons() const
{
    return {QWButtonOptions(),  QWButtonAdvance(),  QWButtonStepUp(),
            QWButtonSeasonal(), QWButtonStepDown(), QWButtonResidual()};
}

std::vector<QAction*> WLease::OptionsMenuItems() const
{
    std::vector<QAction*> items;
    for (QAction* item : {ToolsComputeOptions(), ToolsAdvancePayments(), ToolsStepUpPayments(),
                          ToolsSeasonalPayments(), ToolsStepDownPayments(), ToolsResidualPayment(),
                          ToolsResetPaymentOptions(), ToolsClearPaymentOptions()}) {
        if (item)
            items.push_back(item);
    }
    return items;
}

// ---- Opening the sheets ----------------------------------------------------------------------

void WLease::ShowSheet(std::int32_t option)
{
    switch (option) {
    case 0:
        ShowAdvance();
        break;
    case 1:
        ShowStepUps();
        break;
    case 2:
        ShowSeasonal();
        break;
    case 3:
        ShowStepDowns();
        break;
    case 4:
        ShowResidual();
        break;
    case 5:
        ShowLeaseOptions();
        break;
    default:
        break;
    }
}

void WLease::ShowLeaseOptions()
{
    if (sheetshown())
        return;
    HoldSheetCommands(true);
    auto* sheet = new WLeaseOptions; // deletes itself when it closes
    setNeedsUpdating(false);
    sheet->ShowMe(*this);
}

void WLease::ShowAdvance()
{
    if (sheetshown())
        return;
    HoldSheetCommands(true);
    document_->state.lastOption = 0;
    (new WAdvance)->ShowMe(*this, lease().options.advance);
}

void WLease::ShowStepUps()
{
    if (sheetshown())
        return;
    HoldSheetCommands(true);
    document_->state.lastOption = 1;
    (new WSteps)->ShowMe(*this, lease().options.stepup, kStepUpDirection);
}

void WLease::ShowSeasonal()
{
    if (sheetshown())
        return;
    HoldSheetCommands(true);
    document_->state.lastOption = 2;
    (new WSeasonal)->ShowMe(*this, lease().options.seasonal);
}

void WLease::ShowStepDowns()
{
    if (sheetshown())
        return;
    HoldSheetCommands(true);
    document_->state.lastOption = 3;
    (new WSteps)->ShowMe(*this, lease().options.stepdown, kStepDownDirection);
}

void WLease::ShowResidual()
{
    if (sheetshown())
        return;
    HoldSheetCommands(true);
    document_->state.lastOption = 4;
    (new WResidual)->ShowMe(*this, lease().options.residual);
}

// ---- The buttons ------------------------------------------------------------------------------

void WLease::QWButtonOptions_Open(QWButtonClass* control)
{
    OpenPictureButton(control, kComputeOptionsPicture);
}

void WLease::QWButtonAdvance_Open(QWButtonClass* control)
{
    OpenPictureButton(control, kFirstPaymentOptionPicture + 0);
}

void WLease::QWButtonStepUp_Open(QWButtonClass* control)
{
    OpenPictureButton(control, kFirstPaymentOptionPicture + 1);
}

void WLease::QWButtonSeasonal_Open(QWButtonClass* control)
{
    OpenPictureButton(control, kFirstPaymentOptionPicture + 2);
}

void WLease::QWButtonStepDown_Open(QWButtonClass* control)
{
    OpenPictureButton(control, kFirstPaymentOptionPicture + 3);
}

void WLease::QWButtonResidual_Open(QWButtonClass* control)
{
    OpenPictureButton(control, kFirstPaymentOptionPicture + 4);
}

void WLease::QWButtonOptions_Action(QWButtonClass*, std::int32_t)
{
    ShowLeaseOptions();
}

void WLease::QWButtonAdvance_Action(QWButtonClass*, std::int32_t)
{
    ShowAdvance();
}

void WLease::QWButtonStepUp_Action(QWButtonClass*, std::int32_t)
{
    ShowStepUps();
}

void WLease::QWButtonSeasonal_Action(QWButtonClass*, std::int32_t)
{
    ShowSeasonal();
}

void WLease::QWButtonStepDown_Action(QWButtonClass*, std::int32_t)
{
    ShowStepDowns();
}

void WLease::QWButtonResidual_Action(QWButtonClass*, std::int32_t)
{
    ShowResidual();
}

void WLease::QWButtonOptions_MouseEnter(QWButtonClass* control)
{
    SetHelpTag(control, ComputeOptionTexts::HelpTag(lease(), MStandardStrings::sCR()));
}

void WLease::ShowOptionHelpTag(QWButtonClass* control, std::int32_t option)
{
    OptionsSetInfo(option);
    const auto n = static_cast<std::size_t>(option);
    SetHelpTag(control, kHeadings[n] + MStandardStrings::sCR() + document_->state.optioninfo[n]);
}

void WLease::QWButtonAdvance_MouseEnter(QWButtonClass* control)
{
    ShowOptionHelpTag(control, 0);
}

void WLease::QWButtonStepUp_MouseEnter(QWButtonClass* control)
{
    ShowOptionHelpTag(control, 1);
}

void WLease::QWButtonSeasonal_MouseEnter(QWButtonClass* control)
{
    ShowOptionHelpTag(control, 2);
}

void WLease::QWButtonStepDown_MouseEnter(QWButtonClass* control)
{
    ShowOptionHelpTag(control, 3);
}

void WLease::QWButtonResidual_MouseEnter(QWButtonClass* control)
{
    ShowOptionHelpTag(control, 4);
}

// ---- The Options menu -------------------------------------------------------------------------

bool WLease::ToolsComputeOptions_Action()
{
    ShowLeaseOptions();
    return false;
}

bool WLease::ToolsAdvancePayments_Action()
{
    ShowSheet(0);
    return false;
}

bool WLease::ToolsStepUpPayments_Action()
{
    ShowSheet(1);
    return false;
}

bool WLease::ToolsSeasonalPayments_Action()
{
    ShowSheet(2);
    return false;
}

bool WLease::ToolsStepDownPayments_Action()
{
    ShowSheet(3);
    return false;
}

bool WLease::ToolsResidualPayment_Action()
{
    ShowSheet(4);
    return false;
}

bool WLease::ToolsResetPaymentOptions_Action()
{
    OptionsResetAll();
    return false;
}

bool WLease::ToolsClearPaymentOptions_Action()
{
    OptionsClearAll();
    return false;
}

// ---- Summaries, Reset All and Clear All ---------------------------------------------------------

void WLease::UpdateOptionButtons()
{
    for (std::int32_t option = 0; option < 5; ++option)
        OptionsSetInfo(option);
    for (QWButtonClass* button : {QWButtonOptions(), QWButtonAdvance(), QWButtonStepUp(),
                                  QWButtonSeasonal(), QWButtonStepDown(), QWButtonResidual()})
        button->SetEnabled(true);
}

void WLease::OptionsResetAll()
{
    SystemBeep::Beep();
    AskToTakeOptionsOff(2, [](CFOptions& options) {
        options.advance.paymenttype = 0;
        options.stepup.steps = 0;
        for (std::size_t month = 1; month <= 12; ++month)
            options.seasonal.month[month] = false;
        options.stepdown.steps = 0;
        options.residual.payments = 0;
    });
}

void WLease::OptionsClearAll()
{
    for (int k = 0; k < 3; ++k)
        SystemBeep::Beep();
    AskToTakeOptionsOff(3, [](CFOptions& options) {
        options.advance.paymenttype = 0;
        options.stepup.steps = 0;
        options.stepdown.steps = 0;
        options.residual.payments = 0;
        options.advance.pctvalid = false;
        options.residual.amtvalid = false;
        options.residual.pctvalid = false;
        for (std::size_t i = 0; i <= 12; ++i) {
            for (CFStep* step : {&options.stepup, &options.stepdown}) {
                step->amtvalid[i] = false;
                step->pctvalid[i] = false;
                step->type[i] = 0;
            }
            options.seasonal.month[i] = false;
            options.seasonal.monthpct[i] = 0;
        }
    });
}

void WLease::AskToTakeOptionsOff(std::int32_t alert, std::function<void(CFOptions&)> takeOff)
{
    MAlerts::AskLeaseAlert(
        alert, std::string(), 0, this,
        [self = QPointer<WLease>(this), takeOff = std::move(takeOff)](std::int32_t answer) {
            if (!self)
                return;
            if (answer != kConfirmed) {
                // Cancelled, nothing changes, yet the document counts as
                // modified.
                self->SetDirty(true);
                return;
            }
            takeOff(self->lease().options);
            self->OptionsTakenOff();
        });
}

void WLease::OptionsTakenOff()
{
    for (std::int32_t option = 0; option < 5; ++option)
        OptionsSetInfo(option);
    for (QWButtonClass* button : {QWButtonAdvance(), QWButtonStepUp(), QWButtonSeasonal(),
                                  QWButtonStepDown(), QWButtonResidual()})
        button->UpdateIcon();
    SetEditLeaseAmountProperties();
    SetEditLeasePmtsProperties();
    CalculateLease();
    SetDirty(true);
}
