// A lease whose coded settings hold a code the calculation does not know: the
// window shows such a code without taking the row it falls back to for a
// choice, keeps the frequency checks to codes they can name, and tells the
// user which setting is unknown.
#include "ui/leasewindow/WLease.h"

#include "lease/model/LeaseCodes.h"
#include "lease/model/WholeNumber.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/MAlerts.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QScopedValueRollback>

void WLease::ShowStoredFrequency(CFPopupPeriods* popup, std::int32_t code, bool known)
{
    const QScopedValueRollback quiet(showingStoredCode_, !known);
    const QScopedValueRollback stored(showingStoredPair_, true);
    popup->SetValue(code);
}

bool WLease::FrequenciesKnown() const
{
    const CFLeaseRecord& record = document_->model().lease;
    return LeaseCodes::IsKnownCompounding(WholeNumber(record.value[LeaseSlot::kComputeMethod]),
                                          WholeNumber(record.value[LeaseSlot::kCompounding])) &&
        LeaseCodes::IsKnownPaymentsPerYear(WholeNumber(record.value[LeaseSlot::kPaymentsPerYear]));
}

void WLease::TellUnknownSetting()
{
    // A window not yet filled holds no lease of the user's, only zeros.
    if (!showsLease_)
        return;
    const CFLeaseRecord& record = lease();
    const std::optional<LeaseCodes::Setting> unknown = LeaseCodes::UnknownSetting(record);
    if (!unknown)
        return;
    bool& told = document_->state.unknownSettingTold[static_cast<std::size_t>(*unknown)];
    if (told)
        return;
    told = true;
    // Shown once the current event has ended, as the activation's messages
    // are (a message box within it would deactivate the window half-way),
    // and after any other alert of this window.
    MAlerts::PostMessage(LeaseCodes::UnknownSettingMessage(*unknown, record), this);
}
