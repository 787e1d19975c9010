#pragma once
// The print command's dialogs on the platform: the page-setup dialog, the
// print alerts as sheets on the lease window, and the print dialog, which
// offers the printers and printing to a PDF file.
#include "output/PrintJobHost.h"
#include "output/qt/SaveDialog.h"

#include <QString>

#include <filesystem>
#include <memory>
#include <optional>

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
    // name the print job carries; documentFile: the document's file, in
    // whose folder a PDF file is offered.
    // mayWrite: refuses a PDF file that must not be written over (a lease
    // document a window holds), telling the user why; none writes any.
    QtPrintJobHost(QWidget* window, QString documentName,
                   std::optional<std::filesystem::path> documentFile = std::nullopt,
                   WriteGuard mayWrite = nullptr);
    ~QtPrintJobHost() override;

    bool DoPageSetup() override;
    std::int32_t AskPrintAlert(std::int32_t number) override;
    void ShowPrintAlert(std::int32_t number) override;
    void ShowPrintFailed(const std::string& reason) override;
    std::unique_ptr<PrintJob> PrintDialog() override;

protected:
    // Shows the print dialog for the printer; true on Print.
    virtual bool ExecPrintDialog(QPrinter& printer);

private:
    // The PDF file the print dialog offers: the name an export offers
    // (SuggestedName) with the suffix .pdf, in the folder of its file (a new document: the folder
    // last used); none leaves the choice to the dialog.
    std::optional<QString> PdfFile() const;

    QWidget* window_;
    QString documentName_;
    std::optional<std::filesystem::path> documentFile_;
    WriteGuard mayWrite_;
    // The printer of the last print dialog; a job prints on it.
    std::unique_ptr<QPrinter> printer_;
};
