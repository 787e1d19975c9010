#pragma once
// What the print command asks of the platform: the page-setup dialog, the
// print alerts, and the print dialog that opens a print job. The application
// shows dialogs; tests answer them.
#include "output/PageGraphics.h"
#include "output/PageSetup.h"

#include <cstdint>
#include <memory>
#include <string>

// One print job as the print dialog opened it.
class PrintJob
{
public:
    virtual ~PrintJob() = default;

    // The page graphics to draw the job's pages on.
    virtual PageGraphics& Graphics() = 0;
    // The number of copies chosen in the print dialog, at least 1.
    virtual std::int32_t Copies() const = 0;
    // The page setup of the chosen printer: its resolution and printable
    // area, which the pages are laid out for.
    virtual PageSetup Setup() const = 0;
    // Whether the device took the job so far.
    virtual bool Ok() const = 0;
    // Ends the job. True when the device took every page; otherwise nothing
    // of the job is left behind as if printed (no output file is written).
    virtual bool Finish() = 0;
    // Why the job failed, where its device named a reason (the system's
    // text for a PDF file that could not be written); empty otherwise.
    virtual std::string FailureReason() const { return {}; }
};

class PrintJobHost
{
public:
    virtual ~PrintJobHost() = default;

    // The page-setup dialog: true when the user confirmed a page setup,
    // which is then MPrinting::gPrinterSetup.
    virtual bool DoPageSetup() = 0;
    // The numbered print alerts of the lease window: the button pressed
    // (1 OK, 2 Cancel, 3 Page Setup...).
    virtual std::int32_t AskPrintAlert(std::int32_t number) = 0;
    virtual void ShowPrintAlert(std::int32_t number) = 0;
    // The alert of a failed job, naming its reason where there is one.
    virtual void ShowPrintFailed(const std::string& reason) = 0;
    // The print dialog on the page setup: the job it opened, or none when
    // the user cancelled it.
    virtual std::unique_ptr<PrintJob> PrintDialog() = 0;
};
