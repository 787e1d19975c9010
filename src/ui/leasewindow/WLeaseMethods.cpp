// The lease window's own methods. What touches no widget is the document's
// and its model's; the window forwards to them. The bodies that later work
// builds report to UnbuiltOperations and do nothing else.
#include "ui/leasewindow/WLease.h"

#include "ui/controls/SystemBeep.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/leasewindow/UnbuiltOperations.h"

#include <algorithm>

// ---- Built: forwarding to the document and its model -----------------------------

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

// ---- Built: operations without behaviour ---------------------------------------------
// Called while the menus are enabled, when the window opens, and by nothing.

void WLease::MenuCurrencyChange() {}

void WLease::SetOptimumSizes() {}

void WLease::SynchronizeControls() {}

// ---- Public methods

// ---- The window's own methods

void WLease::EventsChanged()
{
    UnbuiltOperations::Reached(__func__);
}

std::int32_t WLease::CheckTestStringWidth(const QString&)
{
    UnbuiltOperations::Reached(__func__);
    return 0;
}

QString WLease::ShortenString(const QString&)
{
    UnbuiltOperations::Reached(__func__);
    return QString();
}

// ---- Private methods

void WLease::PrintCountPages(QPainter&)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::PrintTitle(QPainter&)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::PrintHeaders(QPainter&)
{
    UnbuiltOperations::Reached(__func__);
}

std::int32_t WLease::PrintCountInfoLines()
{
    UnbuiltOperations::Reached(__func__);
    return 0;
}

bool WLease::IsRateColumnShown()
{
    UnbuiltOperations::Reached(__func__);
    return false;
}

void WLease::GetLeaseData(const QString&, std::int32_t)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::SetLeaseData(const QString&, std::int32_t)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::SetLeasePayments(const QString&)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::GetLeasePayments(const QString&)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::GetLeasePrinting()
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::SetLeasePrinting()
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::ExportWord(const std::filesystem::path&)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::ExportExcel(const std::filesystem::path&)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::ExportText(const std::filesystem::path&)
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::ExportTextSetup()
{
    UnbuiltOperations::Reached(__func__);
}

void WLease::ExportPallardPlist(const std::filesystem::path&)
{
    UnbuiltOperations::Reached(__func__);
}
