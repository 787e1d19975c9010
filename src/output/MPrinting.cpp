#include "output/MPrinting.h"

#include <algorithm>
#include <vector>

namespace MPrinting {

std::optional<PageSetup> gPrinterSetup;

namespace {

constexpr const char* kEllipsis = "\u2026";

Layout gLayout;

bool InRange(const PageGraphics& g)
{
    return g.FirstPage() <= gLayout.pPageNumber && gLayout.pPageNumber <= g.LastPage();
}

// Sets pHorizontalPosition from a position code; another code keeps it.
void SetHorizontalPosition(std::int32_t position)
{
    if (const std::optional<std::int32_t> points = PositionInPoints(position))
        gLayout.pHorizontalPosition = *points * gLayout.pScale;
}

void PlaceText(PageGraphics& g, const std::string& text, std::int32_t position, bool rightAligned)
{
    SetHorizontalPosition(position);
    if (rightAligned)
        gLayout.pHorizontalPosition =
            static_cast<std::int32_t>(gLayout.pHorizontalPosition - g.TextWidth(text));
}

void SetColumns(std::initializer_list<std::int32_t> widths)
{
    double sum = 0;
    for (std::int32_t w : widths)
        sum += w;
    // Without a positive sum there is nothing to share out: every boundary
    // stays at the left margin.
    const double factor = sum > 0 ? kColumnWidth / sum : 0;
    gLayout.pPosColumn[0] = gLayout.pMarginLeft;
    std::size_t k = 1;
    for (std::int32_t w : widths) {
        gLayout.pPosColumn[k] = static_cast<std::int32_t>(gLayout.pPosColumn[k - 1] + factor * w);
        ++k;
    }
}

} // namespace

std::optional<std::int32_t> PositionInPoints(std::int32_t position)
{
    const Layout& l = gLayout;
    if (position == kLeftMargin)
        return l.pMarginLeft;
    if (position >= 1 && position <= 7)
        return l.pPosColumn[static_cast<std::size_t>(position)];
    if (position == kMiddle)
        return l.pMiddle;
    if (position == kRightMargin)
        return l.pMarginRight;
    if (position == kMiddleLeft)
        return l.pMiddle - 20;
    if (position == kMiddleRight)
        return l.pMiddle + 20;
    if (position == kLeftValue)
        return l.pMarginLeft + 125;
    if (position == kMiddleValue)
        return l.pMiddle + 125;
    return std::nullopt;
}

std::string PrintedText(std::string text)
{
    for (std::size_t at = text.find("% "); at != std::string::npos; at = text.find("% ", at + 1))
        text.erase(at + 1, 1);
    return text;
}

std::string FittedText(PageGraphics& g, const std::string& text, double room)
{
    if (g.TextWidth(text) <= room)
        return text;
    // Where each character after the first begins: a text is only cut
    // between two characters, never inside one's UTF-8 bytes.
    std::vector<std::size_t> cuts;
    for (std::size_t at = 1; at < text.size(); ++at)
        if ((static_cast<unsigned char>(text[at]) & 0xC0) != 0x80)
            cuts.push_back(at);
    const auto shortened = [&text](std::size_t length) {
        std::string kept = text.substr(0, length);
        kept.erase(kept.find_last_not_of(' ') + 1);
        return kept + kEllipsis;
    };
    // The longest beginning that fits with its ellipsis, found by halving, so
    // that a long text read from a file costs few measurements.
    std::size_t fits = 0; // beginnings cuts[0, fits) fit
    for (std::size_t from = 0, to = cuts.size(); from < to;) {
        const std::size_t mid = from + (to - from) / 2;
        if (g.TextWidth(shortened(cuts[mid])) <= room) {
            fits = mid + 1;
            from = mid + 1;
        } else {
            to = mid;
        }
    }
    if (fits > 0)
        return shortened(cuts[fits - 1]);
    return g.TextWidth(kEllipsis) <= room ? kEllipsis : std::string();
}

const Layout& CurrentLayout()
{
    return gLayout;
}

void ResetLayout()
{
    gLayout = Layout {};
}

void SetPageProperties()
{
    if (!gPrinterSetup)
        return;
    const PageSetup& setup = *gPrinterSetup;
    Layout& l = gLayout;
    // A resolution below 72 dpi would make the scale 0 and every division
    // by it fail: such a page is laid out at one pixel per point.
    l.pScale = std::max(setup.horizontalResolution / 72, 1);
    l.pPageWidth = setup.printableWidth / l.pScale;
    l.pMarginLeft = (l.pPageWidth - kColumnWidth) / 2;
    l.pMarginRight = l.pMarginLeft + kColumnWidth;
    l.pMiddle = (l.pMarginLeft + l.pMarginRight) / 2;
    l.pMarginTop = setup.verticalResolution / 2;
    l.pPenHeight = setup.verticalResolution / 72;
    l.pPageNumber = 1;
    l.pOnePagePrinted = false;
    l.pVerticalPosition = l.pMarginTop;
}

bool PageWideEnough()
{
    return gLayout.pPageWidth >= kColumnWidth;
}

bool PageHeightOK()
{
    if (!gPrinterSetup)
        return false;
    const auto next =
        static_cast<std::int32_t>(gLayout.pVerticalPosition + 1.5 * gLayout.pTextHeight);
    return gPrinterSetup->printableHeight >= next;
}

void SetPrintTextProperties(PageGraphics& g, const std::string& font, std::int32_t size, bool bold)
{
    g.SetTextFont(font);
    SetPrintTextProperties(g, size, bold);
}

void SetPrintTextProperties(PageGraphics& g, std::int32_t size, bool bold)
{
    gLayout.pTextHeight = size * gLayout.pScale;
    g.SetTextSize(gLayout.pTextHeight);
    g.SetBold(bold);
}

void SetPrintColumns(std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4,
                     std::int32_t w5, std::int32_t w6, std::int32_t w7, std::int32_t w8)
{
    SetColumns({w1, w2, w3, w4, w5, w6, w7, w8});
}

void SetPrintColumns(std::int32_t w1, std::int32_t w2, std::int32_t w3, std::int32_t w4,
                     std::int32_t w5, std::int32_t w6)
{
    SetColumns({w1, w2, w3, w4, w5, w6});
    gLayout.pPosColumn[7] = gLayout.pPosColumn[6];
    gLayout.pPosColumn[8] = gLayout.pPosColumn[6];
}

void PrintText(PageGraphics& g, const std::string& text, std::int32_t position, bool rightAligned,
               std::int32_t lineCount)
{
    PrintTextAsTyped(g, PrintedText(text), position, rightAligned, lineCount);
}

void PrintTextAsTyped(PageGraphics& g, const std::string& text, std::int32_t position,
                      bool rightAligned, std::int32_t lineCount)
{
    if (InRange(g)) {
        PlaceText(g, text, position, rightAligned);
        g.DrawText(text, gLayout.pHorizontalPosition, gLayout.pVerticalPosition);
    }
    MakeNewLine(lineCount);
}

void PrintTextWithWrap(PageGraphics& g, const std::string& text, std::int32_t position,
                       bool rightAligned, std::int32_t, std::int32_t wrapWidth,
                       const std::function<void()>& continuePage)
{
    // The cells' "% " rule is not applied: a wrapped text is a note the user
    // typed, and it prints as typed ("10 % late" stays "10 % late"), as
    // PrintTextAsTyped prints the user's one-line texts.
    PlaceText(g, text, position, rightAligned);
    // What heads a continued page may place texts of its own.
    const std::int32_t x = gLayout.pHorizontalPosition;
    const std::int32_t width = wrapWidth * gLayout.pScale;
    const std::vector<PageGraphics::WrappedLine> lines = g.WrappedTextLines(text, width);
    std::function<std::int32_t()> newPage;
    if (continuePage)
        newPage = [&g, &continuePage] {
            MakeNewPage(g);
            continuePage();
            return gLayout.pVerticalPosition;
        };
    // A page's lines are drawn in one piece, so a text that fits its page is
    // drawn as it always was. The pen moves on pages outside the range too,
    // so that a text's page breaks fall where the page count put them.
    gLayout.pVerticalPosition = FlowWrappedLines(
        lines, gLayout.pVerticalPosition, newPage,
        [&g, &lines, x, width](std::size_t first, std::size_t end, std::int32_t y) {
            if (!InRange(g))
                return;
            std::string piece;
            for (std::size_t k = first; k < end; ++k)
                piece += lines[k].text;
            g.DrawWrappedText(piece, x, y, width);
        });
}

std::int32_t FlowWrappedLines(
    const std::vector<PageGraphics::WrappedLine>& lines, std::int32_t y,
    const std::function<std::int32_t()>& newPage,
    const std::function<void(std::size_t first, std::size_t end, std::int32_t y)>& place)
{
    const auto below = static_cast<std::int32_t>(0.5 * gLayout.pTextHeight);
    const std::int32_t height = gPrinterSetup ? gPrinterSetup->printableHeight : 0;
    std::size_t first = 0; // the first line on the page
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (!newPage || height >= y + lines[k].bottom - lines[first].top + below)
            continue;
        if (place)
            place(first, k, y);
        y = newPage();
        first = k;
    }
    if (lines.empty())
        return y + below;
    if (place)
        place(first, lines.size(), y);
    return y + lines.back().bottom - lines[first].top + below;
}

void PrintLine(PageGraphics& g)
{
    if (InRange(g)) {
        g.SetPenHeight(std::min(1, gLayout.pPenHeight / 2));
        const std::int32_t y = gLayout.pVerticalPosition - gLayout.pTextHeight / 2;
        g.DrawLine(gLayout.pMarginLeft * gLayout.pScale, y, gLayout.pMarginRight * gLayout.pScale,
                   y);
    }
    MakeNewLine(1);
}

void PrintPageNumber(PageGraphics& g)
{
    if (InRange(g)) {
        const std::string text = "Page: " + std::to_string(gLayout.pPageNumber) + " of " +
            std::to_string(gLayout.pTotalPages);
        const auto x =
            static_cast<std::int32_t>(gLayout.pMarginRight * gLayout.pScale - g.TextWidth(text));
        g.DrawText(text, x, gLayout.pVerticalPosition);
    }
    MakeNewLine(1);
}

void MakeNewLine(std::int32_t lineCount)
{
    gLayout.pVerticalPosition = static_cast<std::int32_t>(gLayout.pVerticalPosition +
                                                          lineCount * gLayout.pTextHeight * 1.5);
}

void ResetVerticalPosition()
{
    gLayout.pVerticalPosition = gLayout.pMarginTop;
}

void MakeNewPage(PageGraphics& g)
{
    ++gLayout.pPageNumber;
    gLayout.pVerticalPosition = gLayout.pMarginTop;
    const std::int32_t first = g.FirstPage();
    if (first < gLayout.pPageNumber)
        gLayout.pOnePagePrinted = true;
    if (first < gLayout.pPageNumber && gLayout.pPageNumber <= g.LastPage() &&
        gLayout.pOnePagePrinted)
        g.NextPage();
}

void ResetTotalPages()
{
    gLayout.pTotalPages = 1;
}

void CountNewPage()
{
    ++gLayout.pTotalPages;
    gLayout.pVerticalPosition = gLayout.pMarginTop;
}

} // namespace MPrinting
