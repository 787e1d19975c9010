#pragma once
// The button faces: a rounded rectangular bevel and a round bevel in their
// normal, disabled and pressed looks, and the sliders glyph of the
// compute-options button. Every look of one face has the same outline.
#include <QPainter>
#include <QSizeF>

namespace ButtonArt {

enum class Look { Normal, Disabled, Pressed };

// A rounded bevel filling the tile, with a one-pixel shadow under it.
void RectangleBevel(QPainter& painter, QSizeF tile, Look look);

// A round bevel centred in the tile, with a one-pixel shadow under it.
void RoundBevel(QPainter& painter, QSizeF tile, Look look);

// Three slider tracks with their knobs, centred on the face of the tile.
void SlidersGlyph(QPainter& painter, QSizeF tile, Look look);

} // namespace ButtonArt
