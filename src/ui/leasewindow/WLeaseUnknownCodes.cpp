// A lease whose coded settings hold a code the calculation does not know: the
// window shows such a code without taking the row it falls back to for a
// choice, keeps the frequency checks to codes they can name, and tells the
// user which setting is unknown, in an alert of the window.
#include "ui/leasewindow/WLease.h"

#include "lease/model/LeaseCodes.h"
#include "lease/model/WholeNumber.h"
#include "lease/results/ResultButtons.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/UserTyping.h"
#include "texts/MStandardStrings.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QScopedValueRollback>

void WLease::ShowStoredFrequency(CFPopupPeriods* popup, std::int32_t code, bool known)
{
    const QScopedValueRollback quiet(showingStoredCode_, !known);
    const QScopedValueRollback stored(showingStoredPair_, true);
    popup->SetValue(code);
    // The caption names the frequency stored, also where no change is
    // reported (the row shown was selected already) or none runs (a code
    // no row shows).
    if (popup == PopupPPY())
        BevelButtonResult(0)->SetCaption(
            QString::fromStdString(ResultButtons::PeriodicPaymentCaption(code)));
}

bool WLease::FrequenciesKnown() const
{
    const CFLeaseRecord& record = document_->model().lease;
    return LeaseCodes::IsKnownCompounding(WholeNumber(record.value[LeaseSlot::kComputeMethod]),
                                          WholeNumber(record.value[LeaseSlot::kCompounding])) &&
        LeaseCodes::IsKnownPaymentsPerYear(WholeNumber(record.value[LeaseSlot::kPaymentsPerYear]));
}

void WLease::TellUnknownSetting(bool again)
{
    // A window not yet filled holds no lease of the user's, only zeros.
    if (!showsLease_)
        return;
    // The user's action left the lease uncalculated: what was told before
    // is told again, so that no action seems to have failed silently.
    if (again)
        document_->state.unknownSettingTold.fill(false);
    const CFLeaseRecord& record = lease();
    const std::optional<LeaseCodes::Setting> unknown = LeaseCodes::UnknownSetting(record);
    if (!unknown)
        return;
    bool& told = document_->state.unknownSettingTold[static_cast<std::size_t>(*unknown)];
    if (told)
        return;
    told = true;
    // Shown once the current event has ended, as the activation's messages
    // are (an alert within it would deactivate the window half-way), and
    // after any other alert of this window, titled with its document's name.
    const MAlertTexts::AlertText alert {LeaseCodes::UnknownSettingMessage(*unknown, record),
                                        std::string(), MStandardStrings::sOK(), std::nullopt,
                                        std::nullopt};
    MAlerts::PostAlert(alert, this);
}

void WLease::TellUnknownSettingOfTyping()
{
    // A typed value can put the lease at fault as well as an answer: a term
    // or an amount that leaves the seasonal months more than the lease
    // holds. A lease without fault forgets what was told at once, so that a
    // fault brought back, however quickly, is told again.
    LeaseWindowState& state = document_->state;
    if (!LeaseCodes::UnknownSetting(lease())) {
        state.unknownSettingTold.fill(false);
        return;
    }
    // Told once, when the user has paused, never under the typing; one
    // wait at a time, which judges the lease as it then stands.
    if (state.unknownSettingWaits)
        return;
    state.unknownSettingWaits = true;
    UserTyping::AfterTyping(*this, [this] {
        document_->state.unknownSettingWaits = false;
        // It belongs to its window: while another is in use it stays untold,
        // and this window's next activation tells it.
        if (isActiveWindow())
            TellUnknownSetting();
    });
}
