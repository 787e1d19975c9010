#pragma once
// The seam between a lease window's Print, Export and Save As Pallard
// commands and the dialogs that carry them out: the application prints and
// exports through the platform's dialogs, tests record what was asked.
#include "output/LeaseReport.h"
#include "output/qt/LeaseFileCommands.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

class LeaseModel;
class QWidget;

class LeaseReportCommands
{
public:
    virtual ~LeaseReportCommands() = default;

    // Prints the report: page setup check, print dialog, then the pages. A
    // PDF file is offered in the folder of the document's file; a PDF file
    // `mayWrite` refuses is not written.
    virtual void Print(const LeaseReport& report, QWidget* window,
                       const std::optional<std::filesystem::path>& documentFile,
                       const WriteGuard& mayWrite) = 0;
    // Asks for an export file, in the folder of the document's file, and
    // writes the report to it; a file `mayWrite` refuses is not written.
    virtual void Export(const LeaseReport& report, QWidget* window,
                        const std::optional<std::filesystem::path>& documentFile,
                        const WriteGuard& mayWrite) = 0;
    // Asks for a file, in the folder of the document's file, and saves the
    // lease's cash flow as a Pallard document; a file `mayWrite` refuses is
    // not written. Returns at once; `done` is handed the result once the
    // user has answered.
    virtual void SavePallard(LeaseModel& model, const QString& title, QWidget* window,
                             const std::optional<std::filesystem::path>& documentFile,
                             const WriteGuard& mayWrite,
                             std::function<void(CompanionSaveResult)> done) = 0;
};

namespace ReportCommands {

// The commands in use: the platform's dialogs unless a test put others in.
LeaseReportCommands& Commands();
// Puts other commands in (none: the platform's again) and answers the ones before.
LeaseReportCommands* SetCommands(LeaseReportCommands* commands);

// Puts commands in for its lifetime.
class ScopedCommands
{
public:
    explicit ScopedCommands(LeaseReportCommands& commands) : previous_(SetCommands(&commands)) {}
    ~ScopedCommands() { SetCommands(previous_); }
    ScopedCommands(const ScopedCommands&) = delete;
    ScopedCommands& operator=(const ScopedCommands&) = delete;

private:
    LeaseReportCommands* previous_;
};

} // namespace ReportCommands
