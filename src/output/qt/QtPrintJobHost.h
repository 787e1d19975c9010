#pragma once
// The print command's dialogs on the platform: the page-setup dialog, the
// print alerts as sheets on the lease window, and the print dialog, which
// offers the printers and printing to a PDF file.
#include "output/PrintJobHost.h"

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

namespace MPrinting {

// The page-setup dialog, seeded with the current page setup (or the default
// printer's): on OK its setup becomes gPrinterSetup and the answer is true;
// Cancel changes nothing. A free dialog: no parent window. The platform's
// dialog for an installed printer, PageLayoutDialog when there is none.
bool DoPageSetup();

} // namespace MPrinting

class QtPrintJobHost : public PrintJobHost
{
public:
    // window: the lease window the alerts are sheets on; documentName: the
    // name the print job carries.
    QtPrintJobHost(QWidget* window, QString documentName);
    ~QtPrintJobHost() override;

    bool DoPageSetup() override;
    std::int32_t AskPrintAlert(std::int32_t number) override;
    void ShowPrintAlert(std::int32_t number) override;
    std::unique_ptr<PrintJob> PrintDialog() override;

protected:
    // Shows the print dialog for the printer; true on Print.
    virtual bool ExecPrintDialog(QPrinter& printer);

private:
    QWidget* window_;
    QString documentName_;
    // The printer of the last print dialog; a job prints on it.
    std::unique_ptr<QPrinter> printer_;
};
