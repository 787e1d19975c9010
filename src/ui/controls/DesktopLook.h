#pragma once
// The look every window of Kestrane is designed for: the windows place their
// controls in pixels and size them for their texts, so the style and the font
// are fixed rather than taken from the desktop's theme: Qt's Fusion style and
// the DejaVu Sans family, which the build's dependencies install. "System"
// and "SmallSystem" (ControlFont) are that family at 13 and 11 pixels. A
// check box's caption starts a little closer to its box than Fusion's own,
// and a menu bar walked with the keys shows its chosen title lit.
#include <QString>

namespace DesktopLook {

inline constexpr char kFontFamily[] = "DejaVu Sans";
inline constexpr int kCheckBoxLabelSpacing = 4; // pixels

// Sets the application's style and font, and how help tags show (their
// line breaks, Shift+F1); call it once the application object exists and
// before the first window is made.
void Apply();

} // namespace DesktopLook
