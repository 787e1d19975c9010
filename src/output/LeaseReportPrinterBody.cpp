// The sections of the printed lease report, drawn once per copy.
#include "output/LeaseReportPrinter.h"

#include "lease/model/OptionTexts.h"
#include "output/MPrinting.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <unordered_map>

namespace {

// Where a printed list column goes: the position codes of its left and
// right edges, and its alignment. A text starts at the left edge, or ends at
// the right one when right-aligned.
struct PrintedColumn
{
    std::size_t column;
    std::int32_t from;
    std::int32_t to;
    bool rightAligned;

    std::int32_t Position() const { return rightAligned ? to : from; }
};

// The normal layout leaves out the list's hidden columns 4 and 6; the
// balance ends at the right margin.
constexpr std::array<PrintedColumn, 6> kNormalColumns = {{
    {0, MPrinting::kLeftMargin, 1, false},
    {1, 1, 2, false},
    {2, 2, 3, true},
    {3, 3, 4, true},
    {5, 4, 5, true},
    {7, 5, MPrinting::kRightMargin, true},
}};

constexpr std::array<PrintedColumn, 8> kEscrowColumns = {{
    {0, MPrinting::kLeftMargin, 1, false},
    {1, 1, 2, false},
    {2, 2, 3, true},
    {3, 3, 4, true},
    {4, 4, 5, true},
    {5, 5, 6, true},
    {6, 6, 7, true},
    {7, 7, MPrinting::kRightMargin, true},
}};

// The blank, in points, a heading or a cell leaves at least to its
// neighbour on the line.
constexpr std::int32_t kColumnGap = 4;

std::span<const PrintedColumn> ScheduleColumns(bool escrow)
{
    if (escrow)
        return kEscrowColumns;
    return kNormalColumns;
}

// The width of a printed column in device pixels, once the columns are set.
std::int32_t ColumnWidth(const PrintedColumn& column)
{
    return (MPrinting::PositionInPoints(column.to).value_or(0) -
            MPrinting::PositionInPoints(column.from).value_or(0)) *
        MPrinting::CurrentLayout().pScale;
}

std::size_t LineCount(const std::vector<std::vector<PrintedHeading::Line>>& headings)
{
    std::size_t lines = 1;
    for (const auto& heading : headings)
        lines = std::max(lines, heading.size());
    return lines;
}

} // namespace

void LeaseReportPrinter::PrintBody(PageGraphics& g)
{
    PrintTitle(g);
    PrintLeaseData(g);
    PrintResultsSection(g);
    if (report_.Prints(LeaseReport::kDetails))
        PrintDetails(g);
    if (PrintCountInfoLines() > 0)
        PrintInfo(g);
    if (report_.Prints(LeaseReport::kAmortization))
        PrintSchedule(g);
}

void LeaseReportPrinter::PrintPair(PageGraphics& g, const std::string& label1,
                                   const std::string& value1, const std::string& label2,
                                   const std::string& value2, std::int32_t advance)
{
    MPrinting::PrintText(g, label1, MPrinting::kLeftMargin, false, 0);
    MPrinting::PrintText(g, value1, MPrinting::kLeftValue, false, 0);
    MPrinting::PrintText(g, label2, MPrinting::kMiddle, false, 0);
    MPrinting::PrintText(g, value2, MPrinting::kMiddleValue, false, advance);
}

void LeaseReportPrinter::PrintLeaseData(PageGraphics& g)
{
    const LeaseReport& r = report_;
    if (r.Prints(LeaseReport::kRate)) {
        PrintPair(g, "Nominal annual rate:", r.rate, "Date", r.leaseDate, 1);
        PrintPair(g, "Compounding frequency:", r.compounding,
                  "Payment frequency:", r.paymentFrequency, 1);
        PrintPair(g, "Equipment cost:", r.amount, "First payment date:", r.firstPaymentDate, 1);
        PrintPair(g, "Points:", r.points, "Total number of payments:", r.payments, 2);
    } else {
        PrintPair(g, "Equipment cost:", r.amount, "Date", r.leaseDate, 1);
        PrintPair(g, "Points:", r.points, "First payment date:", r.firstPaymentDate, 1);
        PrintPair(g, "Total number of payments:", r.payments,
                  "Payment frequency:", r.paymentFrequency, 2);
    }
}

void LeaseReportPrinter::PrintResultsSection(PageGraphics& g)
{
    const LeaseReport& r = report_;
    MPrinting::SetPrintTextProperties(g, kTextSize, true);
    MPrinting::PrintText(g, "Results", MPrinting::kLeftMargin, false, 1);
    MPrinting::PrintLine(g);
    MPrinting::SetPrintTextProperties(g, kTextSize, false);
    PrintPair(g, r.resultCaptions[0], r.results[0], r.resultCaptions[1], r.results[1], 1);
    PrintPair(g, r.resultCaptions[2], r.results[2], r.resultCaptions[3], r.results[3], 2);
}

void LeaseReportPrinter::PrintDetails(PageGraphics& g)
{
    // The heading and its rule stay with the first row.
    const std::int32_t headingLines = report_.details.empty() ? 2 : 3;
    if (!FitsBelowPen(MPrinting::CurrentLayout().pVerticalPosition, headingLines)) {
        MPrinting::MakeNewPage(g);
        PrintTitle(g);
    }
    MPrinting::SetPrintTextProperties(g, kTextSize, true);
    MPrinting::PrintText(g, "Details", MPrinting::kLeftMargin, false, 1);
    MPrinting::PrintLine(g);
    constexpr std::array<std::int32_t, LeaseReport::kDetailColumns> kPositions = {
        MPrinting::kLeftMargin, MPrinting::kLeftValue, MPrinting::kMiddle, MPrinting::kMiddleValue};
    for (const LeaseReport::DetailRow& row : report_.details) {
        // A row that does not fit goes to the next page, as the page count
        // foresaw.
        if (!MPrinting::PageHeightOK()) {
            MPrinting::MakeNewPage(g);
            PrintTitle(g);
        }
        for (std::size_t c = 0; c < row.size(); ++c) {
            MPrinting::SetPrintTextProperties(g, kTextSize, row[c].bold);
            MPrinting::PrintText(g, OptionTexts::KeepPercentOfCostBlank(row[c].text), kPositions[c],
                                 false, c + 1 == row.size() ? 1 : 0);
        }
    }
    MPrinting::SetPrintTextProperties(g, kTextSize, false);
}

void LeaseReportPrinter::PrintInfo(PageGraphics& g)
{
    const LeaseReport& r = report_;
    if (mPrintingNoteOverflow) {
        MPrinting::MakeNewPage(g);
        PrintTitle(g);
    } else {
        MPrinting::MakeNewLine(1);
    }
    MPrinting::SetPrintTextProperties(g, kTextSize, true);
    MPrinting::PrintText(g, "Info", MPrinting::kLeftMargin, false, 1);
    MPrinting::SetPrintTextProperties(g, kTextSize, false);
    MPrinting::PrintLine(g);
    if (r.Prints(LeaseReport::kPreparedBy))
        PrintInfoLine(g, r.preparedByCaption, r.printBy);
    if (r.Prints(LeaseReport::kPreparedFor))
        PrintInfoLine(g, r.preparedForCaption, r.printFor);
    if (r.Prints(LeaseReport::kNote)) {
        MPrinting::PrintText(g, r.noteCaption, MPrinting::kLeftMargin, false, 0);
        // A note taller than the room left goes on after the next page's
        // title block, which leaves the note's text settings.
        MPrinting::PrintTextWithWrap(g, r.printNote, MPrinting::kLeftValue, false, 4,
                                     NoteWrapWidth(), [this, &g] { PrintTitle(g); });
    }
}

void LeaseReportPrinter::PrintInfoLine(PageGraphics& g, const std::string& caption,
                                       const std::string& text)
{
    MPrinting::PrintText(g, caption, MPrinting::kLeftMargin, false, 0);
    // The names, like the note, print as the user typed them.
    const double room = (MPrinting::PositionInPoints(MPrinting::kRightMargin).value_or(0) -
                         MPrinting::PositionInPoints(MPrinting::kLeftValue).value_or(0)) *
        MPrinting::CurrentLayout().pScale;
    MPrinting::PrintTextAsTyped(g, MPrinting::FittedText(g, text, room), MPrinting::kLeftValue,
                                false, 1);
}

void LeaseReportPrinter::SetScheduleColumns() const
{
    if (report_.escrowColumns)
        MPrinting::SetPrintColumns(120, 120, 120, 120, 120, 120, 120, 120);
    else
        MPrinting::SetPrintColumns(120, 120, 200, 200, 200, 200);
}

std::vector<std::vector<PrintedHeading::Line>>
LeaseReportPrinter::FitScheduleHeadings(PageGraphics& g) const
{
    SetScheduleColumns();
    const std::int32_t scale = MPrinting::CurrentLayout().pScale;
    std::vector<std::vector<PrintedHeading::Line>> headings;
    for (const PrintedColumn& column : ScheduleColumns(report_.escrowColumns))
        headings.push_back(PrintedHeading::Fit(g, report_.scheduleHeadings[column.column],
                                               ColumnWidth(column) - kColumnGap * scale,
                                               kTextSize));
    return headings;
}

std::int32_t LeaseReportPrinter::ScheduleCellSize(PageGraphics& g) const
{
    SetScheduleColumns();
    const std::int32_t scale = MPrinting::CurrentLayout().pScale;
    const std::int32_t gap = kColumnGap * scale;
    const std::int32_t left = MPrinting::PositionInPoints(MPrinting::kLeftMargin).value_or(0);
    const std::int32_t right = MPrinting::PositionInPoints(MPrinting::kRightMargin).value_or(0);
    const std::span<const PrintedColumn> columns = ScheduleColumns(report_.escrowColumns);
    // Whether every row's cells, as drawn in the current size, lie within
    // the text column, each a gap before the next one on its line. A cell
    // may reach into a neighbour's column where that neighbour is empty
    // (an ID that names a step-up payment beside no payment).
    const auto fits = [&] {
        std::unordered_map<std::string, double> widths;
        for (const LeaseReport::ScheduleRow& row : report_.schedule) {
            double end = left * scale - gap; // where the last cell drawn ends
            for (const PrintedColumn& column : columns) {
                const std::string text = MPrinting::PrintedText(row[column.column]);
                if (text.empty())
                    continue;
                auto [at, added] = widths.try_emplace(text, 0);
                if (added)
                    at->second = g.TextWidth(text);
                const double x =
                    MPrinting::PositionInPoints(column.Position()).value_or(0) * scale -
                    (column.rightAligned ? at->second : 0);
                if (x < end + gap)
                    return false;
                end = x + at->second;
            }
            if (end > right * scale)
                return false;
        }
        return true;
    };
    std::int32_t size = kTextSize;
    MPrinting::SetPrintTextProperties(g, kReportFont, size, false);
    while (size > 1 && !fits())
        MPrinting::SetPrintTextProperties(g, --size, false);
    MPrinting::SetPrintTextProperties(g, kTextSize, false);
    return size;
}

std::int32_t LeaseReportPrinter::ScheduleHeadingLines(PageGraphics& g) const
{
    MPrinting::SetPrintTextProperties(g, kReportFont, kTextSize, true);
    return static_cast<std::int32_t>(LineCount(FitScheduleHeadings(g)));
}

void LeaseReportPrinter::PrintHeaders(PageGraphics& g)
{
    const auto headings = FitScheduleHeadings(g);
    MPrinting::SetPrintTextProperties(g, kTextSize, true);
    MPrinting::PrintText(
        g, firstPrintHeaders ? "Amortization schedule" : "Amortization schedule (continued)",
        MPrinting::kLeftMargin, false, 1);
    // A wrapped heading takes more lines; the others stand on the last ones,
    // right above the rule.
    const std::span<const PrintedColumn> columns = ScheduleColumns(report_.escrowColumns);
    const std::size_t lines = LineCount(headings);
    for (std::size_t line = 0; line < lines; ++line) {
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const std::vector<PrintedHeading::Line>& heading = headings[k];
            const std::size_t first = lines - heading.size();
            if (line < first)
                continue;
            const PrintedHeading::Line& shown = heading[line - first];
            MPrinting::SetPrintTextProperties(g, shown.size, true);
            MPrinting::PrintText(g, shown.text, columns[k].Position(), columns[k].rightAligned, 0);
        }
        MPrinting::SetPrintTextProperties(g, kTextSize, true);
        MPrinting::MakeNewLine(1);
    }
    MPrinting::PrintLine(g);
    firstPrintHeaders = false;
}

void LeaseReportPrinter::PrintScheduleRow(PageGraphics& g, const LeaseReport::ScheduleRow& row,
                                          std::int32_t cellSize)
{
    // The cells in their size on the line of the report's size, so that a
    // page holds as many rows as the page count foresaw.
    MPrinting::SetPrintTextProperties(g, cellSize, false);
    for (const PrintedColumn& column : ScheduleColumns(report_.escrowColumns))
        MPrinting::PrintText(g, row[column.column], column.Position(), column.rightAligned, 0);
    MPrinting::SetPrintTextProperties(g, kTextSize, false);
    MPrinting::MakeNewLine(1);
}

void LeaseReportPrinter::PrintSchedule(PageGraphics& g)
{
    const std::int32_t cellSize = ScheduleCellSize(g);
    MPrinting::MakeNewPage(g);
    PrintTitle(g);
    firstPrintHeaders = true;
    PrintHeaders(g);
    MPrinting::SetPrintTextProperties(g, kTextSize, false);
    for (const LeaseReport::ScheduleRow& row : report_.schedule) {
        if (!MPrinting::PageHeightOK()) {
            MPrinting::MakeNewPage(g);
            PrintTitle(g);
            PrintHeaders(g);
            MPrinting::SetPrintTextProperties(g, kTextSize, false);
        }
        PrintScheduleRow(g, row, cellSize);
    }
}
