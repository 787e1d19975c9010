#pragma once
// Menu captions made from names the user gave: a document's file name, a
// window's title. A menu reads "&" as the mark of the next letter's
// keyboard shortcut, so a name's own "&" would vanish and give the item a
// shortcut, and it shows what follows a tab as the item's key; every such
// caption is made here, with each "&" doubled and each tab a space, and the
// menu shows the name as it is.
#include <QString>

namespace MenuCaption {

QString FromName(const QString& name);

} // namespace MenuCaption
