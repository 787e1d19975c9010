/*
 * Runs one print job from the set-up printer to its result. The constructor reads the settings and
 * starts the painter, the caller draws through Graphics, and Finish ends the painting and answers
 * whether it all worked. A null pdf_ means the painter works on the printer itself; otherwise it
 * fills pdfBytes_, which Finish writes to the file. A job destroyed without Finish is dropped.
 */
#include "output/qt/QtPrintJob.h"

#include "core/platform/CFileWriter.h"
#include "output/qt/PrinterPageSetup.h"

#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <limits>

namespace {

struct Range
{
    std::int32_t first = 1;
    std::int32_t last = std::numeric_limits<std::int32_t>::max();
};

Range PageRange(const QPrinter& printer)
{
    Range range;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        range.first = printer.fromPage();
        // An end before the start is raised to it: from 5 to 3 prints page 5 alone.
        range.last = std::max(printer.toPage(), printer.fromPage());
    }
    return range;
}

} // namespace

std::optional<std::filesystem::path> QtPrintJob::PdfFileOf(const QPrinter& printer)
{
    // Both are needed: PDF output without a file name is painted through the printer itself.
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return std::nullopt;
    return std::filesystem::path(printer.outputFileName().toStdString());
}

QtPrintJob::QtPrintJob(QPrinter& printer) : printer_(printer)
{
    // Read before the printer is set to one copy, or the chosen count would be lost.
    copies_ = std::max(printer.copyCount(), 1);
    printer.setCopyCount(1);
    setup_ = PrinterPageSetup::Of(printer);
    const Range range = PageRange(printer);

    std::function<bool()> newPage;
    pdfFile_ = PdfFileOf(printer);
    if (pdfFile_) {
        pdfBytes_.open(QIODevice::WriteOnly);
        pdf_ = std::make_unique<QPdfWriter>(&pdfBytes_);
        pdf_->setResolution(printer.resolution());
        pdf_->setPageLayout(printer.pageLayout());
        pdf_->setTitle(printer.docName());
        pdf_->setCreator(QStringLiteral("Kestrane"));
        started_ = painter_.begin(pdf_.get());
        newPage = [this] { return pdf_->newPage(); };
    } else {
        started_ = painter_.begin(&printer);
        newPage = [this] { return printer_.newPage(); };
    }
    graphics_ =
        std::make_unique<QtPageGraphics>(painter_, std::move(newPage), range.first, range.last);
}

QtPrintJob::~QtPrintJob()
{
    // The abort comes before end, which would otherwise complete the job on the printer. PDF bytes
    // are simply discarded with the buffer.
    if (!finished_ && painter_.isActive()) {
        if (!pdf_)
            printer_.abort();
        painter_.end();
    }
}

bool QtPrintJob::Ok() const
{
    return started_ && graphics_->Ok() && printer_.printerState() != QPrinter::Error &&
        printer_.printerState() != QPrinter::Aborted;
}

bool QtPrintJob::Finish()
{
    // A second call answers false, even after a first that succeeded.
    if (finished_)
        return false;
    finished_ = true;
    const bool drawn = Ok();
    if (!drawn && !pdf_ && painter_.isActive())
        printer_.abort();
    const bool ended = !painter_.isActive() || painter_.end();
    if (!drawn || !ended)
        return false;
    if (!pdf_)
        return printer_.printerState() != QPrinter::Error &&
            printer_.printerState() != QPrinter::Aborted;
    // The PDF is complete only once the painter has ended, so the bytes are taken after that.
    pdfBytes_.close();
    CFileWriter writer(pdfFile_);
    std::ostream* out = writer.OpenForWriting("PDF");
    if (out) {
        const QByteArray& bytes = pdfBytes_.data();
        out->write(bytes.constData(), bytes.size());
        if (writer.DoneWriting())
            return true;
    }
    failureReason_ = writer.reason();
    return false;
}
