/*
 * Paints button faces and the sliders glyph in logical pixels onto whatever painter it is given. A
 * bevel function works out an outline that leaves room for the shadow below, and PaintFace layers
 * shadow, filled face and highlight in that order. The look changes colours but no geometry, so
 * the coverage is the same for all looks. SlidersGlyph paints no face of its own and is meant to
 * go on after a bevel.
 */
#include "ButtonArt.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace ButtonArt {
namespace {

struct Face
{
    QColor top;
    QColor bottom;
    QColor border;
    QColor highlight; // the one-pixel line just inside the top edge
};

Face FaceOf(Look look)
{
    switch (look) {
    case Look::Disabled:
        return {QColor(0xF7, 0xF8, 0xF9), QColor(0xEE, 0xF0, 0xF2), QColor(0xCC, 0xD1, 0xD7),
                QColor(255, 255, 255, 150)};
    case Look::Pressed:
        return {QColor(0xC9, 0xD0, 0xD9), QColor(0xDD, 0xE2, 0xE8), QColor(0x84, 0x8D, 0x99),
                QColor(0x00, 0x10, 0x30, 40)};
    // Normal leaves the switch for the return below, which also gives any other value a usable
    // face.
    case Look::Normal:
        break;
    }
    return {QColor(0xFE, 0xFE, 0xFE), QColor(0xE2, 0xE5, 0xEA), QColor(0x9C, 0xA4, 0xAF),
            QColor(255, 255, 255, 230)};
}

const QColor kShadow(0x10, 0x20, 0x40, 46);

void PaintFace(QPainter& painter, const QPainterPath& outline, const QRectF& bounds, Look look)
{
    const Face face = FaceOf(look);
    painter.save();
    painter.setPen(Qt::NoPen);
    // The shadow must go first: the face then covers all of it but the strip that sticks out
    // below.
    painter.setBrush(kShadow);
    painter.drawPath(outline.translated(0, 1));

    QLinearGradient fill(bounds.topLeft(), bounds.bottomLeft());
    fill.setColorAt(0, face.top);
    fill.setColorAt(1, face.bottom);
    painter.setBrush(fill);
    painter.setPen(QPen(face.border, 1));
    painter.drawPath(outline);

    // The highlight is the one-pixel band just inside the top edge.
    const QPainterPath band =
        outline.translated(0, 0.5).subtracted(outline.translated(0, 1.5)).intersected(outline);
    // With the outline's top at 0.5 the band runs from 1 to 2, the pixel row right under the
    // border. Its translucent colour lies on the opaque face and so leaves the alpha as it was.
    painter.setPen(Qt::NoPen);
    painter.setBrush(face.highlight);
    painter.drawPath(band);
    painter.restore();
}

} // namespace

void RectangleBevel(QPainter& painter, QSizeF tile, Look look)
{
    // The half-pixel inset lets the one-pixel border fill whole pixels. In a 34 x 22 tile the
    // outline runs from 0.5 to 20.5 downwards, the border ends at 21, and the shadow reaches 21.5.
    const QRectF bounds(0.5, 0.5, tile.width() - 1, tile.height() - 2);
    QPainterPath outline;
    outline.addRoundedRect(bounds, 4, 4);
    PaintFace(painter, outline, bounds, look);
}

void RoundBevel(QPainter& painter, QSizeF tile, Look look)
{
    // One row is kept for the shadow and one pixel for the border's width: a 24 x 23 tile gives
    // min(24, 22) - 1 = 21, placed from 1.5 to 22.5 across.
    const qreal diameter = std::min(tile.width(), tile.height() - 1) - 1;
    const QRectF bounds((tile.width() - diameter) / 2, 0.5, diameter, diameter);
    QPainterPath outline;
    outline.addEllipse(bounds);
    PaintFace(painter, outline, bounds, look);
}

void SlidersGlyph(QPainter& painter, QSizeF tile, Look look)
{
    QColor track(0x5F, 0x69, 0x76);
    QColor knob(0x2F, 0x7B, 0xE5);
    QColor knobBorder(0x1D, 0x5C, 0xB8);
    if (look == Look::Disabled) {
        track = QColor(0xB9, 0xBF, 0xC7);
        knob = QColor(0xC4, 0xD3, 0xE8);
        knobBorder = QColor(0xA9, 0xB6, 0xC8);
    } else if (look == Look::Pressed) {
        track = QColor(0x3E, 0x46, 0x51);
        knob = QColor(0x22, 0x63, 0xC4);
        knobBorder = QColor(0x14, 0x45, 0x91);
    }
    // The bottom row belongs to the shadow, so the middle is that of the face alone. For height 22
    // it is 10.5 and the tracks lie at 6.5, 10.5 and 14.5, where a one-pixel line fills a single
    // row.
    const qreal faceMiddle = (tile.height() - 1) / 2.0;
    const qreal left = tile.width() / 2 - 7.5;
    const qreal right = tile.width() / 2 + 7.5;
    const qreal tracks[3] = {faceMiddle - 4, faceMiddle, faceMiddle + 4};
    const qreal knobs[3] = {right - 4.5, left + 3.5, left + 8.5};

    painter.save();
    painter.setPen(QPen(track, 1, Qt::SolidLine, Qt::RoundCap));
    for (qreal y : tracks)
        painter.drawLine(QPointF(left, y), QPointF(right, y));
    painter.setPen(QPen(knobBorder, 1));
    painter.setBrush(knob);
    for (int i = 0; i < 3; ++i)
        painter.drawEllipse(QPointF(knobs[i], tracks[i]), 2.0, 2.0);
    painter.restore();
}

} // namespace ButtonArt
