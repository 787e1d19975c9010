#include "output/qt/QtPrintJobHost.h"

#include "output/MPrinting.h"
#include "output/qt/DialogFolder.h"
#include "output/qt/LeaseFileCommands.h"
#include "output/qt/PageLayoutDialog.h"
#include "output/qt/PdfFileBrowse.h"
#include "output/qt/PdfFileCheck.h"
#include "output/qt/PrintDialogFont.h"
#include "output/qt/PrinterPageSetup.h"
#include "output/qt/QtPrintJob.h"
#include "ui/controls/DialogAnswer.h"
#include "ui/controls/MAlerts.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The print dialog's page range runs up to here: the page total is only
// known once the dialog has chosen the printer.
constexpr int kLastPageOffered = 9999;

// A printer at its full resolution with the current page setup.
std::unique_ptr<QPrinter> SetUpPrinter()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (MPrinting::gPrinterSetup)
        PrinterPageSetup::Apply(*MPrinting::gPrinterSetup, *printer);
    return printer;
}

} // namespace

namespace MPrinting {

bool DoPageSetup()
{
    // Chosen from the menu it takes the keys at once; brought up after an
    // answer (the narrow-page alert's Page Setup), a key typed with that
    // answer is not this dialog's (DialogAnswer).
    const std::unique_ptr<QPrinter> printer = SetUpPrinter();
    const PrintDialogFont font;
    if (printer->outputFormat() == QPrinter::NativeFormat) {
        const QPageLayout shown = printer->pageLayout();
        QPageSetupDialog dialog(printer.get(), nullptr);
        DialogAnswer::WaitsToBeRead(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        PrinterPageSetup::KeepUnlessChanged(shown, *printer);
    } else {
        // No printer installed: the printer writes PDF, which Qt's dialog
        // refuses to set up; ours offers the same choices.
        PageLayoutDialog dialog(printer->pageLayout(), nullptr);
        DialogAnswer::WaitsToBeRead(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        printer->setPageLayout(dialog.Layout());
    }
    gPrinterSetup = PrinterPageSetup::Of(*printer);
    return true;
}

} // namespace MPrinting

QtPrintJobHost::QtPrintJobHost(QWidget* window, QString documentName,
                               std::optional<std::filesystem::path> documentFile,
                               WriteGuard mayWrite)
    : window_(window),
      documentName_(std::move(documentName)),
      documentFile_(std::move(documentFile)),
      mayWrite_(std::move(mayWrite))
{}

std::optional<QString> QtPrintJobHost::PdfFile() const
{
    const std::optional<std::filesystem::path> folder = DialogFolder::ForDocument(documentFile_);
    if (!folder)
        return std::nullopt;
    const QString name =
        documentName_.isEmpty() ? QStringLiteral("print") : SuggestedName(documentName_);
    return QDir(QFile::decodeName(folder->c_str())).filePath(name + QStringLiteral(".pdf"));
}

QtPrintJobHost::~QtPrintJobHost() = default;

bool QtPrintJobHost::DoPageSetup()
{
    return MPrinting::DoPageSetup();
}

std::int32_t QtPrintJobHost::AskPrintAlert(std::int32_t number)
{
    return MAlerts::AskPrintAlert(number, window_);
}

void QtPrintJobHost::ShowPrintAlert(std::int32_t number)
{
    MAlerts::ShowPrintAlert(number, window_);
}

void QtPrintJobHost::ShowPrintFailed(const std::string& reason)
{
    // A PDF file is named, as a failed export names its file.
    std::optional<std::string> pdfName;
    if (printer_) {
        if (const std::optional<std::filesystem::path> pdf = QtPrintJob::PdfFileOf(*printer_))
            pdfName = pdf->filename().string();
    }
    MAlerts::ShowPrintFailed(reason, window_, pdfName);
}

std::unique_ptr<PrintJob> QtPrintJobHost::PrintDialog()
{
    printer_ = SetUpPrinter();
    printer_->setDocName(documentName_);
    printer_->setFromTo(0, 0);
    if (!ExecPrintDialog(*printer_))
        return nullptr;
    // A PDF file typed over a lease document a window holds would lose that
    // document: the guard refuses it, and tells why, before anything is drawn.
    const std::optional<std::filesystem::path> pdf = QtPrintJob::PdfFileOf(*printer_);
    if (pdf && mayWrite_ && !mayWrite_(*pdf))
        return nullptr;
    return std::make_unique<QtPrintJob>(*printer_);
}

bool QtPrintJobHost::ExecPrintDialog(QPrinter& printer)
{
    // Its printer properties show the page preview.
    const PrintDialogFont font;
    QPrintDialog dialog(&printer, window_);
    // The PDF file is judged before the dialog's own check opens it.
    PdfFileCheck::Install(dialog);
    PdfFileBrowse::Install(dialog);
    dialog.setMinMax(1, kLastPageOffered);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (const std::optional<QString> pdf = PdfFile()) {
        // The dialog's file field offers the file in the document's folder.
        // The printer itself is given the name only when it writes PDF
        // already: a name would turn a printer into a PDF writer.
        if (printer.outputFormat() == QPrinter::PdfFormat)
            printer.setOutputFileName(*pdf);
        if (auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
            field->setText(*pdf);
    }
    // The page setup comes back from the dialog as the user left it.
    const QPageLayout shown = printer.pageLayout();
    // Print brings it up first, or after Page Setup's answer or the
    // narrow-page alert's: a key typed with that answer is not this
    // dialog's (DialogAnswer).
    DialogAnswer::WaitsToBeRead(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    PrinterPageSetup::KeepUnlessChanged(shown, printer);
    return true;
}
