#pragma once
// A print host whose dialogs and alerts answer as the test says, printing on
// a recording page device, and a guard that gives the page layout back its
// start state.
#include "output/MPrinting.h"
#include "output/PrintJobHost.h"
#include "support/RecordingPageGraphics.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The page layout as at program start, before and after the test.
class PrintingGuard
{
public:
    PrintingGuard() { Reset(); }
    ~PrintingGuard() { Reset(); }
    PrintingGuard(const PrintingGuard&) = delete;
    PrintingGuard& operator=(const PrintingGuard&) = delete;

private:
    static void Reset()
    {
        MPrinting::gPrinterSetup.reset();
        MPrinting::ResetLayout();
    }
};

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
    // The reasons the failed-job alerts named, in turn.
    std::vector<std::string> failureReasons;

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
    void ShowPrintFailed(const std::string& reason) override
    {
        alerts.push_back(3);
        failureReasons.push_back(reason);
    }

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
