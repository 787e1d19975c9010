/*
 * Draws the icons as vector shapes in logical pixels, each in a cell whose origin is the painter's
 * current origin. Shapes are layered from back to front, mostly shadow, body, then details, so the
 * order of the calls decides what stays visible. Each drawing function saves the painter and
 * restores it at the end, so pens, brushes, clips and render hints do not leak into the next icon.
 * The payment glyphs take their bars from a table, while the other icons have their coordinates
 * written in place.
 */
#include "IconArt.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <array>
#include <cmath>

namespace IconArt {
namespace {

// The bars of each payment stream: heights in pixels and which bars differ
// from the regular payments.
struct Stream
{
    // Bars from left to right; the entry of `special` at the same index belongs to the same bar.
    // Heights are measured up from the axis, so 12 is the most that fits in the cell.
    std::array<int, 5> heights;
    std::array<bool, 5> special;
    QColor accent;
};

// The position in this table is the option number, so reordering the rows changes which glyph an
// option gets.
const std::array<Stream, 5> kStreams = {{
    {{11, 5, 5, 5, 5}, {true, false, false, false, false}, QColor(0x22, 0x9A, 0x4A)}, // advance
    {{3, 6, 9, 9, 9}, {true, true, false, false, false}, QColor(0x2F, 0x7B, 0xE5)},   // step up
    {{6, 6, 10, 10, 6}, {false, false, true, true, false}, QColor(0xE0, 0x80, 0x10)}, // seasonal
    {{9, 9, 9, 6, 3}, {false, false, false, true, true}, QColor(0x86, 0x55, 0xD6)},   // step down
    {{5, 5, 5, 5, 11}, {false, false, false, false, true}, QColor(0x12, 0x9C, 0x94)}, // residual
}};

QColor Faded(const QColor& colour, qreal towardsWhite)
{
    // Stops short of pure white: white pixels of a glyph would turn transparent.
    const auto mix = [towardsWhite](int c) {
        // Each channel moves the given share of its way to 255: 224 at 0.55 becomes 224 + 31 *
        // 0.55, rounded to 241. The cap of 250 takes effect only for channels that are already
        // very bright.
        return std::min(250, int(std::lround(c + (255 - c) * towardsWhite)));
    };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

QColor Darker(const QColor& colour, int percent)
{
    // Qt takes a factor in percent here: 12 becomes 112, which divides the brightness by 1.12.
    return colour.darker(100 + percent);
}

// A vertical gradient from one colour at the height `top` to another at `bottom`.
struct Shading
{
    // Both heights are in the painter's coordinates, not relative to the shape, so they must be
    // changed along with a shape that is moved.
    qreal top;
    QColor topColour;
    qreal bottom;
    QColor bottomColour;
};

// A shape over the one-pixel drop shadow the icons share, filled with the
// shading and outlined with the pen; leaves the painter's pen and brush set.
void ShadedShape(QPainter& painter, const QPainterPath& shape, const Shading& shading,
                 const QPen& edge)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x10, 0x20, 0x40, 40));
    painter.drawPath(shape.translated(0, 1));
    QLinearGradient fill(QPointF(0, shading.top), QPointF(0, shading.bottom));
    fill.setColorAt(0, shading.topColour);
    fill.setColorAt(1, shading.bottomColour);
    painter.setBrush(fill);
    painter.setPen(edge);
    painter.drawPath(shape);
}

} // namespace

void PaymentGlyph(QPainter& painter, int option, GlyphLook look)
{
    // at() throws for an option outside the table; a negative number turns into a huge index and
    // throws as well.
    const Stream& stream = kStreams.at(static_cast<std::size_t>(option));
    QColor regular(0x7A, 0x85, 0x94);
    QColor accent = stream.accent;
    QColor axis(0x4E, 0x58, 0x66);
    // An option not in use loses its own accent and becomes grey. Fading comes afterwards and
    // works on whichever colours were chosen, so the two flags combine into four distinct looks.
    if (!look.inUse) {
        regular = QColor(0xB4, 0xBB, 0xC4);
        accent = QColor(0x92, 0x9B, 0xA7);
        axis = QColor(0x9A, 0xA2, 0xAD);
    }
    if (look.disabled) {
        regular = Faded(regular, 0.55);
        accent = Faded(accent, 0.55);
        axis = Faded(axis, 0.55);
    }

    painter.save();
    // Without antialiasing the bars and the axis keep hard edges instead of blending into the
    // white background.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    constexpr int kBaseline = 12;
    for (std::size_t i = 0; i < stream.heights.size(); ++i) {
        const QColor fill = stream.special[i] ? accent : regular;
        // Bars are two pixels wide with a gap of one: they start at 2, 5, 8, 11 and 14. A bar of
        // height 11 runs from row 1 down to the axis at 12.
        const QRectF bar(2 + 3 * int(i), kBaseline - stream.heights[i], 2, stream.heights[i]);
        QLinearGradient shade(bar.topLeft(), bar.topRight());
        shade.setColorAt(0, fill);
        shade.setColorAt(1, Darker(fill, 12));
        painter.setBrush(shade);
        painter.drawRect(bar);
    }
    painter.setBrush(axis);
    // The axis spans 1 to 17, one pixel beyond the bars on either side, and takes the last row of
    // the cell.
    painter.drawRect(QRectF(1, kBaseline, 16, 1));
    painter.restore();
}

void AppIcon(QPainter& painter)
{
    const QRectF tile(5, 4, 54, 54);
    QPainterPath outline;
    outline.addRoundedRect(tile, 13, 13);

    painter.save();
    // A soft shadow under the tile.
    painter.setPen(Qt::NoPen);
    // Four translucent layers add up, so the shadow is darkest near the tile and thins outwards.
    // The widest, i = 4, reaches 2 pixels out at the sides and 2.8 + 1.5 = 4.3 below, ending at
    // 62.3 and still inside the 64-pixel cell.
    for (int i = 4; i >= 1; --i) {
        QPainterPath halo;
        halo.addRoundedRect(tile.adjusted(-i * 0.5, 0, i * 0.5, i * 0.7), 13 + i * 0.5,
                            13 + i * 0.5);
        painter.setBrush(QColor(0x0A, 0x1E, 0x3C, 18));
        painter.drawPath(halo.translated(0, 1.5));
    }

    QLinearGradient fill(tile.topLeft(), tile.bottomRight());
    fill.setColorAt(0, QColor(0x2E, 0x7E, 0xF6));
    fill.setColorAt(1, QColor(0x14, 0xA8, 0x9A));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(0x13, 0x5A, 0x9E), 1));
    painter.drawPath(outline);

    // A gentle gloss over the upper half.
    painter.setClipPath(outline);
    // The gradient ends at the tile's middle and stays fully transparent beyond it, so filling the
    // whole tile lightens only the upper half. The clip set above stays in force until the restore
    // and also confines the bars, the letter and the coin to the tile.
    QLinearGradient gloss(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRect(tile);

    // Falling balance bars behind the letter.
    const std::array<qreal, 4> bars = {26, 20, 14, 8};
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // All bars stand on y = 50, so the top is 50 minus the height: the first runs from 24 to
        // 50, the last from 42 to 50. A step of 6.5 with a width of 4.5 leaves gaps of 2.
        const QRectF bar(31 + 6.5 * qreal(i), 50 - bars[i], 4.5, bars[i]);
        painter.setBrush(QColor(255, 255, 255, 60));
        painter.drawRoundedRect(bar, 1.2, 1.2);
    }

    // The letter K, stroked with round ends.
    QPainterPath letter;
    // Three separate strokes, each begun by its own moveTo. The inner ends of the arms lie within
    // the 7-pixel width of the stroke they meet, so the pieces read as one letter.
    letter.moveTo(20, 16);
    letter.lineTo(20, 46);
    letter.moveTo(41, 16);
    letter.lineTo(22.5, 32);
    letter.moveTo(27, 29);
    letter.lineTo(42, 46);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(QColor(0x08, 0x2B, 0x55, 60), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letter.translated(0, 1.2));
    painter.setPen(QPen(QColor(0xFB, 0xFD, 0xFF), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(letter);

    // An amber coin where the arms meet the stem.
    QRadialGradient coin(QPointF(45, 19), 6, QPointF(43.5, 17.5));
    // The gradient's focal point lies 1.5 pixels up and left of the centre, which puts the bright
    // spot there. The coin sits beside the tip of the upper arm, which ends at (41, 16).
    coin.setColorAt(0, QColor(0xFF, 0xE0, 0x8A));
    coin.setColorAt(1, QColor(0xF0, 0xA0, 0x20));
    painter.setBrush(coin);
    painter.setPen(QPen(QColor(0xB8, 0x70, 0x0C), 1));
    painter.drawEllipse(QPointF(45, 19), 5.5, 5.5);
    painter.restore();
}

void CompatibilityWarning(QPainter& painter)
{
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF({{10, 1.5}, {18.5, 17.5}, {1.5, 17.5}}));
    // addPolygon leaves the subpath open; without closing it the pen would not draw the left edge
    // back to the apex.
    triangle.closeSubpath();
    painter.save();
    ShadedShape(painter, triangle, {1.5, QColor(0xFF, 0xD2, 0x4A), 17.5, QColor(0xF2, 0xA0, 0x10)},
                QPen(QColor(0xB8, 0x70, 0x0C), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    const QColor mark(0x3A, 0x26, 0x00);
    painter.setPen(QPen(mark, 2, Qt::SolidLine, Qt::RoundCap));
    // The round caps add one pixel at each end, so the stroke covers 5.5 to 12.5. The dot begins
    // at 13.3, which keeps a gap between them.
    painter.drawLine(QPointF(10, 6.5), QPointF(10, 11.5));
    painter.setPen(Qt::NoPen);
    painter.setBrush(mark);
    painter.drawEllipse(QPointF(10, 14.5), 1.2, 1.2);
    painter.restore();
}

void Gear(QPainter& painter)
{
    const QPointF centre(16, 16);
    QPainterPath body;
    body.addEllipse(centre, 10.5, 10.5);
    for (int i = 0; i < 8; ++i) {
        QPainterPath tooth;
        // The tooth is built upright around the origin and reaches from 7.5 to 14.5 above it. The
        // disc has radius 10.5, so the two overlap by about 3 pixels and united() merges them into
        // one outline without inner edges.
        tooth.addRoundedRect(QRectF(-2.6, -14.5, 5.2, 7), 1.2, 1.2);
        QTransform turn;
        // Qt applies the later call to the points first: the tooth turns about the origin and is
        // then moved to the centre. Swapping the two calls would swing the translation round as
        // well. The extra 22.5 degrees puts a gap, not a tooth, at the top.
        turn.translate(centre.x(), centre.y());
        turn.rotate(45.0 * i + 22.5);
        body = body.united(turn.map(tooth));
    }
    QPainterPath hole;
    hole.addEllipse(centre, 4.5, 4.5);
    // The hole is cut out of the path rather than painted over, so the background shows through
    // it.
    const QPainterPath gear = body.subtracted(hole);

    painter.save();
    ShadedShape(painter, gear, {2, QColor(0xA9, 0xB2, 0xBE), 30, QColor(0x5A, 0x64, 0x72)},
                QPen(QColor(0x45, 0x4E, 0x5B), 1));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 110), 1));
    // Radius 7.5 is halfway between the hole at 4.5 and the disc's rim at 10.5.
    painter.drawEllipse(centre, 7.5, 7.5);
    painter.restore();
}

void Printer(QPainter& painter)
{
    painter.save();
    // Paper waiting at the back.
    painter.setPen(QPen(QColor(0x8A, 0x93, 0x9F), 1));
    painter.setBrush(QColor(0xFA, 0xFB, 0xFC));
    // This sheet reaches down to 14.5 while the body starts at 11.5, so it must be drawn before
    // the body that hides its lower end.
    painter.drawRect(QRectF(9.5, 3.5, 13, 11));

    // The body.
    const QRectF body(3.5, 11.5, 25, 12);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x10, 0x20, 0x40, 40));
    painter.drawRoundedRect(body.translated(0, 1), 3, 3);
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0, QColor(0x9A, 0xA4, 0xB1));
    fill.setColorAt(1, QColor(0x55, 0x5F, 0x6D));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(0x40, 0x48, 0x54), 1));
    painter.drawRoundedRect(body, 3, 3);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    // The border is centred on 11.5 and fills the row from 11 to 12, so this light line falls in
    // the row just inside it.
    painter.drawLine(QPointF(6, 12.5), QPointF(26, 12.5));

    // A green ready light.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3C, 0xD0, 0x6A));
    painter.drawEllipse(QPointF(24.5, 15.5), 1.4, 1.4);

    // The printed sheet coming out at the front.
    painter.setPen(QPen(QColor(0x8A, 0x93, 0x9F), 1));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    // Drawn after the body so that it covers the front from 18.5 on and hangs 6 pixels below the
    // body's lower edge at 23.5.
    painter.drawRect(QRectF(8.5, 18.5, 15, 11));
    painter.setPen(QPen(QColor(0x5C, 0x86, 0xC8), 1));
    painter.drawLine(QPointF(11, 22.5), QPointF(21, 22.5));
    painter.drawLine(QPointF(11, 25.5), QPointF(18, 25.5));
    painter.restore();
}

void Updates(QPainter& painter)
{
    const QPointF centre(16, 15.5);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x10, 0x20, 0x40, 40));
    painter.drawEllipse(centre + QPointF(0, 1), 13, 13);
    // The gradient spans the disc exactly: 15.5 - 13 = 2.5 to 15.5 + 13 = 28.5. Moving or resizing
    // the disc means changing these ends too.
    QLinearGradient fill(QPointF(0, 2.5), QPointF(0, 28.5));
    fill.setColorAt(0, QColor(0x4A, 0x98, 0xFF));
    fill.setColorAt(1, QColor(0x17, 0x58, 0xC8));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(0x12, 0x48, 0xA0), 1));
    painter.drawEllipse(centre, 13, 13);

    // A downward arrow onto a tray line.
    const QPolygonF arrow({{13.5, 7.5},
                           {18.5, 7.5},
                           {18.5, 14.5},
                           {22.5, 14.5},
                           {16, 21.5},
                           {9.5, 14.5},
                           {13.5, 14.5}});
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x08, 0x2B, 0x66, 70));
    painter.drawPolygon(arrow.translated(0, 1));
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    painter.drawPolygon(arrow);
    painter.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 2, Qt::SolidLine, Qt::RoundCap));
    // Two pixels thick, the line covers 23.5 to 25.5 and so stays 2 pixels clear of the arrow's
    // tip at 21.5.
    painter.drawLine(QPointF(10, 24.5), QPointF(22, 24.5));
    painter.restore();
}

void Flag(QPainter& painter, int index)
{
    // Used for the frame only. The half-pixel inset makes its one-pixel line fill the outermost
    // pixels of the 16 x 11 cell.
    const QRectF cell(0.5, 0.5, 15, 10);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    // Sixteen columns do not divide by three, so the middle band takes the extra one: 5 + 6 + 5.
    const auto vertical = [&](QColor a, QColor b, QColor c) {
        painter.fillRect(QRectF(0, 0, 5, 11), a);
        painter.fillRect(QRectF(5, 0, 6, 11), b);
        painter.fillRect(QRectF(11, 0, 5, 11), c);
    };
    // Eleven rows are split 4 + 3 + 4, which keeps the flag symmetrical.
    const auto horizontal = [&](QColor a, QColor b, QColor c) {
        painter.fillRect(QRectF(0, 0, 16, 4), a);
        painter.fillRect(QRectF(0, 4, 16, 3), b);
        painter.fillRect(QRectF(0, 7, 16, 4), c);
    };
    switch (index) {
    case 0:
        vertical(QColor(0x00, 0x39, 0xA6), Qt::white, QColor(0xD5, 0x2B, 0x1E));
        break;
    case 1:
        vertical(QColor(0x00, 0x92, 0x46), Qt::white, QColor(0xCE, 0x2B, 0x37));
        break;
    case 2:
        horizontal(Qt::black, QColor(0xDD, 0x00, 0x00), QColor(0xFF, 0xCE, 0x00));
        break;
    case 3:
        horizontal(QColor(0xAE, 0x1C, 0x28), Qt::white, QColor(0x21, 0x46, 0x8B));
        break;
    case 4:
        horizontal(QColor(0xED, 0x29, 0x39), Qt::white, QColor(0xED, 0x29, 0x39));
        break;
    // Takes index 5 and every number without a case of its own, so an index out of range still
    // draws a flag. The upright of the cross stands left of the middle, in columns 5 and 6.
    default:
        painter.fillRect(QRectF(0, 0, 16, 11), QColor(0x00, 0x6A, 0xA7));
        painter.fillRect(QRectF(5, 0, 2, 11), QColor(0xFE, 0xCC, 0x00));
        painter.fillRect(QRectF(0, 4, 16, 2), QColor(0xFE, 0xCC, 0x00));
        break;
    }
    // The frame comes last because its translucent black has to darken the flag's own edge
    // colours.
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(0, 0, 0, 60), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell);
    painter.restore();
}

} // namespace IconArt
