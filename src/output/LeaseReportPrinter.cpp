#include "output/LeaseReportPrinter.h"

#include "output/MPrinting.h"

namespace {

// Print alerts of the print command.
constexpr std::int32_t kNarrowPageAlert = 1;
constexpr std::int32_t kStillNarrowAlert = 2;
constexpr std::int32_t kAlertOK = 1;
constexpr std::int32_t kAlertPageSetup = 3;

} // namespace

void LeaseReportPrinter::PrintResults(PrintJobHost& host)
{
    if (!MPrinting::gPrinterSetup && !host.DoPageSetup())
        return;
    MPrinting::SetPageProperties();
    if (!MPrinting::PageWideEnough()) {
        const std::int32_t answer = host.AskPrintAlert(kNarrowPageAlert);
        if (answer == kAlertPageSetup) {
            if (!host.DoPageSetup())
                return;
            MPrinting::SetPageProperties();
            if (!MPrinting::PageWideEnough()) {
                host.ShowPrintAlert(kStillNarrowAlert);
                return;
            }
        } else if (answer != kAlertOK) {
            return;
        }
    }

    const std::unique_ptr<PrintJob> job = host.PrintDialog();
    if (!job)
        return;
    if (!job->Ok()) {
        host.ShowPrintFailed(job->FailureReason());
        return;
    }
    // The pages are laid out for the printer the dialog chose, whose
    // resolution may differ from the one the page setup was made for.
    MPrinting::gPrinterSetup = job->Setup();
    MPrinting::SetPageProperties();

    PageGraphics& g = job->Graphics();
    MPrinting::ResetTotalPages();
    MPrinting::SetPrintTextProperties(g, kTextSize, true);
    PrintCountPages(g);

    const std::int32_t copies = job->Copies();
    for (std::int32_t copy = 1; copy <= copies; ++copy) {
        PrintBody(g);
        if (copy < copies) {
            // Every copy starts on a sheet of its own and is numbered from 1.
            g.NextPage();
            MPrinting::SetPageProperties();
        }
    }
    if (!job->Finish())
        host.ShowPrintFailed(job->FailureReason());
}

std::int32_t LeaseReportPrinter::PrintCountInfoLines() const
{
    std::int32_t lines = 0;
    if (report_.Prints(LeaseReport::kPreparedBy))
        lines += 1;
    if (report_.Prints(LeaseReport::kPreparedFor))
        lines += 1;
    if (report_.Prints(LeaseReport::kNote))
        lines += 4;
    return lines;
}

std::int32_t LeaseReportPrinter::Line() const
{
    return static_cast<std::int32_t>(kTextSize * MPrinting::CurrentLayout().pScale * 1.5);
}

std::int32_t LeaseReportPrinter::NoteWrapWidth() const
{
    return report_.noteWidth * 9 / 11;
}

bool LeaseReportPrinter::FitsBelowPen(std::int32_t y, std::int32_t lines) const
{
    return MPrinting::gPrinterSetup &&
        MPrinting::gPrinterSetup->printableHeight >= y + lines * Line();
}

std::vector<PageGraphics::WrappedLine> LeaseReportPrinter::NoteLines(PageGraphics& g) const
{
    // Measured as the note is printed: in the report's face, plain, at its
    // printed width.
    MPrinting::SetPrintTextProperties(g, kReportFont, kTextSize, false);
    return g.WrappedTextLines(report_.printNote,
                              NoteWrapWidth() * MPrinting::CurrentLayout().pScale);
}

std::int32_t LeaseReportPrinter::InfoLinesAboveNote() const
{
    std::int32_t lines = 2; // "Info" and its rule
    if (report_.Prints(LeaseReport::kPreparedBy))
        lines += 1;
    if (report_.Prints(LeaseReport::kPreparedFor))
        lines += 1;
    return lines;
}

std::int32_t LeaseReportPrinter::InfoHeight(PageGraphics& g) const
{
    std::int32_t height = InfoLinesAboveNote() * Line();
    if (report_.Prints(LeaseReport::kNote)) {
        const std::vector<PageGraphics::WrappedLine> lines = NoteLines(g);
        if (!lines.empty())
            height += lines.back().bottom;
        height += static_cast<std::int32_t>(0.5 * MPrinting::CurrentLayout().pTextHeight);
    }
    return height;
}

void LeaseReportPrinter::PrintCountPages(PageGraphics& g)
{
    mPrintingNoteOverflow = false;
    if (!MPrinting::gPrinterSetup)
        return;
    const std::int32_t H = MPrinting::gPrinterSetup->printableHeight;
    const std::int32_t top = MPrinting::CurrentLayout().pMarginTop;
    const std::int32_t L = Line();
    const std::int32_t titleBlock = 3 * L;

    // The title block, the lease data and the results: never broken.
    std::int32_t y = top + titleBlock + (report_.Prints(LeaseReport::kRate) ? 5 : 4) * L + 5 * L;

    if (report_.Prints(LeaseReport::kDetails)) {
        // The heading and its rule stay with the first row.
        if (H < y + (report_.details.empty() ? 2 : 3) * L) {
            MPrinting::CountNewPage();
            y = top + titleBlock;
        }
        y += 2 * L;
        for (std::size_t row = 0; row < report_.details.size(); ++row) {
            if (H < y + L) {
                MPrinting::CountNewPage();
                y = top + titleBlock;
            }
            y += L;
        }
    }

    if (PrintCountInfoLines() > 0) {
        // A blank line, then the section; on a page of its own when it does
        // not fit below.
        std::int32_t infoTop = y + L;
        if (H < infoTop + InfoHeight(g)) {
            MPrinting::CountNewPage();
            mPrintingNoteOverflow = true;
            infoTop = top + titleBlock;
        }
        // A note taller than the room left goes on over the next pages,
        // each after its title block.
        if (report_.Prints(LeaseReport::kNote))
            MPrinting::FlowWrappedLines(NoteLines(g), infoTop + InfoLinesAboveNote() * L, [&] {
                MPrinting::CountNewPage();
                return top + titleBlock;
            });
    }

    if (report_.Prints(LeaseReport::kAmortization)) {
        // The title line, the column headings and the rule.
        const std::int32_t firstRow = top + titleBlock + (2 + ScheduleHeadingLines(g)) * L;
        MPrinting::CountNewPage();
        y = firstRow;
        for (std::size_t row = 0; row < report_.schedule.size(); ++row) {
            if (H < y + L) {
                MPrinting::CountNewPage();
                y = firstRow;
            }
            y += L;
        }
    }
}

void LeaseReportPrinter::PrintTitle(PageGraphics& g)
{
    const std::string title = report_.Prints(LeaseReport::kTitle) ? report_.printTitle : "";
    const std::string date = report_.Prints(LeaseReport::kDate) ? report_.printDate : "";
    MPrinting::SetPrintTextProperties(g, kReportFont, kTextSize, true);
    MPrinting::PrintText(g, "Kestrane", MPrinting::kLeftMargin, false, 0);
    MPrinting::SetPrintTextProperties(g, kTextSize, false);
    MPrinting::PrintPageNumber(g);
    // The title and the date print as the user typed them, each on the
    // column's one line: the title shortened to the room left of the date,
    // a gap apart, so that neither runs into the other or past the margin.
    const std::int32_t scale = MPrinting::CurrentLayout().pScale;
    const double column = MPrinting::kColumnWidth * scale;
    const std::string shownDate = MPrinting::FittedText(g, date, column);
    const double dateRoom = shownDate.empty() ? 0 : g.TextWidth(shownDate) + kTitleGap * scale;
    MPrinting::SetPrintTextProperties(g, kTextSize, true);
    MPrinting::PrintTextAsTyped(g, MPrinting::FittedText(g, title, column - dateRoom),
                                MPrinting::kLeftMargin, false, 0);
    MPrinting::SetPrintTextProperties(g, kTextSize, false);
    MPrinting::PrintTextAsTyped(g, shownDate, MPrinting::kRightMargin, true, 1);
    MPrinting::PrintLine(g);
}
