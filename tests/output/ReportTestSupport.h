#pragma once
// Helpers of the report tests: a report with made-up texts, and a print host
// whose dialogs and alerts answer as the test says, printing on a recording
// page device.
#include "OutputTestSupport.h"

#include "output/LeaseReport.h"
#include "output/PrintJobHost.h"
#include "support/RecordingPageGraphics.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A report with every print item on, `details` information rows (every
// fourth a bold section title) and `rows` schedule rows.
inline LeaseReport SampleReport(std::size_t details, std::size_t rows)
{
    LeaseReport r;
    r.title = "Sample lease";
    r.rate = "7.5";
    r.amount = "250,000.00";
    r.points = "1.25";
    r.payments = "360";
    r.leaseDate = "01/03/2024";
    r.firstPaymentDate = "01/04/2024";
    r.compounding = "monthly";
    r.paymentFrequency = "monthly";
    r.resultCaptions = {"Monthly payment:", "Amount financed:", "Total paid:", "Total interest:"};
    r.results = {"1,765.27", "252,500.00", "635,497.20", "382,997.20"};
    for (std::size_t k = 0; k < details; ++k) {
        const bool title = k % 4 == 0;
        r.details.push_back({LeaseReport::Cell {"Label " + std::to_string(k), title},
                             LeaseReport::Cell {"value " + std::to_string(k), false},
                             LeaseReport::Cell {"Other " + std::to_string(k), false},
                             LeaseReport::Cell {"more " + std::to_string(k), false}});
    }
    r.scheduleHeadings = {"Date",          "ID",        "Payment",      "Interest",
                          "Interest paid", "Principal", "Interest due", "Balance"};
    for (std::size_t k = 0; k < rows; ++k) {
        const std::string n = std::to_string(k + 1);
        r.schedule.push_back({"d" + n, n, "p" + n, "i" + n, "ip" + n, "pr" + n, "id" + n, "b" + n});
    }
    r.printit.fill(true);
    r.printTitle = "Offer for Example Ltd";
    r.printDate = "15/03/2024";
    r.printBy = "A. Clerk";
    r.printFor = "Example Ltd";
    r.printNote = "Payments are due on the first of every month.";
    return r;
}

// A print job on a recording device.
class RecordingJob : public PrintJob
{
public:
    RecordingJob(RecordingPageGraphics& g, PageSetup setup, std::int32_t copies, bool ok,
                 bool finishes)
        : g_(g), setup_(std::move(setup)), copies_(copies), ok_(ok), finishes_(finishes)
    {}

    PageGraphics& Graphics() override { return g_; }
    std::int32_t Copies() const override { return copies_; }
    PageSetup Setup() const override { return setup_; }
    bool Ok() const override { return ok_; }
    bool Finish() override { return finishes_; }

private:
    RecordingPageGraphics& g_;
    PageSetup setup_;
    std::int32_t copies_;
    bool ok_;
    bool finishes_;
};

class RecordingHost : public PrintJobHost
{
public:
    // What the page-setup dialogs answer, in turn: a setup confirmed, or
    // none for Cancel. Once used up, Cancel.
    std::vector<std::optional<PageSetup>> pageSetups;
    // What the narrow-page alert answers.
    std::int32_t narrowPageAnswer = 2;
    // The print dialog: the printer's setup and copies, or Cancel.
    bool printDialogCancels = false;
    std::optional<PageSetup> printerSetup; // else the current page setup
    std::int32_t copies = 1;
    bool jobStarts = true;
    bool jobFinishes = true;

    RecordingPageGraphics g;
    std::int32_t pageSetupsShown = 0;
    std::int32_t printDialogsShown = 0;
    std::vector<std::int32_t> alerts;

    bool DoPageSetup() override
    {
        const std::size_t turn = static_cast<std::size_t>(pageSetupsShown++);
        if (turn >= pageSetups.size() || !pageSetups[turn])
            return false;
        MPrinting::gPrinterSetup = pageSetups[turn];
        return true;
    }

    std::int32_t AskPrintAlert(std::int32_t number) override
    {
        alerts.push_back(number);
        return narrowPageAnswer;
    }

    void ShowPrintAlert(std::int32_t number) override { alerts.push_back(number); }

    std::unique_ptr<PrintJob> PrintDialog() override
    {
        ++printDialogsShown;
        if (printDialogCancels)
            return nullptr;
        return std::make_unique<RecordingJob>(
            g, printerSetup.value_or(MPrinting::gPrinterSetup.value_or(PageSetup {})), copies,
            jobStarts, jobFinishes);
    }
};
