#pragma once
// Texts compared without regard to letter case in every script, the way
// names are told apart for the user: Unicode's simple case folding, the same
// on every machine whatever its locale. Each character folds to one
// character ("ß" stays "ß"; "ẞ" folds to it), so a folded text is a
// character-by-character image of the text.
#include <string>
#include <string_view>

namespace UnicodeCaseFolding {

// The code point's case-folded form (mostly its small letter: "Ä" gives "ä",
// "Σ" and "ς" give "σ"); a point without case is itself.
char32_t Folded(char32_t c);
// UTF-8 text with every character folded; a byte that is no part of a UTF-8
// character stays as it is.
std::string Folded(std::string_view text);
// Whether two UTF-8 texts are equal once folded.
bool SameText(std::string_view a, std::string_view b);

} // namespace UnicodeCaseFolding
