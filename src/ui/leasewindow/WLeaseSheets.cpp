// The lease window's side of its option sheets: taking a payment option in
// after a sheet's OK (its summary, its button's in-use mark, the amount
// field's limits, the modified state), and the window as a sheet's owner.
// Nothing here recalculates: the activation that follows the sheet does.
#include "ui/leasewindow/WLease.h"

#include "lease/model/CFLeaseRecord.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

namespace {

// Payment-option numbers.
constexpr std::int32_t kAdvance = 0;
constexpr std::int32_t kStepUp = 1;
constexpr std::int32_t kSeasonal = 2;
constexpr std::int32_t kStepDown = 3;
constexpr std::int32_t kResidual = 4;

} // namespace

void WLease::UpdatePaymentOption(std::int32_t option)
{
    switch (option) {
    case kAdvance:
        UpdateAdvance();
        break;
    case kStepUp:
        UpdateStepUp();
        break;
    case kSeasonal:
        UpdateSeasonal();
        break;
    case kStepDown:
        UpdateStepDown();
        break;
    case kResidual:
        UpdateResidual();
        break;
    default:
        break;
    }
}

void WLease::UpdateAdvance()
{
    SetEditLeaseAmountProperties();
    OptionsSetInfo(kAdvance);
    SetDirty(true);
}

void WLease::UpdateStepUp()
{
    SetEditLeaseAmountProperties();
    OptionsSetInfo(kStepUp);
    SetDirty(true);
}

void WLease::UpdateSeasonal()
{
    // The seasonal months impose no minimum lease amount.
    OptionsSetInfo(kSeasonal);
    SetDirty(true);
}

void WLease::UpdateStepDown()
{
    SetEditLeaseAmountProperties();
    OptionsSetInfo(kStepDown);
    SetDirty(true);
}

void WLease::UpdateResidual()
{
    SetEditLeaseAmountProperties();
    OptionsSetInfo(kResidual);
    SetDirty(true);
}

void WLease::OptionsSetInfo(std::int32_t option)
{
    const CFOptions& options = lease().options;
    const std::string& currency = screencur();
    std::string summary;
    bool used = false;
    QWButtonClass* button = nullptr;
    switch (option) {
    case kAdvance:
        summary = options.advance.description();
        used = options.advance.used();
        button = QWButtonAdvance();
        break;
    case kStepUp:
        summary = options.stepup.description(currency, 0);
        used = options.stepup.used();
        button = QWButtonStepUp();
        break;
    case kSeasonal:
        summary = options.seasonal.description(currency);
        used = options.seasonal.used();
        button = QWButtonSeasonal();
        break;
    case kStepDown:
        summary = options.stepdown.description(currency, 1);
        used = options.stepdown.used();
        button = QWButtonStepDown();
        break;
    case kResidual:
        summary = options.residual.description(currency);
        used = options.residual.used();
        button = QWButtonResidual();
        break;
    default:
        return;
    }
    LeaseWindowState& state = document_->state;
    state.optioninfo[static_cast<std::size_t>(option)] = summary;
    state.optionused[static_cast<std::size_t>(option)] = used;
    // The new marking shows at the button's next drawing.
    if (button)
        button->IsActive = used;
}

QWidget* WLease::SheetParent()
{
    return this;
}

void WLease::SheetSaved()
{
    document_->state.sheetSaved = true;
}

void WLease::SheetClosed()
{
    // The window's activation step, once, whether or not the window system
    // activates the window again; then the sheet commands come back.
    Event_Activate();
    HoldSheetCommands(false);
}
