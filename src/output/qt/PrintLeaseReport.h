#pragma once
// The File > Print command of a lease window: prints the window's lease
// report through the platform's dialogs.
#include "output/LeaseReport.h"
#include "output/qt/SaveDialog.h"

#include <filesystem>
#include <optional>

class QWidget;

// window: the lease window (the alerts are sheets on it); the print job
// carries the report's title, and a PDF file is offered in the folder of
// the document's file.
// A PDF file `mayWrite` refuses is not written.
void PrintLeaseReport(const LeaseReport& report, QWidget* window,
                      const std::optional<std::filesystem::path>& documentFile,
                      const WriteGuard& mayWrite);
