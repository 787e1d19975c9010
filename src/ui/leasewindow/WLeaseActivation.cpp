// The lease window's activation and deactivation: what changed while the
// window was not active (through an option sheet, or the system's number
// and date formats) is applied when it is active again, the compounding
// frequency is kept to what the compute method allows, and the lease is
// recalculated once when anything asked for it.
#include "ui/leasewindow/WLease.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/WholeNumber.h"
#include "lease/results/MTValue.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/WaitingOnUser.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QFileInfo>

#include <optional>
#include <string>

namespace {

void EnableButtons(WLease& window, bool enabled)
{
    for (std::int32_t k = 0; k <= 3; ++k) {
        TBBevelButtonResult* result = window.BevelButtonResult(k);
        result->SetButtonEnabled(enabled);
        result->repaint();
    }
    for (QWButtonClass* button :
         {window.QWButtonOptions(), window.QWButtonAdvance(), window.QWButtonStepUp(),
          window.QWButtonSeasonal(), window.QWButtonStepDown(), window.QWButtonResidual()})
        button->SetEnabled(enabled);
}

} // namespace

void WLease::Event_Deactivate()
{
    document_->RememberSettings(MDates::gSystemFormat, MNumberFormatting::gDecSep);
    EnableButtons(*this, false);
}

void WLease::Event_Activate()
{
    document_->state.curprecision = WholeNumber(lease().value[LeaseSlot::kAmountDecimals]);
    // The sheet's own closing brings the window back; until then nothing
    // that the sheet may still change is taken in.
    if (sheetshown())
        return;
    // Nor while an alert of this window is up (the window system may hand
    // the window its activation under it): the checks and their alerts wait
    // until it has been answered, so that one alert shows at a time.
    if (WaitingOnUser::Waits(this)) {
        WaitingOnUser::WhenFree(this, [this] {
            if (isActiveWindow())
                Event_Activate();
        });
        return;
    }
    LeaseWindowState& state = document_->state;
    CFLeaseRecord& record = lease();
    const auto slot = [&record](std::size_t s) { return WholeNumber(record.value[s]); };
    std::optional<std::string> message;
    std::optional<MAlertTexts::AlertText> alert;
    bool changedByUser = false;
    // Whether the user changed the lease while the window was inactive (a
    // sheet's OK, new decimals or a new compute method); the system's new
    // formats and the window's own adjustment of the compounding are no
    // change of the user's.
    bool leaseChangedByUser = state.needsUpdating;
    {
        // Set for the steps below and cleared after them, not restored. A
        // rounding rewrite clears it on its own, so that the later steps of
        // this activation count as edits.
        document_->SetDoingUpdate(true);
        // The slots are compared as the whole numbers the window uses and
        // remembers: a document's 2.5 decimals are 2, not a change at every
        // activation.
        if (slot(LeaseSlot::kAmountDecimals) != state.lastAmtRounding) {
            UpdateAmountsRounding();
            state.needsUpdating = true;
            leaseChangedByUser = true;
        }
        if (slot(LeaseSlot::kPercentageDecimals) != state.lastPctRounding) {
            UpdatePercentagesRounding();
            leaseChangedByUser = true;
        }
        if (MDates::gSystemFormat != state.lastdateformat) {
            ResetInputDate();
            state.needsUpdating = true;
        }
        if (MNumberFormatting::gDecSep != state.lastdecsep) {
            ResetInputValues();
            state.needsUpdating = true;
        }
        const std::int32_t method = slot(LeaseSlot::kComputeMethod);
        if (method != state.lastComputeMethod) {
            SetupPopupCPY(method);
            // A method the calculation does not know was told as unknown
            // when it arrived: the compounding stays as it was, to be judged
            // under the new method.
            if (LeaseCodes::IsKnownComputeMethod(state.lastComputeMethod)) {
                const MTValue::KeptCompounding kept = MTValue::NewCPYCompatibleWithCM(
                    slot(LeaseSlot::kCompounding), state.lastComputeMethod, method);
                message = kept.message;
                if (kept.compounding != record.value[LeaseSlot::kCompounding])
                    record.value[LeaseSlot::kCompounding] = kept.compounding;
            }
            // The user's new method refilled the compounding list: a row
            // shown for a code the list lacks is what the user now sees,
            // and so what is stored.
            if (LeaseCodes::IsKnownComputeMethod(method) &&
                !LeaseCodes::IsKnownCompounding(method, slot(LeaseSlot::kCompounding))) {
                ShowStoredFrequency(PopupCPY(), slot(LeaseSlot::kCompounding), false);
                record.value[LeaseSlot::kCompounding] = PopupCPY()->ValueSet();
            }
            state.needsUpdating = true;
            leaseChangedByUser = true;
        }
        // What the user changed (a sheet's OK, new preferences) before the
        // window's own adjustment below, which is told by its own alert.
        changedByUser = state.needsUpdating;
        const std::int32_t compounding = slot(LeaseSlot::kCompounding);
        const std::int32_t payments = slot(LeaseSlot::kPaymentsPerYear);
        // A frequency no row shows is told as unknown, not judged: the alert
        // could not name it.
        if (FrequenciesKnown())
            alert = MTValue::AlertForComputeMethod(compounding, payments, method);
        if (alert) {
            record.value[LeaseSlot::kCompounding] =
                MTValue::CompatibleCPY(compounding, payments, method);
            state.needsUpdating = true;
        }
        ShowStoredFrequency(PopupCPY(), slot(LeaseSlot::kCompounding),
                            LeaseCodes::IsKnownCompounding(method, slot(LeaseSlot::kCompounding)));
        document_->SetDoingUpdate(false);
    }

    SetCashFlowValues();
    SetEditLeaseAmountProperties();
    CheckEditLeasePmtsProperties();
    ListInfoGeneralOptions();
    ListInfoPaymentOptions();
    UpdateCanvasTValueCompatibility();
    const bool applied = state.needsUpdating;
    if (applied) {
        // A new lease the user has not changed yet stays unmodified: closing
        // it asks nothing, whatever the window adjusted on its own (the
        // compounding its mode refuses, told by the alert below). A lease
        // read from a file keeps the adjustment as a change to save.
        if (!leaseChangedByUser && !document_->IsModified() && !GetDocFile())
            ClearAndRecalculate();
        else
            InputChanged();
        UpdateOptionButtons();
    }
    state.needsUpdating = false;
    // What was applied counts as seen: an activation that follows without a
    // deactivation between (the window system's own, after a sheet closed)
    // finds nothing to apply again.
    state.lastAmtRounding = slot(LeaseSlot::kAmountDecimals);
    state.lastPctRounding = slot(LeaseSlot::kPercentageDecimals);
    state.lastdateformat = MDates::gSystemFormat;
    state.lastdecsep = MNumberFormatting::gDecSep;
    state.lastComputeMethod = slot(LeaseSlot::kComputeMethod);

    EnableButtons(*this, true);
    FollowDocumentFile();
    if (!windowFilePath().isEmpty())
        SetDocumentTitle(QFileInfo(windowFilePath()).fileName());
    // The file may have been made writable or read-only meanwhile: the menus
    // are judged anew for what it is now.
    RefreshMenuItems();

    // The message and the alert wait until the activation has ended (shown
    // within it, their own windows would deactivate this one half-way) and
    // until any other alert of this window has been answered.
    if (message)
        MAlerts::PostMessage(*message, this);
    if (alert)
        MAlerts::PostAlert(*alert, this);
    // Told again after every answer of the user's, whatever it changed: a
    // sheet's OK, new preferences, an applied change; once per answer, as
    // what was told is marked told until the next one.
    const bool answered = changedByUser || state.sheetSaved ||
        state.lastPreferenceChanges != MGlobalsAndConstants::gPreferenceChanges;
    state.sheetSaved = false;
    state.lastPreferenceChanges = MGlobalsAndConstants::gPreferenceChanges;
    TellUnknownSetting(answered);
    // A warning's alert that came due while another window was in use comes
    // now, after what the activation has to say.
    PostWarningAlert();
}
