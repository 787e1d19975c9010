/*
 * Sets up a QtPrintJobHost from the report's title, the window, the document's file and the guard,
 * then has LeaseReportPrinter print through it.
 */
#include "output/qt/PrintLeaseReport.h"

#include "output/LeaseReportPrinter.h"
#include "output/qt/QtPrintJobHost.h"

void PrintLeaseReport(const LeaseReport& report, QWidget* window,
                      const std::optional<std::filesystem::path>& documentFile,
                      const WriteGuard& mayWrite)
{
    QtPrintJobHost host(window, QString::fromStdString(report.title), documentFile, mayWrite);
    LeaseReportPrinter(report).PrintResults(host);
}
