#pragma once
// A print job on the printer the print dialog set up. A printer receives the
// pages as they are drawn. PDF output is drawn into memory and written to its
// file only once the whole job succeeded, through the safe file writer, so a
// failed or abandoned job never leaves a half-written PDF in its place.
#include "output/PrintJobHost.h"
#include "output/qt/QtPageGraphics.h"

#include <QBuffer>
#include <QPainter>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

class QtPrintJob : public PrintJob
{
public:
    // Takes the copies and the page range from the printer (the printer is
    // then set to one copy: the report prints each copy itself) and starts
    // painting. The printer must outlive the job.
    explicit QtPrintJob(QPrinter& printer);
    ~QtPrintJob() override;
    QtPrintJob(const QtPrintJob&) = delete;
    QtPrintJob& operator=(const QtPrintJob&) = delete;

    PageGraphics& Graphics() override { return *graphics_; }
    std::int32_t Copies() const override { return copies_; }
    PageSetup Setup() const override { return setup_; }
    bool Ok() const override;
    bool Finish() override;
    std::string FailureReason() const override { return failureReason_; }

    // The PDF file a job on `printer` writes, if it writes one.
    static std::optional<std::filesystem::path> PdfFileOf(const QPrinter& printer);
    // The PDF file the job writes, if it writes one.
    const std::optional<std::filesystem::path>& PdfFile() const { return pdfFile_; }

private:
    QPrinter& printer_;
    std::optional<std::filesystem::path> pdfFile_;
    QBuffer pdfBytes_;
    std::unique_ptr<QPdfWriter> pdf_;
    QPainter painter_;
    std::unique_ptr<QtPageGraphics> graphics_;
    PageSetup setup_;
    std::int32_t copies_ = 1;
    bool started_ = false;
    bool finished_ = false;
    std::string failureReason_;
};
