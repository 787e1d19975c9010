#pragma once
// A document window's title: the document's name followed by the place Qt
// shows the modified mark at ("[*]"). Qt reads every "[*]" in a title as that
// place and shows "[*][*]" as a plain "[*]", so a name's own "[*]" is
// doubled on the way in and undoubled on the way out; the title bar, the
// Window menu and the window's own name for its document then all show the
// name as it is.
#include <QString>

namespace WindowTitle {

QString WithModifiedMark(const QString& name);
// The name a title shows, without the place of its modified mark.
QString Name(const QString& title);

} // namespace WindowTitle
