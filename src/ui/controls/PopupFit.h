#pragma once
// Keeps a pop-up at least as wide as its longest row needs, so that whichever
// row is chosen shows its whole text ("Canadian semiannual" as much as
// "monthly"). The width a window's design gives a pop-up is kept where the
// rows fit in it; a row set that needs more widens the pop-up to the right,
// from its design place, whatever the layout sets later: the width becomes
// the pop-up's minimum. Rows added later, and a new font or style, are
// measured again.
class QComboBox;

namespace PopupFit {

void FitEveryRow(QComboBox* popup);

// The width at which every row of the pop-up shows its whole text.
int FittingWidth(const QComboBox& popup);

} // namespace PopupFit
