/*
 * Turns a plain name into menu-safe text, editing a copy.
 */
#include "ui/controls/MenuCaption.h"

namespace MenuCaption {

QString FromName(const QString& name)
{
    QString caption = name;
    // "R&D" becomes "R&&D"; "&&" already present becomes "&&&&".
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    caption.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return caption;
}

} // namespace MenuCaption
