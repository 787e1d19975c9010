#pragma once
// The icons: the payment-option glyphs (small bar charts of a payment stream),
// the application icon, the compounding warning mark, the three toolbar icons
// and the strip of flags.
#include <QPainter>

namespace IconArt {

// How a payment-option glyph is shown: the option in use or not, in an active
// or a disabled button.
struct GlyphLook
{
    bool inUse;
    bool disabled;
};

// The glyph of payment-option number 0 (advance) to 4 (residual) in a
// 17 x 13 cell on white. No pixel of the glyph itself is pure white, so the
// white background alone becomes transparent.
void PaymentGlyph(QPainter& painter, int option, GlyphLook look);

// The application icon in a 64 x 64 cell.
void AppIcon(QPainter& painter);

// The warning mark beside the compounding choice, an amber triangle with an
// exclamation mark, in a 20 x 20 cell on a transparent ground.
void CompatibilityWarning(QPainter& painter);

// The toolbar icons in a 32 x 32 cell.
void Gear(QPainter& painter);
void Printer(QPainter& painter);
void Updates(QPainter& painter);

// A flag in a 16 x 11 cell; index picks one of FlagCount simple flags.
constexpr int FlagCount = 6;
void Flag(QPainter& painter, int index);

} // namespace IconArt
