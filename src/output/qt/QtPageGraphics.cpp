#include "output/qt/QtPageGraphics.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <limits>

namespace {

// Wrapped texts are measured and drawn in a box this tall: far more than any
// page.
constexpr int kUnboundedHeight = 1 << 24;

// Texts keep their carriage-return line ends; on paper they break the line.
QString Shown(const std::string& text)
{
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

QRect WrapBox(std::int32_t x, std::int32_t top, std::int32_t width)
{
    return QRect(x, top, std::max(width, 1), kUnboundedHeight);
}

constexpr int kWrapFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

QtPageGraphics::QtPageGraphics(QPainter& painter, std::function<bool()> newPage,
                               std::int32_t firstPage, std::int32_t lastPage)
    : painter_(painter),
      newPage_(std::move(newPage)),
      firstPage_(firstPage),
      lastPage_(lastPage),
      font_(painter.font())
{}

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

std::int32_t QtPageGraphics::WrappedTextHeight(const std::string& text, std::int32_t width)
{
    const QFontMetricsF metrics(font_, painter_.device());
    const QRectF box = metrics.boundingRect(WrapBox(0, 0, width), kWrapFlags, Shown(text));
    return static_cast<std::int32_t>(box.height());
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
    painter_.drawText(WrapBox(x, top, width), kWrapFlags, Shown(text));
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
