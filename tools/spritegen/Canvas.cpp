/*
 * Turns painting callbacks into sheet tiles. Draw makes an image with alpha, which OpaqueColour
 * and MaskOf then split into two opaque images, one for colour and one for coverage. MaskedRow
 * runs that split over a list of states and lets Row join the results.
 */
#include "Canvas.h"

#include <QColor>

namespace Canvas {

QImage Draw(QSize logical, int scale, const Drawing& drawing)
{
    QImage image(logical * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    drawing(painter);
    // Painting has to end before the image is handed on.
    painter.end();
    return image;
}

QImage OpaqueColour(const QImage& drawn)
{
    // Premultiplied channels are scaled by alpha; this format divides that out again. A
    // half-covered white pixel stored as 128 at alpha 128 comes back as 255, so edges keep their
    // full colour.
    QImage colour = drawn.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < colour.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(colour.scanLine(y));
        for (int x = 0; x < colour.width(); ++x) {
            const QRgb pixel = line[x];
            line[x] = qAlpha(pixel) == 0 ? qRgb(255, 255, 255)
                                         : qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
        }
    }
    return colour.convertToFormat(QImage::Format_RGB32);
}

QImage MaskOf(const QImage& drawn)
{
    const QImage source = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage mask(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            // Alpha 255 gives 0, alpha 0 gives 255, and a shadow of alpha 46 gives 209.
            const int grey = 255 - qAlpha(in[x]);
            out[x] = qRgb(grey, grey, grey);
        }
    }
    return mask;
}

QImage Row(const std::vector<QImage>& tiles)
{
    int width = 0;
    int height = 0;
    for (const QImage& tile : tiles) {
        width += tile.width();
        height = std::max(height, tile.height());
    }
    QImage row(width, height, QImage::Format_RGB32);
    row.fill(Qt::white);
    QPainter painter(&row);
    int left = 0;
    for (const QImage& tile : tiles) {
        painter.drawImage(left, 0, tile);
        left += tile.width();
    }
    return row;
}

QImage MaskedRow(const std::vector<QImage>& states)
{
    std::vector<QImage> tiles;
    for (const QImage& state : states)
        tiles.push_back(OpaqueColour(state));
    // Taking the first state means the list must not be empty.
    tiles.push_back(MaskOf(states.front()));
    return Row(tiles);
}

} // namespace Canvas
