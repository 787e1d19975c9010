#pragma once
// ControlFactory: the controls that windows and sheets make alike from their
// design tables (a plain label, a period pop-up, a horizontal rule) and the
// font a design names. Each control is owned by the parent it is made in.
class CFPopupPeriods;
class QFrame;
class QLabel;
class QString;
class QWidget;

namespace ControlFactory {

// A label of plain text, left-aligned and centred vertically, that takes no
// text interaction.
QLabel* MakeLabel(const QString& text, QWidget* parent);
// A period pop-up whose default row is the first, never narrower than its
// longest row.
CFPopupPeriods* MakePopup(QWidget* parent);
// A sunken horizontal rule.
QFrame* MakeSeparator(QWidget* parent);
// Gives a control the font of that name ("System", "SmallSystem" or a family)
// at that size (0: the font's standard size), bold or not. An empty name
// leaves the control's font as it is.
void ApplyFont(QWidget* control, const char* font, int textSize, bool bold);

} // namespace ControlFactory
