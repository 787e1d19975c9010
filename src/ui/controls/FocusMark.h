#pragma once
// What the window's own picture controls (the option buttons, the deferment
// arrow) share once the keyboard reaches them: the mark that shows which
// has the focus, the keys that press them, and the typed characters that
// do not.
class QKeyEvent;
class QPainter;
class QWidget;

namespace FocusMark {

// Draws the platform's focus frame around the control's whole area.
void Draw(QPainter& g, const QWidget& control);

// Whether the key presses a focused button: Space, Return or Enter, without
// Ctrl or Alt (those belong to the menus' shortcuts).
bool Presses(const QKeyEvent& key);

// Whether the key types a character that presses nothing: a letter, a digit
// or a sign, without Ctrl or Alt. A focused button takes no such key; the
// user, who may think a field has the focus, hears that it went nowhere.
bool TypesACharacter(const QKeyEvent& key);

} // namespace FocusMark
