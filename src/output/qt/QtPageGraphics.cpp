#include "output/qt/QtPageGraphics.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Texts keep their carriage-return line ends; on paper they break the line.
QString Shown(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// Lays the text out in lines no wider than the width: broken at its blanks
// where it can be, and inside a word that is wider than the width on its own,
// so that no character is cut off. The lines are spaced as the painter spaces
// a wrapped text (each on a whole pixel, the face's leading between them), so
// a note takes the height it always took. Answers each line's top and its
// bottom (fraction kept), down from the first line's top.
std::vector<std::pair<qreal, qreal>> LayOutLines(QTextLayout& layout, const QFontMetricsF& metrics,
                                                 std::int32_t width)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal leading = metrics.leading();
    std::vector<std::pair<qreal, qreal>> lines;
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(width, 1));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        lines.emplace_back(height, height + line.height());
        height += line.height();
    }
    layout.endLayout();
    return lines;
}

// A wrapped text's line ends are line separators to the text layout.
QString Wrapped(const std::string& text)
{
    QString shown = Shown(text);
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return shown;
}

} // namespace

QtPageGraphics::QtPageGraphics(QPainter& painter, std::function<bool()> newPage,
                               std::int32_t firstPage, std::int32_t lastPage)
    : painter_(painter),
      newPage_(std::move(newPage)),
      firstPage_(firstPage),
      lastPage_(lastPage),
      font_(painter.font())
{
    // Texts are drawn glyph for glyph: a ligature ("fi" as one glyph) reads
    // back from the printed file as a character of its own, so that a search
    // for "financed" misses it and a copied text is not the text printed.
    // Scripts that cannot be read without shaping are still shaped.
    font_.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(font_.styleStrategy() | QFont::PreferNoShaping));
}

void QtPageGraphics::SetTextFont(const std::string& family)
{
    const QString name = QString::fromStdString(family);
    font_.setFamily(QFontDatabase::hasFamily(name) ? name : QString::fromLatin1(kSubstituteFont));
    ApplyFont();
}

void QtPageGraphics::SetTextSize(std::int32_t pixels)
{
    font_.setPixelSize(std::max(pixels, 1));
    ApplyFont();
}

void QtPageGraphics::SetBold(bool bold)
{
    font_.setBold(bold);
    ApplyFont();
}

void QtPageGraphics::SetPenHeight(std::int32_t pixels)
{
    penHeight_ = std::max(pixels, 0);
}

void QtPageGraphics::ApplyFont()
{
    painter_.setFont(font_);
}

double QtPageGraphics::TextWidth(const std::string& text)
{
    return QFontMetricsF(font_, painter_.device()).horizontalAdvance(Shown(text));
}

std::vector<PageGraphics::WrappedLine> QtPageGraphics::WrappedTextLines(const std::string& text,
                                                                        std::int32_t width)
{
    const QString wrapped = Wrapped(text);
    QTextLayout layout(wrapped, font_, painter_.device());
    const auto placed = LayOutLines(layout, QFontMetricsF(font_, painter_.device()), width);
    std::vector<WrappedLine> lines;
    for (std::size_t k = 0; k < placed.size(); ++k) {
        // Each line holds the text up to the next line's start, its blanks
        // and line end included, so that the lines joined are the text.
        const QTextLine line = layout.lineAt(static_cast<int>(k));
        const int end = k + 1 < placed.size() ? layout.lineAt(static_cast<int>(k + 1)).textStart()
                                              : static_cast<int>(wrapped.size());
        lines.push_back({wrapped.mid(line.textStart(), end - line.textStart()).toStdString(),
                         static_cast<std::int32_t>(placed[k].first),
                         static_cast<std::int32_t>(std::max<qreal>(placed[k].second, 0))});
    }
    return lines;
}

void QtPageGraphics::DrawText(const std::string& text, std::int32_t x, std::int32_t y)
{
    painter_.drawText(QPoint(x, y), Shown(text));
}

void QtPageGraphics::DrawWrappedText(const std::string& text, std::int32_t x, std::int32_t y,
                                     std::int32_t width)
{
    // The first line's baseline lies at y, as for a text on one line.
    const QFontMetricsF metrics(font_, painter_.device());
    const auto top = static_cast<std::int32_t>(y - metrics.ascent());
    QTextLayout layout(Wrapped(text), font_, painter_.device());
    LayOutLines(layout, metrics, width);
    layout.draw(&painter_, QPointF(x, top));
}

void QtPageGraphics::DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    // A pen height of 0 draws the device's thinnest line.
    painter_.setPen(QPen(Qt::black, penHeight_));
    painter_.drawLine(x1, y1, x2, y2);
}

void QtPageGraphics::NextPage()
{
    if (ok_ && newPage_ && !newPage_())
        ok_ = false;
}
