#include "output/qt/PrintLeaseReport.h"

#include "output/LeaseReportPrinter.h"
#include "output/qt/QtPrintJobHost.h"

void PrintLeaseReport(const LeaseReport& report, QWidget* window)
{
    QtPrintJobHost host(window, QString::fromStdString(report.title));
    LeaseReportPrinter(report).PrintResults(host);
}
