// The lease report printed to PDF through the platform's printing: the pages
// as a PDF reader extracts their text, the page setup's text, and a job the
// file system refuses.
#include "core/platform/WriteCalls.h"
#include "output/LeaseReportFromModel.h"
#include "output/LeaseReportPrinter.h"
#include "output/MPrinting.h"
#include "output/qt/PrinterPageSetup.h"
#include "output/qt/QtPrintJobHost.h"
#include "support/LeaseTestSupport.h"
#include "support/RecordingAlertPresenter.h"
#include "support/SettingsGuard.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Prints to a PDF file instead of showing the print dialog.
class PdfHost : public QtPrintJobHost
{
public:
    explicit PdfHost(fs::path file, int copies = 1, WriteGuard mayWrite = nullptr)
        : QtPrintJobHost(nullptr, "Lease", std::nullopt, std::move(mayWrite)),
          file_(std::move(file)),
          copies_(copies)
    {}

    bool DoPageSetup() override
    {
        ++pageSetups;
        return false;
    }

    bool cancels = false;
    int firstPage = 0;
    int lastPage = 0;
    int pageSetups = 0;

protected:
    bool ExecPrintDialog(QPrinter& printer) override
    {
        if (cancels)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(file_.string()));
        printer.setCopyCount(copies_);
        if (firstPage > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(firstPage, lastPage);
        }
        return true;
    }

private:
    fs::path file_;
    int copies_;
};

// US Letter with a quarter inch around, at the PDF writer's 1200 dpi.
PageSetup LetterSetup()
{
    const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    return PrinterPageSetup::Of(layout, 1200);
}

// The text of a PDF as poppler's pdftotext lays it out; pages end in a form feed.
QString PdfText(const fs::path& pdf)
{
    QProcess tool;
    tool.start(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// Keeps a printed PDF among the build's renders, to be looked at.
void KeepRender(const fs::path& pdf, const QString& name)
{
    QDir().mkpath(QStringLiteral(KESTRANE_RENDERS_DIR));
    const QString kept = QStringLiteral(KESTRANE_RENDERS_DIR "/") + name;
    QFile::remove(kept);
    QFile::copy(QString::fromStdString(pdf.string()), kept);
}

// The pages of a PDF's text; none when pdftotext cannot read it.
QStringList PdfPages(const fs::path& pdf)
{
    QStringList pages = PdfText(pdf).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// A word of a PDF page where poppler finds it, in points from the page's top
// left corner.
struct PdfWord
{
    QString text;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// The words of one page of a PDF, in the order pdftotext reads them.
std::vector<PdfWord> PdfWords(const fs::path& pdf, int page)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), QString::fromStdString(pdf.string()),
                QStringLiteral("-")});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<PdfWord> words;
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return words;
}

class PdfReport : public ::testing::Test
{
protected:
    PdfReport()
    {
        MPrinting::gPrinterSetup = LetterSetup();
        MPrinting::ResetLayout();
        FillRegularLease(model.lease);
        model.lease.value[LeaseSlot::kAmount] = 250000;
        model.lease.value[LeaseSlot::kRate] = 7.5;
        model.lease.value[LeaseSlot::kPayments] = 360;
        model.lease.value[LeaseSlot::kPoints] = 1;
        model.lease.printit.fill(true);
        model.lease.printingstring[LeasePrintItem::kTitle] = "Proposal for Example Ltd";
        model.lease.printingstring[LeasePrintItem::kPreparedBy] = "A. Clerk";
        model.lease.printingstring[LeasePrintItem::kPreparedFor] = "Example Ltd";
        model.lease.printingstring[LeasePrintItem::kNote] =
            "Payments fall due on the 15th of every month. The equipment stays insured at the "
            "lessee's cost for the whole term; a payment more than 10 % late carries interest.";
        model.lease.value[LeaseSlot::kPrintDate] = Day(2024, 1, 10);
        model.lease.valid[LeaseSlot::kPrintDate] = true;
        model.CalculateLease();
        report = LeaseReportFromModel(model, {"[dd/mm/yyyy]"}, "Lease.qwkv");
    }

    ~PdfReport() override
    {
        MPrinting::gPrinterSetup.reset();
        MPrinting::ResetLayout();
    }

    SettingsGuard globals;
    NumberSeparatorsGuard separators {".", ","};
    LeaseModel model;
    LeaseReport report;
    RecordingAlertPresenter alerts;
    MAlerts::ScopedPresenter presenter {alerts};
    TestFiles::TempFolder folder;
};

TEST_F(PdfReport, ALeaseOfThreeHundredSixtyPaymentsPrintsEveryPageInOrder)
{
    const fs::path pdf = folder / "report.pdf";
    PdfHost host(pdf);
    LeaseReportPrinter(report).PrintResults(host);
    ASSERT_TRUE(alerts.alerts.empty());
    ASSERT_TRUE(fs::exists(pdf));

    KeepRender(pdf, QStringLiteral("lease-report.pdf"));

    const QStringList pages = PdfPages(pdf);
    ASSERT_FALSE(pages.isEmpty()) << "pdftotext (poppler-utils) is needed";

    const int total = MPrinting::CurrentLayout().pTotalPages;
    ASSERT_EQ(pages.size(), total);
    // The lease, its points and 360 payments, at 56 rows a page after the
    // first page.
    const int scheduleRows = static_cast<int>(report.schedule.size());
    ASSERT_EQ(scheduleRows, 362);
    EXPECT_EQ(total, 1 + (scheduleRows + 55) / 56);
    for (int page = 1; page <= total; ++page) {
        const QString& body = pages[page - 1];
        SCOPED_TRACE(page);
        EXPECT_TRUE(body.contains(QStringLiteral("Kestrane")));
        EXPECT_TRUE(body.contains(QStringLiteral("Page: %1 of %2").arg(page).arg(total)));
        EXPECT_TRUE(body.contains(QStringLiteral("Proposal for Example Ltd")));
        EXPECT_TRUE(body.contains(QStringLiteral("10/01/2024")));
    }

    // The first page: lease data, results, details and info, in order.
    const QString& first = pages[0];
    qsizetype at = 0;
    for (const char* piece :
         {"Nominal annual rate:", "7.5", "Date", "15/01/2024", "Equipment cost:", "250,000.00",
          "Total number of payments:", "360", "Results", "Monthly payment:", "1,765.", "Details",
          "Info", "Prepared by:", "A. Clerk", "Prepared for:", "Example Ltd",
          "Note:", "Payments fall due"}) {
        const qsizetype found = first.indexOf(QLatin1String(piece), at);
        EXPECT_GE(found, 0) << piece;
        if (found >= 0)
            at = found;
    }
    // Searchable as spelled: no "fi" or "ff" drawn as one ligature glyph,
    // which a reader extracts as its own character (U+FB00 to U+FB06).
    EXPECT_TRUE(first.contains(QStringLiteral("Amount financed:")));
    EXPECT_FALSE(first.contains(QRegularExpression(QStringLiteral("[\\x{FB00}-\\x{FB06}]"))));
    // The note as typed (its line may break at either blank).
    EXPECT_TRUE(first.contains(QRegularExpression(QStringLiteral("10\\s+%\\s+late"))));
    EXPECT_FALSE(first.contains(QStringLiteral("%late")));

    // The schedule: its first page, then continued pages, every row once.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Amortization schedule")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("(continued)")));
    for (int page = 3; page <= total; ++page)
        EXPECT_TRUE(pages[page - 1].contains(QStringLiteral("Amortization schedule (continued)")))
            << page;
    const QRegularExpression row(QStringLiteral("^\\s*\\d\\d/\\d\\d/\\d{4}\\s+\\S+"),
                                 QRegularExpression::MultilineOption);
    int rows = 0;
    for (int page = 2; page <= total; ++page)
        for (auto match = row.globalMatch(pages[page - 1]); match.hasNext(); match.next())
            ++rows;
    EXPECT_EQ(rows, scheduleRows);
}

// The schedule's column headings on paper, in both layouts: below the
// "Amortization schedule" line and above the first row, every word of every
// heading stands apart from its neighbours on its line. The escrow lease is
// the one whose headings once ran together ("Interest paidPrincipal paid").
TEST_F(PdfReport, TheScheduleHeadingsStandApartInEveryLayout)
{
    LeaseModel escrow;
    FillRegularLease(escrow.lease);
    escrow.lease.value[LeaseSlot::kAmount] = 25000;
    escrow.lease.value[LeaseSlot::kRate] = 9;
    escrow.lease.value[LeaseSlot::kPayments] = 24;
    escrow.lease.value[LeaseSlot::kComputeMethod] = ComputeMethod::kSimple;
    escrow.lease.valid[LeaseSlot::kUSRule] = true;
    CFStep& up = escrow.lease.options.stepup;
    up.steps = 1;
    up.substeps[1] = 3;
    up.pct[1] = 10;
    up.pctvalid[1] = true;
    escrow.lease.printit = model.lease.printit;
    escrow.lease.printingstring = model.lease.printingstring;
    escrow.CalculateLease();
    const LeaseReport escrowReport = LeaseReportFromModel(escrow, {"[dd/mm/yyyy]"}, "Escrow.qwkv");
    ASSERT_TRUE(escrowReport.escrowColumns);
    ASSERT_FALSE(report.escrowColumns);

    const struct
    {
        const char* name;
        const LeaseReport& report;
        QStringList headings;
    } layouts[] = {
        {"normal", report, {"Date", "ID", "Payment", "Interest", "Principal", "Balance"}},
        {"escrow",
         escrowReport,
         {"Date", "ID", "Payment", "Interest", "Interest paid", "Principal paid", "Interest due",
          "Principal due"}},
    };
    QDir().mkpath(QStringLiteral(KESTRANE_RENDERS_DIR));
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const fs::path pdf = folder / (std::string("schedule-") + layout.name + ".pdf");
        PdfHost host(pdf);
        LeaseReportPrinter(layout.report).PrintResults(host);
        ASSERT_TRUE(alerts.alerts.empty());
        const QString kept =
            QStringLiteral(KESTRANE_RENDERS_DIR "/schedule-%1.pdf").arg(QLatin1String(layout.name));
        QFile::remove(kept);
        QFile::copy(QString::fromStdString(pdf.string()), kept);

        // The schedule's first page: the headings lie between the words of
        // its title line and the first row's date.
        const std::vector<PdfWord> words = PdfWords(pdf, 2);
        ASSERT_FALSE(words.empty()) << "pdftotext (poppler-utils) is needed";
        const auto title = std::find_if(words.begin(), words.end(), [](const PdfWord& w) {
            return w.text == QLatin1String("schedule");
        });
        ASSERT_NE(title, words.end());
        const QRegularExpression date(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"));
        double firstRow = 0; // the top of the first row's date
        for (const PdfWord& w : words)
            if (w.top >= title->bottom && date.match(w.text).hasMatch() &&
                (firstRow == 0 || w.top < firstRow))
                firstRow = w.top;
        ASSERT_GT(firstRow, 0);
        std::vector<PdfWord> band;
        for (const PdfWord& w : words)
            if (w.top >= title->bottom && w.bottom <= firstRow)
                band.push_back(w);

        // Every word of every heading, each once: none ran into another.
        QStringList expected = layout.headings.join(QLatin1Char(' ')).split(QLatin1Char(' '));
        QStringList found;
        for (const PdfWord& w : band)
            found.push_back(w.text);
        expected.sort();
        found.sort();
        EXPECT_EQ(found.join(QLatin1Char(' ')).toStdString(),
                  expected.join(QLatin1Char(' ')).toStdString());
        // On each line, each word ends before the next one starts, a blank's
        // width at least apart.
        for (const PdfWord& a : band) {
            for (const PdfWord& b : band) {
                const bool sameLine = a.top < b.bottom && b.top < a.bottom;
                if (&a != &b && sameLine && a.left <= b.left) {
                    EXPECT_GE(b.left - a.right, 1.5)
                        << a.text.toStdString() << " | " << b.text.toStdString();
                }
            }
        }
    }
}

// The schedule's rows as a PDF reader finds them, page by page: each line
// that starts with a date, its words from the left.
struct PrintedRow
{
    int page = 0;
    std::vector<PdfWord> words;
};

std::vector<PrintedRow> PrintedScheduleRows(const fs::path& pdf, int firstPage, int lastPage)
{
    const QRegularExpression date(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$"));
    std::vector<PrintedRow> rows;
    for (int page = firstPage; page <= lastPage; ++page) {
        std::vector<PdfWord> words = PdfWords(pdf, page);
        std::sort(words.begin(), words.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.left < b.left; });
        std::vector<PrintedRow> onPage;
        for (const PdfWord& w : words) {
            if (date.match(w.text).hasMatch() &&
                std::none_of(onPage.begin(), onPage.end(), [&w](const PrintedRow& r) {
                    return w.top < r.words[0].bottom && r.words[0].top < w.bottom;
                }))
                onPage.push_back({page, {w}});
        }
        for (PrintedRow& row : onPage) {
            const PdfWord first = row.words[0];
            for (const PdfWord& w : words)
                if (w.left > first.left && w.top < first.bottom && first.top < w.bottom)
                    row.words.push_back(w);
        }
        std::sort(onPage.begin(), onPage.end(), [](const PrintedRow& a, const PrintedRow& b) {
            return a.words[0].top < b.words[0].top;
        });
        rows.insert(rows.end(), onPage.begin(), onPage.end());
    }
    return rows;
}

// The escrow layout at the largest figures the window allows: a cost of
// 99,999,999.9999 at 29.5 % with four amount decimals over 240 monthly
// payments and a step-up, whose interest due passes two million. Printed
// in the report's size, eight columns of 62 points ran together
// ("2,680,612.17562,458,333.33332,680,612.1756"). Every row is printed
// whole, its cells as the window shows them, each a blank's width at least
// from the next on its line, and every page holds the rows the page count
// gave it; the normal layout at 100,000,000 and 100 % the same.
TEST_F(PdfReport, NoTwoScheduleCellsTouchAtTheLargestFigures)
{
    const auto fill = [](LeaseModel& lease, double amount, double rate, int payments) {
        FillRegularLease(lease.lease);
        lease.lease.value[LeaseSlot::kAmount] = amount;
        lease.lease.value[LeaseSlot::kRate] = rate;
        lease.lease.value[LeaseSlot::kPayments] = payments;
        lease.lease.value[LeaseSlot::kAmountDecimals] = 4;
        lease.lease.printit.fill(false);
        lease.lease.printit[LeasePrintItem::kAmortization] = true;
    };
    LeaseModel escrow;
    fill(escrow, 99'999'999.9999, 29.5, 240);
    escrow.lease.value[LeaseSlot::kComputeMethod] = ComputeMethod::kSimple;
    escrow.lease.valid[LeaseSlot::kUSRule] = true;
    CFStep& up = escrow.lease.options.stepup;
    up.steps = 1;
    up.substeps[1] = 12;
    up.pct[1] = 5;
    up.pctvalid[1] = true;
    escrow.CalculateLease();
    LeaseModel normal;
    fill(normal, 100'000'000, 100, 720);
    normal.CalculateLease();

    const struct
    {
        const char* name;
        const LeaseModel& lease;
        bool escrow;
    } cases[] = {{"escrow", escrow, true}, {"normal", normal, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LeaseReport printed = LeaseReportFromModel(c.lease, {"[dd/mm/yyyy]"}, "Wide.qwkv");
        ASSERT_EQ(printed.escrowColumns, c.escrow);
        const fs::path pdf = folder / (std::string("wide-") + c.name + ".pdf");
        PdfHost host(pdf);
        LeaseReportPrinter(printed).PrintResults(host);
        ASSERT_TRUE(alerts.alerts.empty());
        KeepRender(pdf, QStringLiteral("wide-%1.pdf").arg(QLatin1String(c.name)));

        const int total = MPrinting::CurrentLayout().pTotalPages;
        const std::vector<PrintedRow> rows = PrintedScheduleRows(pdf, 2, total);
        ASSERT_EQ(rows.size(), printed.schedule.size()) << "pdftotext (poppler-utils) is needed";
        // Every schedule page full but the last, on the pages counted: the
        // rows keep their line height.
        std::vector<int> perPage(static_cast<std::size_t>(total + 1));
        for (const PrintedRow& row : rows)
            ++perPage[static_cast<std::size_t>(row.page)];
        EXPECT_GE(perPage[2], 50);
        for (int page = 3; page < total; ++page)
            EXPECT_EQ(perPage[static_cast<std::size_t>(page)], perPage[2]) << page;
        EXPECT_GT(perPage[static_cast<std::size_t>(total)], 0);
        EXPECT_LE(perPage[static_cast<std::size_t>(total)], perPage[2]);
        int widest = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE(printed.schedule[r][0]);
            // The cell each printed word belongs to, in the printed order.
            QStringList expected;
            std::vector<std::size_t> cellOf;
            for (std::size_t k = 0; k < LeaseReport::kScheduleColumns; ++k) {
                if (!c.escrow && (k == 4 || k == 6))
                    continue;
                const QString cell = QString::fromStdString(printed.schedule[r][k]);
                for (const QString& word : cell.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    expected.push_back(word);
                    cellOf.push_back(k);
                }
                widest = std::max(widest, static_cast<int>(cell.size()));
            }
            QStringList found;
            for (const PdfWord& w : rows[r].words)
                found.push_back(w.text);
            ASSERT_EQ(found.join(QLatin1Char('|')).toStdString(),
                      expected.join(QLatin1Char('|')).toStdString());
            for (std::size_t k = 1; k < rows[r].words.size(); ++k) {
                if (cellOf[k] == cellOf[k - 1])
                    continue;
                const PdfWord& a = rows[r].words[k - 1];
                const PdfWord& b = rows[r].words[k];
                EXPECT_GE(b.left - a.right, 2.0) << a.text.toStdString() << " | "
                                                 << b.text.toStdString();
            }
        }
        // The widest cells are the figures the report once ran together.
        EXPECT_GE(widest, 14);
    }
}

// Texts the user typed to their fields' limits, printed on A4: the bold
// title of 60 "W" stops short of the print date, "Prepared by:" and "Prepared
// for:" of 60 "M" stop at the right margin, shortened with an ellipsis, and a
// note of one 70-"W" word is broken onto a second line, every "W" printed.
// Once the title ran under the date and past the margin, the names ran far
// past it, and the note's word was cut off at the wrap width, its last "W"
// cut through.
TEST_F(PdfReport, LongTypedTextsStayInTheColumnAndTheNoteLosesNoCharacter)
{
    // A4 with a quarter inch around, at the PDF writer's 1200 dpi.
    constexpr double kPaperMargin = 18;
    MPrinting::gPrinterSetup = PrinterPageSetup::Of(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                    QMarginsF(kPaperMargin, kPaperMargin, kPaperMargin, kPaperMargin),
                    QPageLayout::Point),
        1200);
    report.printTitle = std::string(60, 'W');
    report.printBy = std::string(60, 'M');
    report.printFor = std::string(60, 'M');
    report.printNote = "Terms: " + std::string(70, 'W') + " end.";
    report.printit[LeaseReport::kAmortization] = false;
    const fs::path pdf = folder / "long-texts.pdf";
    PdfHost host(pdf);
    LeaseReportPrinter(report).PrintResults(host);
    ASSERT_TRUE(alerts.alerts.empty());
    QDir().mkpath(QStringLiteral(KESTRANE_RENDERS_DIR));
    const QString kept = QStringLiteral(KESTRANE_RENDERS_DIR "/long-texts.pdf");
    QFile::remove(kept);
    QFile::copy(QString::fromStdString(pdf.string()), kept);

    const std::vector<PdfWord> words = PdfWords(pdf, 1);
    ASSERT_FALSE(words.empty()) << "pdftotext (poppler-utils) is needed";
    const auto first = [&words](const QString& text) {
        const auto found = std::find_if(words.begin(), words.end(),
                                        [&text](const PdfWord& w) { return w.text == text; });
        return found == words.end() ? nullptr : &*found;
    };
    // The right margin of the text column, in points on the paper.
    const MPrinting::Layout& layout = MPrinting::CurrentLayout();
    const double rightMargin = kPaperMargin + layout.pMarginRight * layout.pScale * 72.0 / 1200;
    for (const PdfWord& w : words)
        EXPECT_LE(w.right, rightMargin + 0.5) << w.text.toStdString();

    // The note below its caption: "Terms:", the 70 "W" over two lines, "end.".
    const PdfWord* caption = first(QStringLiteral("Note:"));
    ASSERT_NE(caption, nullptr);
    QString note;
    for (const PdfWord& w : words)
        if (w.top >= caption->top - 0.5 && w.left > caption->right)
            note += w.text + u' ';
    EXPECT_EQ(note.count(QLatin1Char('W')), 70) << note.toStdString();
    EXPECT_TRUE(note.startsWith(QStringLiteral("Terms: W"))) << note.toStdString();
    EXPECT_TRUE(note.endsWith(QStringLiteral("W end. "))) << note.toStdString();

    const QString ellipsis(QChar(0x2026));
    const PdfWord* date = first(QStringLiteral("10/01/2024"));
    ASSERT_NE(date, nullptr);
    const PdfWord* title = nullptr;
    for (const PdfWord& w : words)
        if (w.text.startsWith(QLatin1Char('W')) && w.text.endsWith(ellipsis))
            title = &w;
    ASSERT_NE(title, nullptr);
    EXPECT_LT(title->top, date->bottom);
    EXPECT_GT(title->bottom, date->top);
    EXPECT_LE(title->right + 6, date->left);
    EXPECT_GT(title->text.size(), 40);
    const QRegularExpression shortenedName(QStringLiteral("^M{30,59}") + ellipsis + u'$');
    int names = 0;
    for (const PdfWord& w : words)
        names += shortenedName.match(w.text).hasMatch() ? 1 : 0;
    EXPECT_EQ(names, 2);
}

// A note of 125 one-character lines (its field's 250 characters) on A4 and
// Letter: the Info section moves to page 2, the note goes on over page 3
// after its title block, and the schedule follows; every line is printed
// once, in order, every page reads "Page: n of m" out of the pages printed,
// and nothing lies below the printable area. Once the note ran off the
// bottom of page 2 after 81 lines, and the pages were counted without it.
TEST_F(PdfReport, ANoteTallerThanItsPageGoesOnOverTheNextPages)
{
    constexpr double kPaperMargin = 18;
    model.lease.value[LeaseSlot::kPayments] = 12;
    model.CalculateLease();
    report = LeaseReportFromModel(model, {"[dd/mm/yyyy]"}, "Lease.qwkv");
    const QString kLineTexts =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString expected;
    report.printNote.clear();
    for (int k = 0; k < 125; ++k) {
        expected += kLineTexts[k % kLineTexts.size()];
        report.printNote += QString(expected.back()).toStdString() + "\r";
    }
    ASSERT_EQ(report.printNote.size(), 250u);

    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        const QPageSize size(paper);
        SCOPED_TRACE(size.name().toStdString());
        MPrinting::gPrinterSetup = PrinterPageSetup::Of(
            QPageLayout(size, QPageLayout::Portrait,
                        QMarginsF(kPaperMargin, kPaperMargin, kPaperMargin, kPaperMargin),
                        QPageLayout::Point),
            1200);
        const fs::path pdf = folder / "long-note.pdf";
        PdfHost host(pdf);
        LeaseReportPrinter printer(report);
        printer.PrintResults(host);
        ASSERT_TRUE(alerts.alerts.empty());
        EXPECT_TRUE(printer.mPrintingNoteOverflow);
        KeepRender(pdf, QStringLiteral("long-note-%1.pdf").arg(size.key()));

        const QStringList pages = PdfPages(pdf);
        ASSERT_FALSE(pages.isEmpty()) << "pdftotext (poppler-utils) is needed";
        const int total = MPrinting::CurrentLayout().pTotalPages;
        EXPECT_EQ(total, 4);
        ASSERT_EQ(pages.size(), total);
        for (int page = 1; page <= total; ++page)
            EXPECT_TRUE(pages[page - 1].contains(
                QStringLiteral("Page: %1 of %2").arg(page).arg(total)))
                << page;
        EXPECT_TRUE(pages[1].contains(QStringLiteral("Note:")));
        EXPECT_TRUE(pages[3].contains(QStringLiteral("Amortization schedule")));

        // The note's lines, read where the note's column starts, page by page
        // (on the first page a one-figure value stands there).
        const MPrinting::Layout& layout = MPrinting::CurrentLayout();
        const double toPoints = 72.0 / 1200;
        const double noteLeft =
            kPaperMargin + (layout.pMarginLeft + 125) * layout.pScale * toPoints;
        const double bottom = kPaperMargin + MPrinting::gPrinterSetup->printableHeight * toPoints;
        QString printed;
        std::vector<int> linesOnPage;
        for (int page = 1; page <= total; ++page) {
            const std::vector<PdfWord> words = PdfWords(pdf, page);
            int lines = 0;
            for (const PdfWord& w : words) {
                EXPECT_LE(w.bottom, bottom + 0.5) << w.text.toStdString() << " on " << page;
                if (page > 1 && w.text.size() == 1 && std::abs(w.left - noteLeft) < 3) {
                    printed += w.text;
                    ++lines;
                }
            }
            linesOnPage.push_back(lines);
        }

        EXPECT_EQ(printed, expected);
        EXPECT_GT(linesOnPage[1], 60);
        EXPECT_GT(linesOnPage[2], 0);
        EXPECT_EQ(linesOnPage[3], 0);
    }
}

TEST_F(PdfReport, APageRangePrintsOnlyItsPages)
{
    const fs::path pdf = folder / "range.pdf";
    PdfHost host(pdf, 2);
    host.firstPage = 2;
    host.lastPage = 3;
    LeaseReportPrinter(report).PrintResults(host);
    const QStringList pages = PdfPages(pdf);
    const int total = MPrinting::CurrentLayout().pTotalPages;
    ASSERT_EQ(pages.size(), 4);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(pages[k].contains(QStringLiteral("Page: %1 of %2").arg(2 + k % 2).arg(total)))
            << k;
}

TEST_F(PdfReport, ACancelledPrintDialogWritesNothing)
{
    PdfHost host(folder / "report.pdf");
    host.cancels = true;
    LeaseReportPrinter(report).PrintResults(host);
    EXPECT_TRUE(folder.Names().empty());
    EXPECT_TRUE(alerts.alerts.empty());
}

// The alert names why the file could not be written, as every failed write
// does: the system's reason, or the writer's own where the system gave none.
TEST_F(PdfReport, AFileTheSystemRefusesEndsWithThePrintAlertNamingWhyAndNoPdf)
{
    // A folder stands where the PDF would go: the job cannot be written.
    const fs::path blocked = folder / "report.pdf";
    fs::create_directory(blocked);
    const fs::path pipe = folder / "pipe.pdf";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The file is named, as a failed export names its file.
    const struct
    {
        fs::path file;
        std::optional<WriteCalls::Step> refused;
        std::string explanation;
    } cases[] = {
        {blocked, std::nullopt,
         "Unable to print the document to the file report.pdf: " + blocked.string() +
             " is a folder."},
        {pipe, std::nullopt,
         "Unable to print the document to the file pipe.pdf: " + pipe.string() +
             " is not a regular file."},
        {folder / "no such folder" / "report.pdf", std::nullopt,
         "Unable to print the document to the file report.pdf: No such file or directory."},
        {folder / "full.pdf", WriteCalls::Step::Write,
         "Unable to print the document to the file full.pdf: No space left on device."},
    };
    for (const auto& c : cases) {
        alerts.alerts.clear();
        std::optional<WriteCalls::ScopedRefusal> full;
        if (c.refused)
            full.emplace(*c.refused, ENOSPC);
        PdfHost host(c.file);
        LeaseReportPrinter(report).PrintResults(host);
        ASSERT_EQ(alerts.alerts.size(), 1u) << c.file;
        EXPECT_EQ(alerts.alerts[0].alert.message, "Error");
        EXPECT_EQ(alerts.alerts[0].alert.explanation, c.explanation);
        EXPECT_TRUE(fs::is_directory(blocked));
        EXPECT_EQ(folder.Names(), (std::vector<std::string> {"pipe.pdf", "report.pdf"}));
    }
}

// A PDF file typed over a file the guard refuses (a lease document a window
// holds) is never written: the guard tells why, the print alert stays away.
TEST_F(PdfReport, AFileTheGuardRefusesIsNeitherDrawnNorWritten)
{
    const fs::path lease = folder / "Lease.qwkv";
    TestFiles::WriteFile(lease, "the lease");
    std::vector<fs::path> asked;
    PdfHost host(lease, 1, [&asked](const fs::path& file) {
        asked.push_back(file);
        return false;
    });
    LeaseReportPrinter(report).PrintResults(host);
    EXPECT_EQ(asked, std::vector<fs::path> {lease});
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_EQ(TestFiles::ReadFile(lease), "the lease");

    PdfHost allowed(folder / "report.pdf", 1, [](const fs::path&) { return true; });
    LeaseReportPrinter(report).PrintResults(allowed);
    EXPECT_TRUE(fs::is_regular_file(folder / "report.pdf"));
}

TEST(PrinterPageSetup, TheLayoutTextGivesTheSameLayoutBack)
{
    const QPageLayout layouts[] = {
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 20, 30, 40),
                    QPageLayout::Point),
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(36, 36, 36, 36),
                    QPageLayout::Point),
        QPageLayout(QPageSize(QSizeF(400, 500), QPageSize::Point), QPageLayout::Portrait,
                    QMarginsF(0, 0, 0, 0), QPageLayout::Point),
    };
    for (const QPageLayout& layout : layouts) {
        const std::string text = PrinterPageSetup::LayoutText(layout);
        const auto back = PrinterPageSetup::LayoutFromText(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_TRUE(back->pageSize().isEquivalentTo(layout.pageSize())) << text;
        EXPECT_EQ(back->orientation(), layout.orientation()) << text;
        EXPECT_EQ(back->margins(QPageLayout::Point), layout.margins(QPageLayout::Point)) << text;
        EXPECT_EQ(PrinterPageSetup::LayoutText(*back), text);
    }
}

// Each unit's margins are written in that unit, so none is rounded on the
// way; a text written before the unit was named holds points.
TEST(PrinterPageSetup, TheMarginsKeepTheirUnit)
{
    const QPageLayout layouts[] = {
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 20, 12.7, 0.1),
                    QPageLayout::Millimeter),
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                    QMarginsF(0.75, 1, 1.25, 0.5), QPageLayout::Inch),
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(3, 4, 5, 6),
                    QPageLayout::Pica),
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 11, 12, 13),
                    QPageLayout::Didot),
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(1, 2, 3, 4),
                    QPageLayout::Cicero),
    };
    for (const QPageLayout& layout : layouts) {
        const std::string text = PrinterPageSetup::LayoutText(layout);
        const auto back = PrinterPageSetup::LayoutFromText(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(back->units(), layout.units()) << text;
        EXPECT_EQ(back->margins(), layout.margins()) << text;
    }
    EXPECT_EQ(
        PrinterPageSetup::LayoutText(layouts[0]),
        "QPageLayout;paper=A4;size=595x842;orientation=portrait;margins=25,20,12.7,0.1;unit=mm");

    const auto old = PrinterPageSetup::LayoutFromText(
        "QPageLayout;paper=A4;size=595x842;orientation=landscape;margins=72,36,18,0");
    ASSERT_TRUE(old.has_value());
    EXPECT_EQ(old->units(), QPageLayout::Point);
    EXPECT_EQ(old->margins(), QMarginsF(72, 36, 18, 0));
    EXPECT_EQ(old->orientation(), QPageLayout::Landscape);
}

TEST(PrinterPageSetup, AnythingElseIsNoLayout)
{
    for (const char* text :
         {"", "QPageLayout", "QPageLayout;paper=A4;size=595x842;orientation=portrait",
          "QPageLayout;paper=A4;size=595x842;orientation=upside;margins=0,0,0,0",
          "QPageLayout;paper=A4;size=-595x842;orientation=portrait;margins=0,0,0,0",
          "QPageLayout;paper=A4;size=595x842;orientation=portrait;margins=0,0,nan,0",
          "Other;paper=A4;size=595x842;orientation=portrait;margins=0,0,0,0",
          "QPageLayout;paper=A4;size=595x842;orientation=portrait;margins=0,0,0,0;unit=km",
          "QPageLayout;paper=A4;size=595x842;orientation=portrait;margins=0,0,0,0;mm",
          "QPageLayout;paper=A4;size=595x842;orientation=portrait;margins=0,0,0,0;unit=mm;x=1"})
        EXPECT_FALSE(PrinterPageSetup::LayoutFromText(text).has_value()) << text;
}

TEST(PrinterPageSetup, ThePrintableAreaIsCountedInDevicePixels)
{
    const QPageLayout layout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                             QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    const PageSetup setup = PrinterPageSetup::Of(layout, 1200);
    EXPECT_EQ(setup.horizontalResolution, 1200);
    EXPECT_EQ(setup.verticalResolution, 1200);
    EXPECT_EQ(setup.printableWidth, 576 * 1200 / 72);
    EXPECT_EQ(setup.printableHeight, 756 * 1200 / 72);
}

} // namespace
