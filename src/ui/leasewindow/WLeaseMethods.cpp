// The lease window's own methods. What touches no widget is the document's
// and its model's; the window forwards to them.
#include "ui/leasewindow/WLease.h"

#include "ui/controls/SystemBeep.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <algorithm>

// ---- Forwarding to the document and its model -----------------------------

void WLease::SetDirty(bool modified)
{
    document_->SetDirty(modified);
}

void WLease::GetEvent(std::int32_t eventNumber)
{
    document_->model().GetEvent(eventNumber);
}

void WLease::CalculateAmounts()
{
    document_->model().CalculateAmounts();
}

void WLease::CalculateAndSetVariable()
{
    document_->model().CalculateAndSetVariable();
}

QString WLease::CalculateDuration(std::int32_t days) const
{
    return QString::fromStdString(LeaseModel::CalculateDuration(days));
}

void WLease::SetTheme(std::int32_t theme)
{
    document_->model().SetTheme(theme);
}

void WLease::SetCashFlowValues()
{
    document_->model().SetCashFlowValues();
}

void WLease::CalculateAPR()
{
    document_->model().CalculateAPR();
}

double WLease::MinimumLeaseAmount() const
{
    return document_->model().MinimumLeaseAmount();
}

std::int32_t WLease::MinimumNumberOfPayments() const
{
    return document_->model().MinimumNumberOfPayments();
}

std::int32_t WLease::SetDocFile(const std::optional<std::filesystem::path>& file)
{
    return document_->SetDocFile(file);
}

std::optional<std::filesystem::path> WLease::GetDocFile() const
{
    return document_->GetDocFile();
}

bool WLease::OptionsUsed() const
{
    const auto& used = document_->state.optionused;
    return std::any_of(used.begin(), used.begin() + 5, [](bool inUse) { return inUse; });
}

void WLease::CancelQuit()
{
    SystemBeep::Beep();
    raise();
    activateWindow();
}

// ---- Operations without behaviour ---------------------------------------------
// Called while the menus are enabled, when the window opens, and by nothing.

void WLease::MenuCurrencyChange() {}

void WLease::SetOptimumSizes() {}

void WLease::SynchronizeControls() {}
