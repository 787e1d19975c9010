#pragma once
// A text as the fields whose texts are saved in a document take it in: the
// characters the document would not keep are left out as they arrive (typed,
// pasted, dropped or put in by code), so that what a field holds is what is
// saved. Which characters those are is the document's own judgement
// (PlistCharacter::IsKept), the one its writers apply.
#include <QString>

namespace KeptText {

// The text without the characters a document does not keep: the control
// characters other than tab, line feed and carriage return, U+FFFE, U+FFFF,
// and half a surrogate pair.
QString Kept(const QString& text);

// Whether the text holds only characters a document keeps.
bool IsKept(const QString& text);

// Kept, for what a user puts into a field of one line: each line end (CR LF,
// CR, LF, U+2028, U+2029) and each tab becomes one space, which is what the
// field draws for it; held as itself it would print and save as a break the
// field never showed.
QString OneLine(const QString& text);

} // namespace KeptText
