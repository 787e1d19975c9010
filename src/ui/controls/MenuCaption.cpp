#include "ui/controls/MenuCaption.h"

namespace MenuCaption {

QString FromName(const QString& name)
{
    QString caption = name;
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    return caption;
}

} // namespace MenuCaption
