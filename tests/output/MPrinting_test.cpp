// The page layout: geometry, columns, positions, the line step, the page
// range and the sheets it starts, and the page count.
#include "OutputTestSupport.h"

#include "support/RecordingPageGraphics.h"

#include <gtest/gtest.h>

namespace {

using Drawn = RecordingPageGraphics::Drawn;

class MPrintingTest : public ::testing::Test
{
protected:
    PrintingGuard guard;
    RecordingPageGraphics g;
    const MPrinting::Layout& layout = MPrinting::CurrentLayout();
};

struct GeometryCase
{
    std::int32_t resolution;
    std::int32_t width;
    std::int32_t scale, pageWidth, left, right, middle, top, penPerPoint, rule;
};

class PageGeometry : public MPrintingTest, public ::testing::WithParamInterface<GeometryCase>
{
};

TEST_P(PageGeometry, FollowsFromResolutionAndPrintableWidth)
{
    const GeometryCase& c = GetParam();
    UsePage(Page(c.resolution, c.width, 1000));
    EXPECT_EQ(layout.pScale, c.scale);
    EXPECT_EQ(layout.pPageWidth, c.pageWidth);
    EXPECT_EQ(layout.pMarginLeft, c.left);
    EXPECT_EQ(layout.pMarginRight, c.right);
    EXPECT_EQ(layout.pMiddle, c.middle);
    EXPECT_EQ(layout.pMarginTop, c.top);
    EXPECT_EQ(layout.pPenHeight, c.penPerPoint);
    EXPECT_EQ(layout.pPageNumber, 1);
    EXPECT_EQ(layout.pVerticalPosition, c.top);
    MPrinting::PrintLine(g);
    ASSERT_EQ(g.drawn.size(), 1u);
    EXPECT_EQ(g.drawn[0].penHeight, c.rule);
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, PageGeometry,
    ::testing::Values(GeometryCase {300, 2400, 4, 600, 50, 550, 300, 150, 4, 1},
                      GeometryCase {72, 576, 1, 576, 38, 538, 288, 36, 1, 0},
                      // The thinner rule below 144 dpi, the 1-pixel rule from there on.
                      GeometryCase {143, 1144, 1, 1144, 322, 822, 572, 71, 1, 0},
                      GeometryCase {144, 1152, 2, 576, 38, 538, 288, 72, 2, 1},
                      GeometryCase {600, 4800, 8, 600, 50, 550, 300, 300, 8, 1},
                      // Below 72 dpi the scale would be 0: such a page is laid out at one
                      // pixel per point rather than divided by zero.
                      GeometryCase {50, 400, 1, 400, -50, 450, 200, 25, 0, 0},
                      GeometryCase {0, 400, 1, 400, -50, 450, 200, 0, 0, 0}));

TEST_F(MPrintingTest, WithoutAPageSetupNothingIsLaidOutAndNoLineFits)
{
    MPrinting::SetPageProperties();
    EXPECT_EQ(layout.pScale, 0);
    EXPECT_FALSE(MPrinting::PageHeightOK());
}

TEST_F(MPrintingTest, APageIsWideEnoughFromFiveHundredPoints)
{
    UsePage(Page(72, 500, 800));
    EXPECT_TRUE(MPrinting::PageWideEnough());
    UsePage(Page(72, 499, 800));
    EXPECT_FALSE(MPrinting::PageWideEnough());
    UsePage(Page(300, 2000, 800)); // 500 points at scale 4
    EXPECT_TRUE(MPrinting::PageWideEnough());
}

TEST_F(MPrintingTest, EachColumnBoundaryIsBuiltOnTheTruncatedOneBefore)
{
    UsePage(Page(300, 2400, 3000)); // left margin 50
    const auto boundaries = [this] {
        return std::vector<std::int32_t>(layout.pPosColumn.begin(), layout.pPosColumn.end() - 1);
    };
    // Eight columns: the last boundary falls 4 points short of the margin.
    MPrinting::SetPrintColumns(120, 120, 120, 120, 120, 120, 120, 120);
    EXPECT_EQ(boundaries(),
              (std::vector<std::int32_t> {50, 112, 174, 236, 298, 360, 422, 484, 546}));
    // Six columns: boundaries 7 and 8 repeat the sixth.
    MPrinting::SetPrintColumns(120, 120, 200, 200, 200, 200);
    EXPECT_EQ(boundaries(),
              (std::vector<std::int32_t> {50, 107, 164, 260, 356, 452, 548, 548, 548}));
}

TEST_F(MPrintingTest, ColumnsWithoutWidthsStayAtTheLeftMargin)
{
    UsePage(Page(72, 600, 800));
    MPrinting::SetPrintColumns(0, 0, 0, 0, 0, 0);
    for (std::size_t k = 0; k <= 8; ++k)
        EXPECT_EQ(layout.pPosColumn[k], 50) << k;
}

struct PositionCase
{
    std::int32_t code;
    std::int32_t points;
};

class PositionCodes : public MPrintingTest, public ::testing::WithParamInterface<PositionCase>
{
};

TEST_P(PositionCodes, PlaceTheTextAtPointsTimesTheScale)
{
    UsePage(Page(300, 2400, 3000)); // left 50, middle 300, right 550
    MPrinting::SetPrintColumns(120, 120, 200, 200, 200, 200);
    MPrinting::SetPrintTextProperties(g, 8, false);
    MPrinting::PrintText(g, "x", GetParam().code, false, 0);
    ASSERT_EQ(g.drawn.size(), 1u);
    EXPECT_EQ(g.drawn[0].x, GetParam().points * 4);
}

INSTANTIATE_TEST_SUITE_P(Table, PositionCodes,
                         ::testing::Values(PositionCase {0, 50}, PositionCase {1, 107},
                                           PositionCase {2, 164}, PositionCase {3, 260},
                                           PositionCase {6, 548}, PositionCase {7, 548},
                                           PositionCase {8, 300}, PositionCase {9, 550},
                                           PositionCase {10, 280}, PositionCase {11, 320},
                                           PositionCase {12, 175}, PositionCase {13, 425}));

TEST_F(MPrintingTest, AnUnknownPositionCodeKeepsThePreviousPosition)
{
    UsePage(Page(72, 600, 800));
    MPrinting::SetPrintTextProperties(g, 8, false);
    MPrinting::PrintText(g, "a", MPrinting::kMiddle, false, 0);
    MPrinting::PrintText(g, "b", 14, false, 0);
    MPrinting::PrintText(g, "c", -1, false, 0);
    ASSERT_EQ(g.drawn.size(), 3u);
    EXPECT_EQ(g.drawn[1].x, 300);
    EXPECT_EQ(g.drawn[2].x, 300);
}

TEST_F(MPrintingTest, RightAlignedTextEndsAtItsPositionAndLinesStepOneAndAHalfTextHeights)
{
    UsePage(Page(300, 2400, 3000));
    MPrinting::SetPrintColumns(120, 120, 200, 200, 200, 200);
    MPrinting::SetPrintTextProperties(g, 8, false); // text height 32, line 48
    EXPECT_EQ(layout.pTextHeight, 32);
    MPrinting::PrintText(g, "1,234.56", 3, true, 0); // 8 characters of 16 pixels
    EXPECT_EQ(g.drawn.back().x, 260 * 4 - 128);
    EXPECT_EQ(layout.pVerticalPosition, 150); // a line count of 0 stays on the line
    MPrinting::PrintText(g, "next", 0, false, 2);
    EXPECT_EQ(layout.pVerticalPosition, 150 + 96);
    MPrinting::PrintText(g, "third", 0, false, 1);
    EXPECT_EQ(g.drawn.back().y, 246);
    EXPECT_EQ(layout.pVerticalPosition, 246 + 48);
}

TEST_F(MPrintingTest, ARightAlignedPositionDropsTheFractionOfTheDifference)
{
    UsePage(Page(72, 600, 800));
    MPrinting::SetPrintTextProperties(g, 7, false); // 3.5 pixels a character
    MPrinting::PrintText(g, "abc", MPrinting::kRightMargin, true, 0);
    EXPECT_EQ(g.drawn.back().x, 539); // 550 - 10.5, fraction dropped
    MPrinting::MakeNewLine(1);
    EXPECT_EQ(layout.pVerticalPosition, 36 + 10); // 10.5, fraction dropped
}

TEST_F(MPrintingTest, APercentSignFollowedByABlankClosesUp)
{
    UsePage(Page(72, 600, 800));
    MPrinting::SetPrintTextProperties(g, 8, false);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"7.5 % p.a.", "7.5 %p.a."},       {"100%", "100%"}, {"50%x % y", "50%x %y"},
        {"%  two blanks", "% two blanks"}, {"% % a", "%%a"},
    };
    for (const auto& [text, printed] : cases) {
        MPrinting::PrintText(g, text, 0, false, 1);
        EXPECT_EQ(g.drawn.back().text, printed) << text;
    }
}

// A one-line text the user typed (a title, a name) is drawn as typed, and
// right-aligned by its width as typed; it moves the pen as PrintText does.
TEST_F(MPrintingTest, ATypedTextKeepsItsBlankAfterAPercentSign)
{
    UsePage(Page(72, 600, 800));
    MPrinting::SetPrintTextProperties(g, 8, false); // 4 pixels a character
    for (const std::string text : {"10 % late", "% % a", "%  two blanks"}) {
        const std::int32_t before = layout.pVerticalPosition;
        MPrinting::PrintTextAsTyped(g, text, MPrinting::kRightMargin, true, 1);
        EXPECT_EQ(g.drawn.back().text, text);
        EXPECT_EQ(g.drawn.back().x + 4 * static_cast<std::int32_t>(text.size()), 550);
        EXPECT_EQ(layout.pVerticalPosition - before, 12);
    }
    // Outside the page range nothing is drawn, and the pen still moves.
    g.firstPage = 2;
    const std::size_t drawn = g.drawn.size();
    const std::int32_t before = layout.pVerticalPosition;
    MPrinting::PrintTextAsTyped(g, "10 % late", MPrinting::kLeftMargin, false, 2);
    EXPECT_EQ(g.drawn.size(), drawn);
    EXPECT_EQ(layout.pVerticalPosition - before, 24);
}

// The wrapped text is the user's note: it is drawn and measured as typed,
// where a one-line text at the same place closes "% " up.
TEST_F(MPrintingTest, AWrappedTextKeepsItsBlankAfterAPercentSign)
{
    UsePage(Page(72, 600, 800));
    MPrinting::SetPrintTextProperties(g, 8, false);
    for (const std::string text : {"10 % late", "% % a", "%  two blanks"}) {
        MPrinting::PrintTextWithWrap(g, text, MPrinting::kLeftValue, false, 4, 200);
        EXPECT_EQ(g.drawn.back().text, text);
    }
    // 10 characters a line at 40 points: the 11 characters as typed take two
    // lines, where the 10 left after closing up would have taken one.
    const std::int32_t before = layout.pVerticalPosition;
    MPrinting::PrintTextWithWrap(g, "1 % 3 5 7 9", MPrinting::kLeftValue, false, 4, 40);
    EXPECT_EQ(layout.pVerticalPosition - before, 2 * 10 + 4);
}

// A one-line text with no more room is shortened with an ellipsis, cut
// between characters (never inside a character's bytes), without the blanks
// before the ellipsis. At 8 pixels a character is 4 pixels wide.
TEST_F(MPrintingTest, ATextWiderThanItsRoomEndsInAnEllipsis)
{
    UsePage(Page(72, 600, 800));
    MPrinting::SetPrintTextProperties(g, 8, false);
    const struct
    {
        std::string text;
        double room;
        std::string fitted;
    } cases[] = {
        {"abcdef", 24, "abcdef"},
        {"abcdef", 23.9, "abcd\u2026"},
        {"ab   cdef", 24, "ab\u2026"},
        {"\u00e4\u00f6\u00fc\u00df", 12, "\u00e4\u00f6\u2026"},
        {"abc", 4, "\u2026"},
        {"abc", 3, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MPrinting::FittedText(g, c.text, c.room), c.fitted) << c.text << " in " << c.room;
}

// A text read from a file may be far longer than its field allows: it is
// shortened with a handful of measurements, not one per character.
TEST_F(MPrintingTest, AVeryLongTextIsShortenedWithFewMeasurements)
{
    struct CountingGraphics : RecordingPageGraphics
    {
        std::int32_t measured = 0;
        double TextWidth(const std::string& text) override
        {
            ++measured;
            return RecordingPageGraphics::TextWidth(text);
        }
    } counting;
    UsePage(Page(72, 600, 800));
    MPrinting::SetPrintTextProperties(counting, 8, false);
    EXPECT_EQ(MPrinting::FittedText(counting, std::string(1'000'000, 'a'), 40),
              std::string(9, 'a') + "\u2026");
    EXPECT_LE(counting.measured, 25);
}

TEST_F(MPrintingTest, TheRuleLiesHalfATextHeightAboveThePenAcrossTheColumn)
{
    UsePage(Page(300, 2400, 3000));
    MPrinting::SetPrintTextProperties(g, 8, false);
    MPrinting::PrintLine(g);
    const Drawn& rule = g.drawn.back();
    EXPECT_EQ(rule.kind, RecordingPageGraphics::Kind::Line);
    EXPECT_EQ(rule.x, 200);
    EXPECT_EQ(rule.x2, 2200);
    EXPECT_EQ(rule.y, 150 - 16);
    EXPECT_EQ(layout.pVerticalPosition, 150 + 48);
}

TEST_F(MPrintingTest, ThePageNumberIsFlushWithTheRightMargin)
{
    UsePage(Page(72, 600, 800));
    MPrinting::ResetTotalPages();
    MPrinting::CountNewPage();
    MPrinting::CountNewPage();
    MPrinting::SetPrintTextProperties(g, 8, false);
    MPrinting::PrintPageNumber(g);
    const Drawn& number = g.drawn.back();
    EXPECT_EQ(number.text, "Page: 1 of 3");
    EXPECT_EQ(number.x, 550 - 48);
    EXPECT_EQ(number.y, 36);
    EXPECT_EQ(layout.pVerticalPosition, 36 + 12);
}

TEST_F(MPrintingTest, OneMoreLineFitsWhileThePenAfterItIsOnThePage)
{
    // The pen after the line: 36 + 12 = 48.
    UsePage(Page(72, 600, 48));
    MPrinting::SetPrintTextProperties(g, 8, false);
    EXPECT_TRUE(MPrinting::PageHeightOK());
    UsePage(Page(72, 600, 47));
    MPrinting::SetPrintTextProperties(g, 8, false);
    EXPECT_FALSE(MPrinting::PageHeightOK());
}

TEST_F(MPrintingTest, WrappedTextMovesThePenBelowItAndHalfATextHeightFurther)
{
    UsePage(Page(72, 600, 800));
    MPrinting::SetPrintTextProperties(g, 8, false);
    // 30 characters at a wrap width of 40 points (10 characters a line):
    // three lines of 10 pixels.
    MPrinting::PrintTextWithWrap(g, std::string(30, 'n'), MPrinting::kLeftValue, false, 4, 40);
    const Drawn& note = g.drawn.back();
    EXPECT_EQ(note.kind, RecordingPageGraphics::Kind::WrappedText);
    EXPECT_EQ(note.x, 175);
    EXPECT_EQ(note.width, 40);
    EXPECT_EQ(layout.pVerticalPosition, 36 + 30 + 4);
}

TEST_F(MPrintingTest, WrapWidthsAreScaledLikePositions)
{
    UsePage(Page(300, 2400, 3000));
    MPrinting::SetPrintTextProperties(g, 8, false);
    MPrinting::PrintTextWithWrap(g, "note", MPrinting::kLeftValue, false, 4, 294);
    EXPECT_EQ(g.drawn.back().width, 294 * 4);
}

// A wrapped text may run over pages: it moves the pen where it is not drawn,
// as every other text does, so that its page breaks fall where they fall in
// a full print.
TEST_F(MPrintingTest, WrappedTextOutsideThePageRangeMovesThePenAsWhereItIsDrawn)
{
    UsePage(Page(72, 600, 800));
    MPrinting::SetPrintTextProperties(g, 8, false);
    g.firstPage = 2;
    MPrinting::PrintTextWithWrap(g, "a note", 12, false, 4, 100);
    EXPECT_TRUE(g.drawn.empty());
    EXPECT_EQ(layout.pVerticalPosition, 36 + 10 + 4);
    // Other texts move the pen also where they are not drawn.
    MPrinting::PrintText(g, "text", 0, false, 1);
    MPrinting::PrintLine(g);
    MPrinting::PrintPageNumber(g);
    EXPECT_TRUE(g.drawn.empty());
    EXPECT_EQ(layout.pVerticalPosition, 36 + 10 + 4 + 3 * 12);
}

// A text taller than the room left goes on, line by line, on the next pages,
// each headed by what the caller draws there; a page's first line stays even
// where it does not fit, so that every line is printed once.
TEST_F(MPrintingTest, WrappedTextTallerThanTheRoomLeftGoesOnOverTheNextPages)
{
    // 10 characters a line at 40 points, lines of 10 pixels and 4 below the
    // text; the page ends at 75, and a continued page's text starts at 48.
    UsePage(Page(72, 600, 75));
    MPrinting::ResetTotalPages();
    MPrinting::SetPrintTextProperties(g, 8, false);
    std::int32_t headed = 0;
    MPrinting::PrintTextWithWrap(g, std::string(50, 'a') + std::string(10, 'b'),
                                 MPrinting::kLeftValue, false, 4, 40, [&] {
                                     ++headed;
                                     MPrinting::PrintText(g, "head", 0, false, 1);
                                     MPrinting::SetPrintTextProperties(g, 8, false);
                                 });
    // 36 + 30 + 4 = 70 holds three lines (a fourth would end at 80); 48 + 20
    // + 4 = 72 the next two; the last one goes on a third page.
    std::vector<std::tuple<std::string, std::int32_t, std::int32_t>> drawn;
    for (const Drawn& d : g.drawn)
        drawn.emplace_back(d.text, d.y, d.sheet);
    EXPECT_EQ(drawn, (std::vector<std::tuple<std::string, std::int32_t, std::int32_t>> {
                         {std::string(30, 'a'), 36, 1},
                         {"head", 36, 2},
                         {std::string(20, 'a'), 48, 2},
                         {"head", 36, 3},
                         {std::string(10, 'b'), 48, 3},
                     }));
    EXPECT_EQ(headed, 2);
    EXPECT_EQ(layout.pPageNumber, 3);
    EXPECT_EQ(layout.pVerticalPosition, 48 + 10 + 4);

    // On a page too short for even one line, each page still takes one.
    UsePage(Page(72, 600, 40));
    MPrinting::SetPrintTextProperties(g, 8, false);
    MPrinting::PrintTextWithWrap(g, std::string(30, 'c'), MPrinting::kLeftValue, false, 4, 40,
                                 [] {});
    EXPECT_EQ(layout.pPageNumber, 3);
}

// Walks a report of `pages` pages, one numbered line each, and answers the
// page numbers drawn on each sheet.
std::vector<std::vector<std::string>> WalkPages(RecordingPageGraphics& g, std::int32_t pages)
{
    MPrinting::ResetTotalPages();
    for (std::int32_t p = 1; p < pages; ++p)
        MPrinting::CountNewPage();
    MPrinting::SetPageProperties();
    MPrinting::SetPrintTextProperties(g, 8, false);
    for (std::int32_t p = 1; p <= pages; ++p) {
        if (p > 1)
            MPrinting::MakeNewPage(g);
        MPrinting::PrintPageNumber(g);
    }
    std::vector<std::vector<std::string>> sheets(static_cast<std::size_t>(g.sheets));
    for (const Drawn& d : g.drawn)
        sheets[static_cast<std::size_t>(d.sheet - 1)].push_back(d.text);
    return sheets;
}

struct RangeCase
{
    std::int32_t first, last;
    std::vector<std::vector<std::string>> sheets;
};

class PageRange : public MPrintingTest, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(PageRange, DrawsOnlyItsPagesAndStartsSheetsOnlyBetweenThem)
{
    MPrinting::gPrinterSetup = Page(72, 600, 800);
    g.firstPage = GetParam().first;
    g.lastPage = GetParam().last;
    EXPECT_EQ(WalkPages(g, 4), GetParam().sheets);
}

INSTANTIATE_TEST_SUITE_P(
    FourPages, PageRange,
    ::testing::Values(
        RangeCase {
            1, 1000, {{"Page: 1 of 4"}, {"Page: 2 of 4"}, {"Page: 3 of 4"}, {"Page: 4 of 4"}}},
        RangeCase {2, 3, {{"Page: 2 of 4"}, {"Page: 3 of 4"}}},
        RangeCase {1, 1, {{"Page: 1 of 4"}}}, RangeCase {4, 9, {{"Page: 4 of 4"}}},
        RangeCase {5, 9, {{}}}));

TEST_F(MPrintingTest, ANewPageGoesBackToTheTopAndCountsOn)
{
    UsePage(Page(72, 600, 800));
    MPrinting::SetPrintTextProperties(g, 8, false);
    MPrinting::MakeNewLine(5);
    MPrinting::MakeNewPage(g);
    EXPECT_EQ(layout.pPageNumber, 2);
    EXPECT_EQ(layout.pVerticalPosition, 36);
    EXPECT_TRUE(layout.pOnePagePrinted);
    MPrinting::MakeNewLine(5);
    MPrinting::ResetVerticalPosition();
    EXPECT_EQ(layout.pVerticalPosition, 36);
    MPrinting::SetPageProperties();
    EXPECT_EQ(layout.pPageNumber, 1);
    EXPECT_FALSE(layout.pOnePagePrinted);
}

} // namespace
