#pragma once
// The printed lease report: the print command (page setup, the narrow-page
// alerts, the print dialog, the page count, the copies) and the report's
// pages. Each page starts with the title block ("Kestrane", the page number
// and the page total, the print title and date, a rule); the first page holds
// the lease data, the results and the details; the Info section follows, on
// a page of its own when it does not fit, and a note taller than its page
// goes on over the next pages; the amortization schedule starts on
// a new page and repeats the title block and its headings as "Amortization
// schedule (continued)" on every further page.
//
// The pages are counted in a dry run before anything is drawn, on the same
// line arithmetic as the drawing, so every page shows its number out of the
// right total. All drawing goes through MPrinting.
#include "output/LeaseReport.h"
#include "output/PageGraphics.h"
#include "output/PrintJobHost.h"
#include "output/PrintedHeading.h"

#include <cstdint>
#include <vector>

class LeaseReportPrinter
{
public:
    // The face the whole report is printed in.
    static constexpr const char* kReportFont = "Lucida Grande";
    // The report's one text size, in points.
    static constexpr std::int32_t kTextSize = 8;
    // The blank, in points, the print title leaves to the print date.
    static constexpr std::int32_t kTitleGap = 12;
    // The print alert shown when the device refuses the job.
    static constexpr std::int32_t kPrintFailedAlert = 3;

    explicit LeaseReportPrinter(const LeaseReport& report) : report_(report) {}

    // The print command: asks for a page setup when there is none, warns
    // about a page narrower than the text column, opens the print dialog,
    // counts the pages and prints every copy. A cancelled dialog ends it
    // quietly; a device that refuses the job ends it with a print alert.
    void PrintResults(PrintJobHost& host);

    // The page count: raises MPrinting's page total for the pages the body
    // will start, and decides whether the Info section needs its own page.
    // Draws nothing.
    void PrintCountPages(PageGraphics& g);
    // The body of one copy, from the first page's title block on.
    void PrintBody(PageGraphics& g);
    // The title block at the pen: three lines. A title too long for its line
    // is shortened with an ellipsis.
    void PrintTitle(PageGraphics& g);
    // The schedule's heading block: "Amortization schedule", the column
    // headings, each fitted to its column (one line, or more where one of
    // them is wrapped), and a rule.
    void PrintHeaders(PageGraphics& g);
    // 1 for "Prepared by:", 1 for "Prepared for:", 4 for "Note:" checked;
    // above 0 when the report has an Info section.
    std::int32_t PrintCountInfoLines() const;

    // Set by the page count when the Info section starts a page of its own.
    bool mPrintingNoteOverflow = false;
    // True until the current copy's schedule headings have been printed.
    bool firstPrintHeaders = false;

private:
    // One line of the report in device pixels.
    std::int32_t Line() const;
    // The note's wrap width in points.
    std::int32_t NoteWrapWidth() const;
    // The Info section's height from its first line on, without the line or
    // title block that precedes it, the whole note on one page.
    std::int32_t InfoHeight(PageGraphics& g) const;
    // The lines above the note's first: "Info", its rule, the names.
    std::int32_t InfoLinesAboveNote() const;
    // The lines the note breaks into as printed; sets the note's text.
    std::vector<PageGraphics::WrappedLine> NoteLines(PageGraphics& g) const;
    // Whether `lines` more lines fit on the page below a pen at y.
    bool FitsBelowPen(std::int32_t y, std::int32_t lines) const;

    void PrintPair(PageGraphics& g, const std::string& label1, const std::string& value1,
                   const std::string& label2, const std::string& value2, std::int32_t advance);
    void PrintLeaseData(PageGraphics& g);
    void PrintResultsSection(PageGraphics& g);
    void PrintDetails(PageGraphics& g);
    void PrintInfo(PageGraphics& g);
    // A name the user typed, after its caption: one line, shortened with an
    // ellipsis where it would run past the right margin.
    void PrintInfoLine(PageGraphics& g, const std::string& caption, const std::string& text);
    void PrintSchedule(PageGraphics& g);
    void PrintScheduleRow(PageGraphics& g, const LeaseReport::ScheduleRow& row,
                          std::int32_t cellSize);
    void SetScheduleColumns() const;
    // The schedule's column headings fitted to the columns, in printed
    // order; sets the columns.
    std::vector<std::vector<PrintedHeading::Line>> FitScheduleHeadings(PageGraphics& g) const;
    // The text size, in points, the schedule's cells print in: the
    // report's own, or the largest smaller one in which every row's cells
    // stand within the text column, each a gap before the next on its line,
    // so that no two figures run together (eight columns of 62 points hold a
    // hundred million at four decimals only in a smaller size). Every cell
    // is printed whole, as the window shows it, and the rows keep the
    // report's line height. Sets the columns.
    std::int32_t ScheduleCellSize(PageGraphics& g) const;
    // How many lines the column headings take, in the report's face.
    std::int32_t ScheduleHeadingLines(PageGraphics& g) const;

    const LeaseReport& report_;
};
