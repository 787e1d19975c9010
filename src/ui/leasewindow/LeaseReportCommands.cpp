/*
 * Forwards a lease window's output commands to the platform's dialogs, or to a replacement held in
 * one process-wide pointer. Commands reads that pointer on each call, so a replacement takes
 * effect at the next command.
 */
#include "ui/leasewindow/LeaseReportCommands.h"

#include "output/qt/PrintLeaseReport.h"

#include <utility>

namespace {

class PlatformReportCommands : public LeaseReportCommands
{
public:
    void Print(const LeaseReport& report, QWidget* window,
               const std::optional<std::filesystem::path>& documentFile,
               const WriteGuard& mayWrite) override
    {
        PrintLeaseReport(report, window, documentFile, mayWrite);
    }
    void Export(const LeaseReport& report, QWidget* window,
                const std::optional<std::filesystem::path>& documentFile,
                const WriteGuard& mayWrite) override
    {
        ExportDialog(report, window, documentFile, {}, mayWrite);
    }
    void SavePallard(LeaseModel& model, const QString& title, QWidget* window,
                     const std::optional<std::filesystem::path>& documentFile,
                     const WriteGuard& mayWrite,
                     std::function<void(CompanionSaveResult)> done) override
    {
        // The dialog function takes `done` before `mayWrite`, the reverse of this method's order.
        AskSavePallardBinary(model, title, window, documentFile, std::move(done), mayWrite);
    }
};

// Returns the pointer by reference so that SetCommands can assign through it.
LeaseReportCommands*& Current()
{
    static LeaseReportCommands* current = nullptr;
    return current;
}

} // namespace

namespace ReportCommands {

LeaseReportCommands& Commands()
{
    static PlatformReportCommands platform;
    LeaseReportCommands* current = Current();
    return current ? *current : platform;
}

LeaseReportCommands* SetCommands(LeaseReportCommands* commands)
{
    LeaseReportCommands* previous = Current();
    // Only the address is kept: the caller still owns the commands and must put the previous ones
    // back before destroying its own.
    Current() = commands;
    return previous;
}

} // namespace ReportCommands
