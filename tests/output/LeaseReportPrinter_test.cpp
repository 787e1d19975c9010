// The printed lease report on a recording page device: the page count and
// the pages it foresees, the title block, the sections, the schedule pages,
// copies and page ranges, and the alerts of the print command.
#include "ReportTestSupport.h"

#include "output/LeaseReportPrinter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Drawn = RecordingPageGraphics::Drawn;
using Kind = RecordingPageGraphics::Kind;

// 72 dpi: one pixel a point, top margin 36, one line 12 pixels.
PageSetup Letter72(std::int32_t height = 792)
{
    return Page(72, 612, height);
}

LeaseReport OnlyItems(LeaseReport report, std::initializer_list<LeaseReport::PrintItem> items)
{
    report.printit.fill(false);
    for (LeaseReport::PrintItem item : items)
        report.printit[item] = true;
    return report;
}

class ReportPrinting : public ::testing::Test
{
protected:
    // Prints the report on the page setup and answers the drawn items.
    const std::vector<Drawn>& Print(const LeaseReport& report, const PageSetup& setup)
    {
        MPrinting::gPrinterSetup = setup;
        LeaseReportPrinter printer(report);
        printer.PrintResults(host);
        overflow = printer.mPrintingNoteOverflow;
        return host.g.drawn;
    }

    std::vector<std::string> PageNumbers() const
    {
        std::vector<std::string> numbers;
        for (const Drawn& d : host.g.drawn)
            if (d.text.rfind("Page: ", 0) == 0)
                numbers.push_back(d.text);
        return numbers;
    }

    std::vector<std::string> TextsOnSheet(std::int32_t sheet) const
    {
        std::vector<std::string> texts;
        for (const Drawn& d : host.g.drawn)
            if (d.sheet == sheet && d.kind != Kind::Line && !d.text.empty())
                texts.push_back(d.text);
        return texts;
    }

    const Drawn& Only(const std::string& text) const
    {
        const auto found = host.g.FindAll(text);
        EXPECT_EQ(found.size(), 1u) << text;
        static const Drawn kNone;
        return found.empty() ? kNone : *found.front();
    }

    PrintingGuard guard;
    RecordingHost host;
    bool overflow = false;
};

std::vector<std::string> Numbered(std::int32_t total, std::int32_t copies = 1)
{
    std::vector<std::string> numbers;
    for (std::int32_t copy = 0; copy < copies; ++copy)
        for (std::int32_t page = 1; page <= total; ++page)
            numbers.push_back("Page: " + std::to_string(page) + " of " + std::to_string(total));
    return numbers;
}

TEST_F(ReportPrinting, AReportWithoutScheduleAndInfoIsOnePageNumberedOneOfOne)
{
    Print(OnlyItems(SampleReport(20, 100), {LeaseReport::kRate, LeaseReport::kDetails}),
          Letter72());
    EXPECT_EQ(PageNumbers(), Numbered(1));
    EXPECT_EQ(host.g.sheets, 1);
    EXPECT_EQ(host.printDialogsShown, 1);
    EXPECT_TRUE(host.alerts.empty());
}

TEST_F(ReportPrinting, TheTitleBlockHeadsThePageInThreeLines)
{
    Print(OnlyItems(SampleReport(0, 0), {LeaseReport::kTitle, LeaseReport::kDate}), Letter72());
    // Left margin (612 - 500) / 2 = 56, right margin 556.
    const Drawn& product = Only("Kestrane");
    EXPECT_EQ(product.x, 56);
    EXPECT_EQ(product.y, 36);
    EXPECT_TRUE(product.bold);
    EXPECT_EQ(product.font, LeaseReportPrinter::kReportFont);
    EXPECT_EQ(product.size, 8);
    const Drawn& number = Only("Page: 1 of 1");
    EXPECT_EQ(number.x + 12 * 4, 556);
    EXPECT_EQ(number.y, 36);
    EXPECT_FALSE(number.bold);
    const Drawn& title = Only("Offer for Example Ltd");
    EXPECT_EQ(title.x, 56);
    EXPECT_EQ(title.y, 48);
    EXPECT_TRUE(title.bold);
    const Drawn& date = Only("15/03/2024");
    EXPECT_EQ(date.x + 10 * 4, 556);
    EXPECT_EQ(date.y, 48);
    const auto rule = std::find_if(host.g.drawn.begin(), host.g.drawn.end(),
                                   [](const Drawn& d) { return d.kind == Kind::Line; });
    ASSERT_NE(rule, host.g.drawn.end());
    EXPECT_EQ(rule->y, 60 - 4);
    EXPECT_EQ(rule->x, 56);
    EXPECT_EQ(rule->x2, 556);
    // Three lines on: the lease data begins at 72.
    EXPECT_EQ(Only("Equipment cost:").y, 72);
}

TEST_F(ReportPrinting, AnUncheckedTitleAndDateLeaveTheirLineEmpty)
{
    Print(OnlyItems(SampleReport(0, 0), {}), Letter72());
    EXPECT_EQ(host.g.Find("Offer for Example Ltd"), nullptr);
    EXPECT_EQ(host.g.Find("15/03/2024"), nullptr);
    EXPECT_EQ(Only("Equipment cost:").y, 72);
}

// A title too long for its line stops a blank of 12 points short of the
// print date (or at the right margin without a date), and a name too long
// for its line at the right margin, each shortened with an ellipsis; a text
// that fits prints whole. Once they ran under the date and past the margin.
// In a face of 10 pixels a character: the date "15/03/2024" starts at 456,
// which leaves the title 388 pixels; a name has 375.
TEST_F(ReportPrinting, ATitleOrNameTooLongForItsLineEndsInAnEllipsis)
{
    const std::string ellipsis = "\u2026";
    const struct
    {
        std::size_t length;
        bool date;
        std::string title; // as printed
        std::string name;
    } cases[] = {
        {37, true, std::string(37, 'W'), std::string(37, 'M')},
        {38, true, std::string(38, 'W'), std::string(36, 'M') + ellipsis},
        {39, true, std::string(37, 'W') + ellipsis, std::string(36, 'M') + ellipsis},
        {60, true, std::string(37, 'W') + ellipsis, std::string(36, 'M') + ellipsis},
        {50, false, std::string(50, 'W'), std::string(36, 'M') + ellipsis},
        {60, false, std::string(49, 'W') + ellipsis, std::string(36, 'M') + ellipsis},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.length) + (c.date ? " with the date" : ""));
        host = RecordingHost {};
        host.g.characterWidth = 1.25;
        LeaseReport report = OnlyItems(SampleReport(0, 10),
                                       {LeaseReport::kTitle, LeaseReport::kPreparedBy,
                                        LeaseReport::kPreparedFor, LeaseReport::kAmortization});
        if (c.date)
            report.printit[LeaseReport::kDate] = true;
        report.printTitle = std::string(c.length, 'W');
        report.printBy = std::string(c.length, 'M');
        report.printFor = report.printBy;
        Print(report, Letter72());

        // On every page's title block, in bold, at the left margin.
        const auto titles = host.g.FindAll(c.title);
        EXPECT_EQ(titles.size(), 2u);
        for (const Drawn* title : titles) {
            EXPECT_EQ(title->x, 56);
            EXPECT_TRUE(title->bold);
        }
        const auto dates = host.g.FindAll("15/03/2024");
        EXPECT_EQ(dates.size(), c.date ? 2u : 0u);
        for (const Drawn* date : dates)
            EXPECT_EQ(date->x, 456);
        const auto names = host.g.FindAll(c.name);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_EQ(names[0]->x, 56 + 125);
        EXPECT_EQ(names[1]->y, names[0]->y + 12);
    }
}

TEST_F(ReportPrinting, TheLeaseDataAndResultsArePairRows)
{
    Print(OnlyItems(SampleReport(0, 0), {LeaseReport::kRate}), Letter72());
    const std::vector<std::string> expected = {"Kestrane",
                                               "Page: 1 of 1",
                                               "Nominal annual rate:",
                                               "7.5",
                                               "Date",
                                               "01/03/2024",
                                               "Compounding frequency:",
                                               "monthly",
                                               "Payment frequency:",
                                               "monthly",
                                               "Equipment cost:",
                                               "250,000.00",
                                               "First payment date:",
                                               "01/04/2024",
                                               "Points:",
                                               "1.25",
                                               "Total number of payments:",
                                               "360",
                                               "Results",
                                               "Monthly payment:",
                                               "1,765.27",
                                               "Amount financed:",
                                               "252,500.00",
                                               "Total paid:",
                                               "635,497.20",
                                               "Total interest:",
                                               "382,997.20"};
    EXPECT_EQ(host.g.Texts(), expected);
    // Label, value, label, value at 0, 125, 250 and 375 points.
    EXPECT_EQ(Only("Nominal annual rate:").x, 56);
    EXPECT_EQ(Only("7.5").x, 181);
    EXPECT_EQ(Only("Date").x, 306);
    EXPECT_EQ(Only("01/03/2024").x, 431);
    // Rows of one line; two lines after the fourth; the results heading and
    // its rule; two lines after the results.
    EXPECT_EQ(Only("Nominal annual rate:").y, 72);
    EXPECT_EQ(Only("Points:").y, 108);
    EXPECT_EQ(Only("Results").y, 132);
    EXPECT_TRUE(Only("Results").bold);
    EXPECT_EQ(Only("Monthly payment:").y, 156);
    EXPECT_FALSE(Only("Monthly payment:").bold);
    EXPECT_EQ(Only("Total paid:").y, 168);
}

TEST_F(ReportPrinting, WithoutTheRateTheLeaseDataIsThreeRows)
{
    Print(OnlyItems(SampleReport(0, 0), {}), Letter72());
    std::vector<std::string> texts = host.g.Texts();
    texts.resize(14);
    const std::vector<std::string> expected = {"Kestrane",
                                               "Page: 1 of 1",
                                               "Equipment cost:",
                                               "250,000.00",
                                               "Date",
                                               "01/03/2024",
                                               "Points:",
                                               "1.25",
                                               "First payment date:",
                                               "01/04/2024",
                                               "Total number of payments:",
                                               "360",
                                               "Payment frequency:",
                                               "monthly"};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(host.g.Find("Compounding frequency:"), nullptr);
    EXPECT_EQ(Only("Results").y, 120);
}

TEST_F(ReportPrinting, DetailCellsKeepTheirPositionsAndBoldFlags)
{
    Print(OnlyItems(SampleReport(5, 0), {LeaseReport::kRate, LeaseReport::kDetails}), Letter72());
    const Drawn& heading = Only("Details");
    EXPECT_EQ(heading.y, 192);
    EXPECT_TRUE(heading.bold);
    EXPECT_EQ(Only("Label 0").y, 216);
    EXPECT_TRUE(Only("Label 0").bold);
    EXPECT_FALSE(Only("value 0").bold);
    EXPECT_EQ(Only("Label 1").x, 56);
    EXPECT_EQ(Only("value 1").x, 181);
    EXPECT_EQ(Only("Other 1").x, 306);
    EXPECT_EQ(Only("more 1").x, 431);
    EXPECT_FALSE(Only("Label 1").bold);
    EXPECT_TRUE(Only("Label 4").bold);
    EXPECT_EQ(Only("more 4").y, 216 + 4 * 12);
}

TEST_F(ReportPrinting, AnEmptyInformationListPrintsTheHeadingAndRuleOnly)
{
    Print(OnlyItems(SampleReport(0, 0), {LeaseReport::kDetails}), Letter72());
    EXPECT_EQ(host.g.Texts().back(), "Details");
    EXPECT_EQ(host.g.drawn.back().kind, Kind::Line);
}

TEST_F(ReportPrinting, InfoFollowsAfterABlankLine)
{
    Print(OnlyItems(SampleReport(0, 0),
                    {LeaseReport::kRate, LeaseReport::kPreparedBy, LeaseReport::kPreparedFor,
                     LeaseReport::kNote}),
          Letter72());
    EXPECT_FALSE(overflow);
    EXPECT_EQ(Only("Info").y, 204);
    EXPECT_TRUE(Only("Info").bold);
    EXPECT_EQ(Only("Prepared by:").y, 228);
    EXPECT_EQ(Only("A. Clerk").x, 181);
    EXPECT_EQ(Only("Prepared for:").y, 240);
    const Drawn& note = Only("Payments are due on the first of every month.");
    EXPECT_EQ(note.kind, Kind::WrappedText);
    EXPECT_EQ(note.y, 252);
    EXPECT_EQ(note.x, 181);
    EXPECT_EQ(note.width, 360 * 9 / 11);
    EXPECT_EQ(Only("Note:").y, 252);
}

TEST_F(ReportPrinting, OnlyTheNoteMakesAnInfoSection)
{
    Print(OnlyItems(SampleReport(0, 0), {LeaseReport::kNote}), Letter72());
    std::vector<std::string> texts = host.g.Texts();
    const std::vector<std::string> tail(texts.end() - 3, texts.end());
    EXPECT_EQ(tail,
              (std::vector<std::string> {
                  "Info", "Note:", "Payments are due on the first of every month."}));
}

TEST_F(ReportPrinting, InfoLinesCountByNoteAndPreparedLines)
{
    const LeaseReport base = SampleReport(0, 0);
    const struct
    {
        std::initializer_list<LeaseReport::PrintItem> items;
        std::int32_t lines;
    } cases[] = {
        {{}, 0},
        {{LeaseReport::kPreparedBy}, 1},
        {{LeaseReport::kPreparedFor}, 1},
        {{LeaseReport::kNote}, 4},
        {{LeaseReport::kPreparedBy, LeaseReport::kPreparedFor, LeaseReport::kNote}, 6},
        {{LeaseReport::kTitle, LeaseReport::kDate, LeaseReport::kRate, LeaseReport::kDetails,
          LeaseReport::kAmortization},
         0},
    };
    for (const auto& c : cases) {
        const LeaseReport report = OnlyItems(base, c.items);
        EXPECT_EQ(LeaseReportPrinter(report).PrintCountInfoLines(), c.lines);
    }
}

TEST_F(ReportPrinting, InfoThatEndsExactlyAtThePageBottomStaysOnTheFirstPage)
{
    const LeaseReport report = OnlyItems(SampleReport(0, 0),
                                         {LeaseReport::kRate, LeaseReport::kPreparedBy,
                                          LeaseReport::kPreparedFor, LeaseReport::kNote});
    // The note (one wrapped line of 10 pixels and 4 below it) ends at 266.
    Print(report, Letter72(266));
    EXPECT_FALSE(overflow);
    EXPECT_EQ(PageNumbers(), Numbered(1));
}

TEST_F(ReportPrinting, InfoThatDoesNotFitStartsAPageOfItsOwnWithoutTheBlankLine)
{
    const LeaseReport report = OnlyItems(SampleReport(0, 0),
                                         {LeaseReport::kRate, LeaseReport::kPreparedBy,
                                          LeaseReport::kPreparedFor, LeaseReport::kNote});
    Print(report, Letter72(265));
    EXPECT_TRUE(overflow);
    EXPECT_EQ(PageNumbers(), Numbered(2));
    EXPECT_EQ(host.g.sheets, 2);
    const Drawn& info = Only("Info");
    EXPECT_EQ(info.sheet, 2);
    EXPECT_EQ(info.y, 72); // right below the title block
    EXPECT_EQ(Only("Page: 2 of 2").sheet, 2);
}

TEST_F(ReportPrinting, ALongNoteIsMeasuredWrappedAtItsPrintedWidth)
{
    LeaseReport report = OnlyItems(SampleReport(0, 0), {LeaseReport::kNote});
    // 294 points hold 73 characters a line: 250 characters are 4 lines.
    report.printNote = std::string(250, 'n');
    Print(report, Letter72(180 + 12 + 24 + 40 + 4));
    EXPECT_FALSE(overflow);
    host = RecordingHost {};
    Print(report, Letter72(180 + 12 + 24 + 40 + 3));
    EXPECT_TRUE(overflow);
}

// A note taller than its page goes on after the next page's title block,
// line by line, and the page count counts those pages: every line is printed
// once, in order, within the page, and every page is numbered out of the
// right total, also where the page range leaves pages out.
TEST_F(ReportPrinting, ANoteTallerThanItsPageGoesOnOverTheNextPages)
{
    LeaseReport report =
        OnlyItems(SampleReport(0, 3), {LeaseReport::kNote, LeaseReport::kAmortization});
    // 8 characters a line at 294 points: 32 lines of 10 pixels.
    report.printNote.clear();
    for (char c = 'A'; report.printNote.size() < 250; c = c == 'Z' ? 'A' : c + 1)
        report.printNote += std::string(4, c);
    report.printNote.resize(250);
    constexpr std::int32_t kHeight = 300;
    host.g.characterWidth = 4.5;
    Print(report, Letter72(kHeight));
    EXPECT_TRUE(overflow);
    // Page 2: the note from 96 holds 20 lines (96 + 200 + 4 = 300); page 3
    // from 72 the other 12; the schedule follows on page 4.
    EXPECT_EQ(PageNumbers(), Numbered(4));
    EXPECT_EQ(host.g.sheets, 4);
    std::string printed;
    std::vector<std::pair<std::int32_t, std::int32_t>> pieces; // sheet, y
    for (const Drawn& d : host.g.drawn) {
        if (d.kind != Kind::WrappedText)
            continue;
        printed += d.text;
        pieces.emplace_back(d.sheet, d.y);
        EXPECT_LE(d.y + host.g.WrappedLines(d.text, d.width) * 10, kHeight);
        EXPECT_EQ(d.x, 181);
    }
    EXPECT_EQ(printed, report.printNote);
    EXPECT_EQ(pieces, (std::vector<std::pair<std::int32_t, std::int32_t>> {{2, 96}, {3, 72}}));
    EXPECT_EQ(host.g.FindAll(report.printNote.substr(160)).size(), 1u);
    EXPECT_EQ(Only("Amortization schedule").sheet, 4);

    // Printing only page 3 draws the note's last 12 lines, numbered 3 of 4.
    host = RecordingHost {};
    host.g.characterWidth = 4.5;
    host.g.firstPage = 3;
    host.g.lastPage = 3;
    Print(report, Letter72(kHeight));
    EXPECT_EQ(PageNumbers(), std::vector<std::string> {"Page: 3 of 4"});
    EXPECT_EQ(Only(report.printNote.substr(160)).y, 72);
}

TEST_F(ReportPrinting, EveryScheduleRowOfLetterPagesAtScaleOneHoldsFiftySevenRows)
{
    Print(OnlyItems(SampleReport(0, 120), {LeaseReport::kAmortization}), Letter72());
    EXPECT_EQ(PageNumbers(), Numbered(4));
    EXPECT_EQ(host.g.sheets, 4);
    const struct
    {
        const char* row;
        std::int32_t sheet;
        std::int32_t y;
    } rows[] = {{"d1", 2, 108},   {"d57", 2, 780},  {"d58", 3, 108},
                {"d114", 3, 780}, {"d115", 4, 108}, {"d120", 4, 168}};
    for (const auto& r : rows) {
        const Drawn& cell = Only(r.row);
        EXPECT_EQ(cell.sheet, r.sheet) << r.row;
        EXPECT_EQ(cell.y, r.y) << r.row;
    }
    const auto first = host.g.FindAll("Amortization schedule");
    const auto continued = host.g.FindAll("Amortization schedule (continued)");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->sheet, 2);
    ASSERT_EQ(continued.size(), 2u);
    EXPECT_EQ(continued[0]->sheet, 3);
    EXPECT_EQ(continued[1]->sheet, 4);
    // Every schedule page starts with the title block and the headings.
    for (std::int32_t sheet = 2; sheet <= 4; ++sheet) {
        const std::vector<std::string> texts = TextsOnSheet(sheet);
        ASSERT_GE(texts.size(), 7u);
        EXPECT_EQ(texts[0], "Kestrane");
        EXPECT_EQ(texts[1], "Page: " + std::to_string(sheet) + " of 4");
        EXPECT_EQ(texts[3], "Date");
    }
}

TEST_F(ReportPrinting, AnEmptyScheduleStillGetsItsPageWithTheHeadings)
{
    Print(OnlyItems(SampleReport(0, 0), {LeaseReport::kAmortization}), Letter72());
    EXPECT_EQ(PageNumbers(), Numbered(2));
    EXPECT_EQ(
        TextsOnSheet(2),
        (std::vector<std::string> {"Kestrane", "Page: 2 of 2", "Amortization schedule", "Date",
                                   "ID", "Payment", "Interest", "Principal", "Balance"}));
}

TEST_F(ReportPrinting, TheNormalLayoutLeavesOutTheHiddenColumns)
{
    Print(OnlyItems(SampleReport(0, 1), {LeaseReport::kAmortization}), Letter72());
    EXPECT_EQ(host.g.Find("Interest paid"), nullptr);
    EXPECT_EQ(host.g.Find("Interest due"), nullptr);
    EXPECT_EQ(host.g.Find("ip1"), nullptr);
    EXPECT_EQ(host.g.Find("id1"), nullptr);
    // Positions 1 to 6 at 57, 114, 210, 306, 402 and 498 points from the
    // left margin 56; the balance ends at the right margin.
    EXPECT_EQ(Only("d1").x, 56);
    EXPECT_EQ(Only("1").x, 56 + 57);
    EXPECT_EQ(Only("p1").x + 2 * 4, 56 + 210);
    EXPECT_EQ(Only("i1").x + 2 * 4, 56 + 306);
    EXPECT_EQ(Only("pr1").x + 3 * 4, 56 + 402);
    EXPECT_EQ(Only("b1").x + 2 * 4, 556);
    EXPECT_EQ(Only("Balance").x + 7 * 4, 556);
}

TEST_F(ReportPrinting, TheEscrowLayoutPrintsAllEightColumns)
{
    LeaseReport report = OnlyItems(SampleReport(0, 1), {LeaseReport::kAmortization});
    report.escrowColumns = true;
    report.scheduleHeadings[5] = "Principal paid";
    report.scheduleHeadings[7] = "Principal due";
    Print(report, Letter72());
    std::vector<std::string> headings = TextsOnSheet(2);
    headings.erase(headings.begin(), headings.begin() + 3);
    headings.resize(8);
    EXPECT_EQ(headings,
              (std::vector<std::string> {"Date", "ID", "Payment", "Interest", "Interest paid",
                                         "Principal paid", "Interest due", "Principal due"}));
    // Boundaries 62, 124, ..., 434 points from the margin; the last at the
    // right margin.
    EXPECT_EQ(Only("1").x, 56 + 62);
    EXPECT_EQ(Only("p1").x + 8, 56 + 186);
    EXPECT_EQ(Only("ip1").x + 12, 56 + 310);
    EXPECT_EQ(Only("id1").x + 12, 56 + 434);
    EXPECT_EQ(Only("Principal due").x + 13 * 4, 556);
    EXPECT_EQ(Only("b1").x + 8, 556);
}

TEST_F(ReportPrinting, APercentSignInACellClosesUpToTheWordAfterIt)
{
    LeaseReport report = OnlyItems(SampleReport(1, 0), {LeaseReport::kDetails});
    report.details[0][3].text = "7.5 % p.a.";
    Print(report, Letter72());
    EXPECT_NE(host.g.Find("7.5 %p.a."), nullptr);
}

TEST_F(ReportPrinting, TheNoteIsPrintedAsTypedWhileACellClosesUp)
{
    LeaseReport report = OnlyItems(SampleReport(1, 0), {LeaseReport::kDetails, LeaseReport::kNote});
    report.details[0][1].text = "10 % late";
    report.printNote = "10 % late, then 2 % more";
    Print(report, Letter72());
    EXPECT_EQ(Only("10 % late, then 2 % more").kind, Kind::WrappedText);
    EXPECT_EQ(Only("10 %late").kind, Kind::Text);
    EXPECT_EQ(host.g.Find("10 %late, then 2 %more"), nullptr);
}

// The texts the user typed on the "Info && Print" page print as typed, like
// the note: closing up a blank after a percent sign is the list cells' rule
// (it turned "10 % late" into "10 %late"), and a name or title is the user's
// own words. The captions and cells beside them keep the rule.
TEST_F(ReportPrinting, EveryTextTheUserTypedIsPrintedAsTyped)
{
    LeaseReport report = SampleReport(1, 0);
    report.details[0][1].text = "10 % late";
    report.printTitle = "Offer 10 % below list";
    report.printBy = "A. Clerk, 50 % partner";
    report.printFor = "Example 10 % Ltd";
    report.printNote = "10 % late, then 2 % more";
    Print(report, Letter72());
    const struct
    {
        std::string typed;
        Kind kind;
        std::int32_t x;
    } typed[] = {
        {"Offer 10 % below list", Kind::Text, 56},
        {"A. Clerk, 50 % partner", Kind::Text, 56 + 125},
        {"Example 10 % Ltd", Kind::Text, 56 + 125},
        {"10 % late, then 2 % more", Kind::WrappedText, 56 + 125},
    };
    for (const auto& t : typed) {
        SCOPED_TRACE(t.typed);
        // The title heads every page.
        const auto found = host.g.FindAll(t.typed);
        ASSERT_FALSE(found.empty());
        for (const Drawn* drawn : found) {
            EXPECT_EQ(drawn->kind, t.kind);
            EXPECT_EQ(drawn->x, t.x);
        }
        std::string closed = t.typed;
        closed.erase(closed.find("% ") + 1, 1);
        EXPECT_EQ(host.g.Find(closed), nullptr);
    }
    EXPECT_EQ(Only("10 %late").kind, Kind::Text);
}

// Every schedule heading stays within its column, in every layout and face:
// a heading too wide for its column wraps at its blanks (the others stand on
// the block's last line, above the rule), and a word too wide even alone is
// printed smaller. Printed on one line each, the escrow layout's headings ran
// into each other in the face the report prints in ("Interest paidPrincipal
// paid"). A wrapped heading takes a line more on every schedule page, so a
// page holds a row less, and the page count foresees it.
TEST_F(ReportPrinting, EveryScheduleHeadingFitsItsColumn)
{
    using Lines = std::vector<std::pair<std::string, std::int32_t>>; // text, size
    const std::vector<std::string> normal = {
        "Date",          "ID",        "Payment",      "Interest",
        "Interest paid", "Principal", "Interest due", "Balance"};
    const std::vector<std::string> escrow = {
        "Date",           "ID",           "Payment",      "Interest", "Interest paid",
        "Principal paid", "Interest due", "Principal due"};
    // Column edges in points from the left margin: the normal layout's six
    // printed columns, the escrow layout's eight.
    const std::vector<std::pair<std::int32_t, std::int32_t>> normalSpans = {
        {0, 57}, {57, 114}, {114, 210}, {210, 306}, {306, 402}, {402, 500}};
    const std::vector<std::pair<std::int32_t, std::int32_t>> escrowSpans = {
        {0, 62}, {62, 124}, {124, 186}, {186, 248}, {248, 310}, {310, 372}, {372, 434}, {434, 500}};
    // Each printed heading on one line, at the report's size.
    const auto oneLine = [](std::vector<std::string> headings) {
        std::vector<Lines> lines;
        for (std::string& heading : headings)
            lines.push_back({{std::move(heading), 8}});
        return lines;
    };
    const std::vector<Lines> normalOnOneLine =
        oneLine({"Date", "ID", "Payment", "Interest", "Principal", "Balance"});
    const struct
    {
        const char* name;
        bool escrow;
        double characterWidth;
        std::vector<Lines> headings; // as printed, column by column
    } cases[] = {
        {"normal", false, 0.5, normalOnOneLine},
        {"normal, a wide face", false, 1.0, normalOnOneLine},
        {"escrow", true, 0.5, oneLine(escrow)},
        // clang-format off
        {"escrow, a wider face", true, 0.65,
         {{{"Date", 8}}, {{"ID", 8}}, {{"Payment", 8}}, {{"Interest", 8}},
          {{"Interest", 8}, {"paid", 8}}, {{"Principal", 8}, {"paid", 8}},
          {{"Interest", 8}, {"due", 8}}, {{"Principal", 8}, {"due", 8}}}},
        {"escrow, a wide face", true, 1.0,
         {{{"Date", 8}}, {{"ID", 8}}, {{"Payment", 8}}, {{"Interest", 7}},
          {{"Interest", 7}, {"paid", 8}}, {{"Principal", 6}, {"paid", 8}},
          {{"Interest", 7}, {"due", 8}}, {{"Principal", 6}, {"due", 8}}}},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host = RecordingHost {};
        host.g.characterWidth = c.characterWidth;
        LeaseReport report = OnlyItems(SampleReport(0, 114), {LeaseReport::kAmortization});
        report.escrowColumns = c.escrow;
        const std::vector<std::string>& names = c.escrow ? escrow : normal;
        std::copy(names.begin(), names.end(), report.scheduleHeadings.begin());
        Print(report, Letter72());

        // The heading block on the schedule's first page, in the order drawn:
        // line by line, each line's headings from the left.
        const Drawn& title = Only("Amortization schedule");
        std::vector<const Drawn*> drawn;
        for (const Drawn& d : host.g.drawn)
            if (d.sheet == title.sheet && d.y > title.y && d.kind == Kind::Text)
                drawn.push_back(&d);
        std::size_t lines = 1;
        for (const Lines& heading : c.headings)
            lines = std::max(lines, heading.size());
        struct Expected
        {
            std::size_t column;
            std::int32_t line; // of the block, from 0
            std::string text;
            std::int32_t size;
        };
        std::vector<Expected> expected;
        for (std::size_t line = 0; line < lines; ++line)
            for (std::size_t k = 0; k < c.headings.size(); ++k)
                if (line + c.headings[k].size() >= lines) {
                    const auto& [text, size] = c.headings[k][line + c.headings[k].size() - lines];
                    expected.push_back({k, static_cast<std::int32_t>(line), text, size});
                }
        drawn.resize(std::min(drawn.size(), expected.size()));
        ASSERT_EQ(drawn.size(), expected.size());

        const auto& spans = c.escrow ? escrowSpans : normalSpans;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Drawn& d = *drawn[i];
            const Expected& e = expected[i];
            SCOPED_TRACE(d.text);
            EXPECT_EQ(d.text, e.text);
            EXPECT_EQ(d.size, e.size);
            EXPECT_TRUE(d.bold);
            EXPECT_EQ(d.y, title.y + 12 * (1 + e.line));
            const double start = d.x;
            const double end =
                d.x + host.g.characterWidth * d.size * RecordingPageGraphics::Characters(d.text);
            EXPECT_GE(start, 56 + spans[e.column].first);
            EXPECT_LE(end, 56 + spans[e.column].second);
            // Four points at least from the next heading on its line.
            for (const Drawn* other : drawn) {
                if (other->y == d.y && other->x > d.x) {
                    EXPECT_GE(other->x - end, 4) << other->text;
                }
            }
        }

        // The rows start below the rule; a page holds a row less for each
        // further heading line, and the page count knows it.
        const auto headingLines = static_cast<std::int32_t>(lines);
        EXPECT_EQ(Only("d1").y, 36 + 12 * (5 + headingLines));
        const std::int32_t rowsPerPage = (780 - (36 + 12 * (5 + headingLines))) / 12 + 1;
        const std::int32_t pages = 1 + (114 + rowsPerPage - 1) / rowsPerPage;
        EXPECT_EQ(PageNumbers(), Numbered(pages));
        EXPECT_EQ(host.g.sheets, pages);
    }
}

// Every schedule cell is printed whole and apart from the next one on its
// line: where the figures are too wide for their columns in the report's
// size (a hundred billion at four decimals, the widest text a cell holds),
// the cells print in the largest smaller size in which every row fits, on
// the rows' own lines, so the pages hold the rows they held. An ID may reach
// into an empty Payment cell beside it. In the report's size the escrow
// layout's figures once ran together.
TEST_F(ReportPrinting, EveryScheduleCellStandsApartFromTheNextOnItsLine)
{
    const std::string widest = "-99,999,999,999.9999";
    const struct
    {
        const char* name;
        bool escrow;
        double characterWidth;
        std::string figure;
        std::int32_t size;
    } cases[] = {
        {"escrow, short figures", true, 0.55, "1.00", 8},
        {"escrow, the widest figures", true, 0.55, widest, 5},
        {"normal, the widest figures", false, 0.55, widest, 8},
        {"normal, the widest figures in a wide face", false, 0.6, widest, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same schedule with one-character cells: where its rows fall.
        LeaseReport report = OnlyItems(SampleReport(0, 120), {LeaseReport::kAmortization});
        report.escrowColumns = c.escrow;
        host = RecordingHost {};
        host.g.characterWidth = c.characterWidth;
        Print(report, Letter72());
        const std::vector<std::string> pages = PageNumbers();
        std::vector<std::pair<std::int32_t, std::int32_t>> lines; // sheet, y
        for (std::size_t r = 1; r <= report.schedule.size(); ++r) {
            const Drawn& date = Only("d" + std::to_string(r));
            lines.emplace_back(date.sheet, date.y);
        }

        for (std::size_t r = 0; r < report.schedule.size(); ++r) {
            LeaseReport::ScheduleRow& row = report.schedule[r];
            row[0] = "28/02/" + std::to_string(2024 + r); // one of its own per row
            for (std::size_t k = 2; k < row.size(); ++k)
                row[k] = c.figure;
        }
        report.schedule[0][1] = "12 Step up payment";
        report.schedule[0][2].clear();
        host = RecordingHost {};
        host.g.characterWidth = c.characterWidth;
        Print(report, Letter72());
        EXPECT_EQ(PageNumbers(), pages);
        for (std::size_t r = 0; r < report.schedule.size(); ++r) {
            SCOPED_TRACE(r);
            const Drawn& date = Only(report.schedule[r][0]);
            EXPECT_EQ(std::pair(date.sheet, date.y), lines[r]);
            std::vector<const Drawn*> cells;
            for (const Drawn& d : host.g.drawn)
                if (d.sheet == date.sheet && d.y == date.y && !d.text.empty())
                    cells.push_back(&d);
            ASSERT_EQ(cells.size(), c.escrow ? 8u - (r == 0 ? 1 : 0) : 6u - (r == 0 ? 1 : 0));
            std::sort(cells.begin(), cells.end(),
                      [](const Drawn* a, const Drawn* b) { return a->x < b->x; });
            EXPECT_GE(cells.front()->x, 56);
            for (std::size_t k = 0; k < cells.size(); ++k) {
                const Drawn& d = *cells[k];
                EXPECT_EQ(d.size, c.size) << d.text;
                EXPECT_FALSE(d.bold);
                const double end =
                    d.x + host.g.characterWidth * d.size * RecordingPageGraphics::Characters(d.text);
                if (k + 1 < cells.size()) {
                    EXPECT_GE(cells[k + 1]->x - end, 4) << d.text << " | " << cells[k + 1]->text;
                } else {
                    EXPECT_LE(end, 556) << d.text;
                }
            }
        }
    }
}

// The page count measures the note as it is printed: 73 characters a line,
// and a note of 74 as typed takes two lines although it would take one with
// its blank after the percent sign closed up.
TEST_F(ReportPrinting, TheNoteIsMeasuredAsTyped)
{
    LeaseReport report = OnlyItems(SampleReport(0, 0), {LeaseReport::kNote});
    report.printNote = "5 % " + std::string(70, 'n');
    Print(report, Letter72(180 + 12 + 24 + 20 + 4));
    EXPECT_FALSE(overflow);
    host = RecordingHost {};
    Print(report, Letter72(180 + 12 + 24 + 20 + 3));
    EXPECT_TRUE(overflow);
}

TEST_F(ReportPrinting, ThreeCopiesAreThreeWholeReportsEachNumberedFromOne)
{
    host.copies = 3;
    Print(OnlyItems(SampleReport(0, 60), {LeaseReport::kAmortization}), Letter72());
    EXPECT_EQ(PageNumbers(), Numbered(3, 3));
    EXPECT_EQ(host.g.sheets, 9);
    for (std::int32_t sheet = 1; sheet <= 9; ++sheet)
        EXPECT_EQ(TextsOnSheet(sheet).at(1),
                  "Page: " + std::to_string((sheet - 1) % 3 + 1) + " of 3");
}

TEST_F(ReportPrinting, APageRangeDrawsItsPagesOnlyAndEachCopyStartsASheet)
{
    host.g.firstPage = 2;
    host.g.lastPage = 3;
    host.copies = 2;
    // Four pages: the first, and 120 schedule rows on three.
    Print(OnlyItems(SampleReport(0, 120), {LeaseReport::kAmortization}), Letter72());
    EXPECT_EQ(PageNumbers(),
              (std::vector<std::string> {"Page: 2 of 4", "Page: 3 of 4", "Page: 2 of 4",
                                         "Page: 3 of 4"}));
    EXPECT_EQ(host.g.sheets, 4);
    const std::array<const char*, 4> numbers = {"Page: 2 of 4", "Page: 3 of 4", "Page: 2 of 4",
                                                "Page: 3 of 4"};
    for (std::int32_t sheet = 1; sheet <= 4; ++sheet)
        EXPECT_EQ(TextsOnSheet(sheet).at(1), numbers[static_cast<std::size_t>(sheet - 1)]);
    EXPECT_EQ(host.g.Find("Equipment cost:"), nullptr); // page 1 is not drawn
    EXPECT_EQ(host.g.Find("d115"), nullptr);            // nor is page 4
}

struct FlowCase
{
    std::int32_t height;
    std::size_t details;
    std::size_t rows;
    bool info;
    bool rate;
};

class PageFlow : public ReportPrinting, public ::testing::WithParamInterface<FlowCase>
{
};

// Whatever the page and the sections, the pages drawn are the pages counted,
// each numbered in turn, and no text runs past the page's bottom.
TEST_P(PageFlow, ThePagesPrintedAreThePagesCountedAndEveryTextFits)
{
    const FlowCase& c = GetParam();
    LeaseReport report = SampleReport(c.details, c.rows);
    report.printit[LeaseReport::kPreparedBy] = c.info;
    report.printit[LeaseReport::kPreparedFor] = c.info;
    report.printit[LeaseReport::kNote] = c.info;
    report.printit[LeaseReport::kRate] = c.rate;
    report.printNote = std::string(200, 'n');
    Print(report, Letter72(c.height));

    const std::int32_t total = MPrinting::CurrentLayout().pTotalPages;
    EXPECT_EQ(PageNumbers(), Numbered(total));
    EXPECT_EQ(host.g.sheets, total);
    for (std::int32_t sheet = 1; sheet <= total; ++sheet)
        EXPECT_EQ(TextsOnSheet(sheet).at(1),
                  "Page: " + std::to_string(sheet) + " of " + std::to_string(total));
    for (const Drawn& d : host.g.drawn) {
        std::int32_t bottom = d.y;
        if (d.kind == Kind::Text)
            bottom += 12;
        else if (d.kind == Kind::WrappedText)
            bottom += host.g.WrappedLines(d.text, d.width) * 10;
        EXPECT_LE(bottom, c.height) << d.text << " on sheet " << d.sheet;
        EXPECT_GE(d.y, 36 - 6) << d.text;
    }
    // Every row of both lists is printed once.
    for (std::size_t k = 0; k < c.details; ++k)
        EXPECT_EQ(host.g.FindAll("more " + std::to_string(k)).size(), 1u);
    for (std::size_t k = 1; k <= c.rows; ++k)
        EXPECT_EQ(host.g.FindAll("b" + std::to_string(k)).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, PageFlow,
    ::testing::Values(FlowCase {792, 28, 360, true, true}, FlowCase {792, 28, 0, true, false},
                      FlowCase {792, 0, 57, false, true}, FlowCase {792, 0, 58, true, true},
                      FlowCase {612, 28, 120, true, true}, FlowCase {400, 28, 120, true, true},
                      FlowCase {400, 60, 10, true, false}, FlowCase {300, 60, 0, false, true},
                      FlowCase {250, 28, 30, true, true}, FlowCase {320, 10, 1, true, true}));

TEST_F(ReportPrinting, DetailsThatDoNotFitContinueOnTheNextPageBelowTheTitleBlock)
{
    // 360 pixels: the first page takes the heading at 192, the rule and rows
    // 0 to 11 (216 to 348); row 12 starts the second page below the title
    // block.
    Print(OnlyItems(SampleReport(30, 0), {LeaseReport::kRate, LeaseReport::kDetails}),
          Letter72(360));
    EXPECT_EQ(PageNumbers(), Numbered(2));
    EXPECT_EQ(Only("more 11").sheet, 1);
    EXPECT_EQ(Only("more 11").y, 348);
    EXPECT_EQ(Only("Label 12").sheet, 2);
    EXPECT_EQ(Only("Label 12").y, 72);
    EXPECT_EQ(Only("Label 29").y, 72 + 17 * 12);
}

TEST_F(ReportPrinting, TheDetailsHeadingStaysWithItsFirstRow)
{
    // The heading, its rule and one row need 192 + 36 = 228 pixels.
    Print(OnlyItems(SampleReport(3, 0), {LeaseReport::kRate, LeaseReport::kDetails}),
          Letter72(227));
    EXPECT_EQ(PageNumbers(), Numbered(2));
    EXPECT_EQ(Only("Details").sheet, 2);
    EXPECT_EQ(Only("Details").y, 72);
}

// The print command's road to the print dialog.
class PrintCommand : public ReportPrinting
{
protected:
    void Run(std::optional<PageSetup> setup)
    {
        MPrinting::gPrinterSetup = setup;
        LeaseReportPrinter(report).PrintResults(host);
    }

    LeaseReport report = OnlyItems(SampleReport(2, 3), {LeaseReport::kAmortization});
    const PageSetup narrow = Page(72, 499, 792);
    const PageSetup wide = Letter72();
};

TEST_F(PrintCommand, WithoutAPageSetupTheDialogComesFirstAndItsCancelEndsTheCommand)
{
    host.pageSetups = {std::nullopt};
    Run(std::nullopt);
    EXPECT_EQ(host.pageSetupsShown, 1);
    EXPECT_EQ(host.printDialogsShown, 0);
    EXPECT_FALSE(MPrinting::gPrinterSetup.has_value());
    EXPECT_TRUE(host.alerts.empty());
    EXPECT_TRUE(host.g.drawn.empty());
}

TEST_F(PrintCommand, AConfirmedFirstPageSetupIsKeptAndPrintedOn)
{
    host.pageSetups = {wide};
    Run(std::nullopt);
    EXPECT_EQ(host.pageSetupsShown, 1);
    EXPECT_EQ(host.printDialogsShown, 1);
    EXPECT_EQ(MPrinting::gPrinterSetup, wide);
    EXPECT_EQ(PageNumbers(), Numbered(2));
}

TEST_F(PrintCommand, AnExistingPageSetupIsUsedWithoutTheDialog)
{
    Run(wide);
    EXPECT_EQ(host.pageSetupsShown, 0);
    EXPECT_EQ(PageNumbers(), Numbered(2));
}

TEST_F(PrintCommand, ANarrowPageAsksAndPrintsAnywayOnOK)
{
    host.narrowPageAnswer = 1;
    Run(narrow);
    EXPECT_EQ(host.alerts, std::vector<std::int32_t> {1});
    EXPECT_EQ(host.printDialogsShown, 1);
    // The column stays centred: its left edge lies off the page.
    EXPECT_EQ(host.g.FindAll("Kestrane").at(0)->x, 0);
    EXPECT_EQ(PageNumbers(), Numbered(2));
}

TEST_F(PrintCommand, ANarrowPageCancelledPrintsNothing)
{
    for (std::int32_t answer : {2, 0, -1}) {
        host = RecordingHost {};
        host.narrowPageAnswer = answer;
        Run(narrow);
        EXPECT_EQ(host.alerts, std::vector<std::int32_t> {1}) << answer;
        EXPECT_EQ(host.printDialogsShown, 0) << answer;
        EXPECT_TRUE(host.g.drawn.empty()) << answer;
    }
}

TEST_F(PrintCommand, PageSetupFromTheNarrowPageAlertTriesOnceMore)
{
    const struct
    {
        std::optional<PageSetup> second;
        std::vector<std::int32_t> alerts;
        std::int32_t printDialogs;
    } cases[] = {
        {Letter72(), {1}, 1},            // wide enough now: printed
        {std::nullopt, {1}, 0},          // cancelled: ends quietly
        {Page(72, 400, 792), {1, 2}, 0}, // still narrow: the error, and the end
    };
    for (const auto& c : cases) {
        host = RecordingHost {};
        host.narrowPageAnswer = 3;
        host.pageSetups = {c.second};
        Run(narrow);
        EXPECT_EQ(host.pageSetupsShown, 1);
        EXPECT_EQ(host.alerts, c.alerts);
        EXPECT_EQ(host.printDialogsShown, c.printDialogs);
    }
}

TEST_F(PrintCommand, ACancelledPrintDialogEndsQuietly)
{
    host.printDialogCancels = true;
    Run(wide);
    EXPECT_EQ(host.printDialogsShown, 1);
    EXPECT_TRUE(host.alerts.empty());
    EXPECT_TRUE(host.g.drawn.empty());
}

TEST_F(PrintCommand, ADeviceThatRefusesTheJobEndsItWithThePrintAlert)
{
    host.jobStarts = false;
    Run(wide);
    EXPECT_EQ(host.alerts, std::vector<std::int32_t> {LeaseReportPrinter::kPrintFailedAlert});
    EXPECT_TRUE(host.g.drawn.empty());

    host = RecordingHost {};
    host.jobFinishes = false;
    Run(wide);
    EXPECT_EQ(host.alerts, std::vector<std::int32_t> {LeaseReportPrinter::kPrintFailedAlert});
}

TEST_F(PrintCommand, ThePagesAreLaidOutForThePrinterTheDialogChose)
{
    host.printerSetup = Page(300, 2550, 3300);
    Run(wide);
    EXPECT_EQ(MPrinting::gPrinterSetup, host.printerSetup);
    // Scale 4: page width 637 points, left margin 68.
    const Drawn& product = *host.g.FindAll("Kestrane").at(0);
    EXPECT_EQ(product.x, 68 * 4);
    EXPECT_EQ(product.size, 32);
    EXPECT_EQ(product.y, 150);
}

} // namespace
