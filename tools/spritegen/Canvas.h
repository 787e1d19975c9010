#pragma once
// Drawing surfaces of the sprite generator: a transparent image painted in
// logical pixels at a given scale, and the conversion of drawn tiles into the
// sheet form the application cuts (opaque colour tiles beside one mask tile).
#include <QImage>
#include <QPainter>
#include <QSize>
#include <functional>
#include <vector>

namespace Canvas {

// Paints with QPainter on a transparent image of size * scale pixels; the
// painter works in logical pixels and antialiases.
using Drawing = std::function<void(QPainter&)>;
QImage Draw(QSize logical, int scale, const Drawing& drawing);

// The colour of every pixel of a drawn image with its coverage taken away:
// unpremultiplied colour where anything was drawn, white elsewhere, opaque.
QImage OpaqueColour(const QImage& drawn);

// The coverage of a drawn image as a grey mask: black is opaque, white is
// transparent, grey partly covered.
QImage MaskOf(const QImage& drawn);

// One row of tiles: the colour of each drawn state, then the mask of the first
// state. All states must share one outline, since they share the mask.
QImage MaskedRow(const std::vector<QImage>& states);

// Tiles placed side by side from the left, in the given order.
QImage Row(const std::vector<QImage>& tiles);

} // namespace Canvas
