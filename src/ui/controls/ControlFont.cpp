/*
 * Derives each font from the application's current one, so attributes not set here carry over.
 */
#include "ui/controls/ControlFont.h"

#include <QApplication>

namespace ControlFont {

QFont Named(const QString& name, int size)
{
    QFont font = QApplication::font();
    int regular = kOtherSize;
    if (name == QLatin1String("System"))
        regular = kSystemSize;
    else if (name == QLatin1String("SmallSystem"))
        regular = kSmallSystemSize;
    else if (!name.isEmpty())
        font.setFamilies({name});
    // The pixel size replaces a point size the application's font may carry.
    font.setPixelSize(size > 0 ? size : regular);
    return font;
}

} // namespace ControlFont
