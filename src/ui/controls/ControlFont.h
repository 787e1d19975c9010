#pragma once
// The fonts that controls name: "System" and "SmallSystem" stand for the
// desktop's interface font at its regular and its small size; any other name is
// a font family. Sizes are in pixels, the unit in which the windows are laid out.
#include <QFont>
#include <QString>

namespace ControlFont {

constexpr int kSystemSize = 13;
constexpr int kSmallSystemSize = 11;
constexpr int kOtherSize = 12;

// The font of that name at that size; a size of 0 or less keeps the font's
// regular size (13 for "System", 11 for "SmallSystem", 12 for the others).
QFont Named(const QString& name, int size);

} // namespace ControlFont
