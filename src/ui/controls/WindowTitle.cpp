/*
 * Doubles "[*]" in document names for window titles and undoes it again.
 */
#include "ui/controls/WindowTitle.h"

namespace WindowTitle {

namespace {

const QString kMark = QStringLiteral("[*]");
const QString kPlainMark = QStringLiteral("[*][*]");

} // namespace

QString WithModifiedMark(const QString& name)
{
    QString title = name;
    title.replace(kMark, kPlainMark);
    return title + kMark;
}

QString Name(const QString& title)
{
    // The name "a[*]" arrives as "a[*][*][*]"; chopping leaves "a[*][*]", which undoubles to
    // "a[*]".
    QString name = title;
    if (name.endsWith(kMark))
        name.chop(kMark.size());
    name.replace(kPlainMark, kMark);
    return name;
}

} // namespace WindowTitle
