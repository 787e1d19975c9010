#pragma once
// The report a lease window hands to Print or Export, as it goes out: the
// export's text, and every text the printed pages draw on a recording page.
#include "output/LeaseReport.h"
#include "output/LeaseReportExport.h"
#include "output/LeaseReportPrinter.h"
#include "support/RecordingPrintHost.h"

#include <algorithm>
#include <string>
#include <vector>

// The report as it goes out: the export's text, and every text the printed
// pages draw.
struct ReportOut
{
    std::string exported;
    std::vector<std::string> printed;

    bool Printed(const std::string& text) const
    {
        return std::find(printed.begin(), printed.end(), text) != printed.end();
    }
};

inline ReportOut Out(const LeaseReport& report)
{
    ReportOut out;
    out.exported = LeaseReportExport::ExportTextSetup(report).PlainText();
    const PrintingGuard printing;
    MPrinting::gPrinterSetup = PageSetup {72, 72, 540, 720, {}};
    RecordingHost host;
    LeaseReportPrinter(report).PrintResults(host);
    for (const RecordingPageGraphics::Drawn& drawn : host.g.drawn)
        out.printed.push_back(drawn.text);
    return out;
}
