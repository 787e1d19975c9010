#pragma once
// Whether a value that a document reads as a number, a date, a code or a
// boolean lost a character when it was read. The XML reader leaves out the
// earlier writer's raw control characters from a text, as it always read
// them, and refuses one in a number, a date or a boolean element; but a
// document may hold such a value as a string ("2024/01/15" as a lease date,
// "36" as a count), which only the document's own reader knows. Left out
// there, the character makes another value ("2024/01/\x0115" would read as
// the 15th), so that reader refuses the file with the character's line.
#include <optional>
#include <string>
#include <string_view>

class plistDict;

namespace PlistLeftOut {

// The reason to refuse a tree whose value at `path` (the keys from `root`
// joined by "/", "#" standing for every element of an array) lost a
// character: its line and the character, as the parser names one that XML
// does not allow. Nothing when no value there lost one.
std::optional<std::string> At(const plistDict& root, std::string_view path);

} // namespace PlistLeftOut
