#pragma once
// Texts compared and folded by ASCII letter case only, the way keys, tags and
// file-name extensions are matched; every other byte is taken as it is.
#include <string>
#include <string_view>

namespace AsciiText {

// ASCII letters compared without regard to case; every other byte as is.
bool SameText(std::string_view a, std::string_view b);
// Negative, 0 or positive as `a` sorts before, with or after `b` when ASCII
// letter case is ignored.
int CompareText(std::string_view a, std::string_view b);
// The text with ASCII capitals turned into small letters (the lookup form of
// a key).
std::string Folded(std::string_view text);
// Whether `text` starts with `prefix`, ignoring ASCII letter case.
bool StartsWithText(std::string_view text, std::string_view prefix);

} // namespace AsciiText
