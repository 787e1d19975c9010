#pragma once
// The page layout every printed page of Kestrane is laid out on. It holds the
// one page setup all lease windows share, turns it into a page geometry (a
// 500-point text column centred on the printable width, half an inch of top
// margin, column boundaries), keeps a pen that moves down a line at a time,
// draws texts, rules and the page number at numbered positions, lets only the
// pages of the job's page range be drawn, and counts pages in a dry run so
// that each page can show the page total.
//
// Horizontal values are points (1/72 inch), multiplied by the scale when
// drawn; vertical values are device pixels. Every fraction is dropped, never
// rounded. There is one layout at a time.
#include "core/cashflow/PrintSelections.h"
#include "output/PageGraphics.h"
#include "output/PageSetup.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace MPrinting {

// The page setup of every print job; none until the user confirmed one.
extern std::optional<PageSetup> gPrinterSetup;

// The width of the text column, in points.
inline constexpr std::int32_t kColumnWidth = 500;

// Position codes of PrintText and PrintTextWithWrap: 1 to 7 are the right
// edges of the columns SetPrintColumns set.
enum Position : std::int32_t {
    kLeftMargin = 0,
    kMiddle = 8,
    kRightMargin = 9,
    kMiddleLeft = 10,  // the middle less 20 points
    kMiddleRight = 11, // the middle plus 20 points
    kLeftValue = 12,   // the left margin plus 125 points
    kMiddleValue = 13, // the middle plus 125 points
};

// The layout's state, as the operations below leave it.
struct Layout
{
    std::int32_t pScale = 0;                    // device pixels per point
    std::int32_t pPageWidth = 0;                // points
    std::int32_t pMarginLeft = 0;               // points
    std::int32_t pMarginRight = 0;              // points
    std::int32_t pMiddle = 0;                   // points
    std::int32_t pMarginTop = 0;                // device pixels
    std::int32_t pPenHeight = 0;                // device pixels per point, vertically
    std::array<std::int32_t, 10> pPosColumn {}; // points
    std::int32_t pHorizontalPosition = 0;       // device pixels
    std::int32_t pVerticalPosition = 0;         // device pixels: the pen's baseline
    std::int32_t pTextHeight = 0;               // device pixels
    std::int32_t pPageNumber = 0;
    std::int32_t pTotalPages = 0;
    bool pOnePagePrinted = false;
};

const Layout& CurrentLayout();
// The layout as at program start (no page setup is touched).
void ResetLayout();

// The geometry of gPrinterSetup; page 1, the pen at the top margin. Without
// a page setup nothing changes.
void SetPageProperties();
// The text column fits on the page.
bool PageWideEnough();
// One more line of the current text height still fits on the page.
bool PageHeightOK();

void SetPrintTextProperties(PageGraphics& g, const std::string& font, std::int32_t size, bool bold);
void SetPrintTextProperties(PageGraphics& g, std::int32_t size, bool bold);

// Divides the text column into columns in the proportion of the widths.
void SetPrintColumns(std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4,
                     std::int32_t w5, std::int32_t w6, std::int32_t w7, std::int32_t w8);
void SetPrintColumns(std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4,
                     std::int32_t w5, std::int32_t w6);

// Where a position code lies, in points from the page's printable left
// edge; none for a code that names no position.
std::optional<std::int32_t> PositionInPoints(std::int32_t position);

// One line of text at a position (ending there when right-aligned), then
// lineCount lines down; 0 stays on the line. The text is drawn as
// PrintedText makes it: "% " closes up, as in the list cells it comes from.
void PrintText(PageGraphics& g, const std::string& text, std::int32_t position, bool rightAligned,
               std::int32_t lineCount);
// The same for a text the user typed (the print title, date and names):
// drawn as given, a blank after a percent sign kept.
void PrintTextAsTyped(PageGraphics& g, const std::string& text, std::int32_t position,
                      bool rightAligned, std::int32_t lineCount);
// Text wrapped at wrapWidth points, drawn as given (it is the user's own
// text, the note, not a cell); the pen moves below it and half a text height
// further, also where the page is not drawn. The fifth argument has no
// effect. With continuePage, a text taller than the room left on the page
// goes on, line by line, on the next pages: each starts with
// continuePage, which draws what heads a page and leaves the pen where the
// text goes on.
void PrintTextWithWrap(PageGraphics& g, const std::string& text, std::int32_t position,
                       bool rightAligned, std::int32_t unused, std::int32_t wrapWidth,
                       const std::function<void()>& continuePage = {});
// How a wrapped text's lines fall on the pages, from a first baseline at y,
// in the current text height: a line stays on the page while it ends, with
// half a text height below it, within the printable height, and a page's
// first line always stays. Otherwise newPage starts the next page and answers
// the baseline the text goes on from. place, where given, gets each page's
// lines [first, end) and the first one's baseline, before the next page is
// started. Answers the pen below the text and half a text height further.
std::int32_t FlowWrappedLines(
    const std::vector<PageGraphics::WrappedLine>& lines, std::int32_t y,
    const std::function<std::int32_t()>& newPage,
    const std::function<void(std::size_t first, std::size_t end, std::int32_t y)>& place = {});
// A rule across the text column, then one line down.
void PrintLine(PageGraphics& g);
// "Page: n of m" flush with the right margin, then one line down.
void PrintPageNumber(PageGraphics& g);
void MakeNewLine(std::int32_t lineCount);
// The text shortened to `room` device pixels in the current text settings,
// for a one-line text that has no more room: as given when it fits, else as
// many of its characters as fit before an ellipsis "…" (blanks before it
// dropped), or nothing when not even the ellipsis fits.
std::string FittedText(PageGraphics& g, const std::string& text, double room);
// A text as PrintText draws it: "% " closes up to "%".
std::string PrintedText(std::string text);
void ResetVerticalPosition();
// Ends the page: the next page number, the pen at the top, and a new sheet
// between two pages that are both in the page range.
void MakeNewPage(PageGraphics& g);

void ResetTotalPages();
void CountNewPage();

} // namespace MPrinting
