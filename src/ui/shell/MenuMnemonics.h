#pragma once
// The underlined letters of the menus: each menu title of a bar and each
// item of a menu carries one, unique within its bar or menu, so that Alt and
// the letter open a menu and the letter alone chooses an item in an open
// menu. The items of the model take the letters Linux desktop programs
// give them (New N, Open O, Print P, ...); every other item, those made at
// run time included (Open Recent, the Window menu's windows, the help
// pages), takes the first free letter of its words, then of its text; an
// item left without a free letter has none. A caption's own "&" stays
// written "&&" and is no mark.
#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace MenuMnemonics {

// Marks the titles of a bar, or the items of a menu, now and again after
// every change of its items.
void Keep(QWidget& barOrMenu);

// Gives each of these items its letter: the model's where it is free, else
// the first free one.
void Assign(const QList<QAction*>& items);

// A caption as it reads, without its mark: "Save &As..." is "Save As...",
// "Info && Print" is "Info & Print".
QString Caption(const QString& text);

// The caption's marked letter, lower case; none (a null character) when it
// has no mark.
QChar Letter(const QString& text);

} // namespace MenuMnemonics
