#pragma once
// Boolean elements as every reader of a document and of the preference file
// takes them. A boolean is <true/> or <false/>; one written otherwise
// ("< false/>", blanks before its word, which no XML writer writes) is read
// as a boolean element that holds no boolean, so that a reader can say so
// and a save writes it back as it stood.
#include <optional>
#include <string>
#include <string_view>

namespace PlistBooleans {

// true or false for a boolean element written <true/> or <false/>; nothing
// for any other element, a boolean written otherwise included.
std::optional<bool> BooleanElement(std::string_view type, std::string_view text);

// The text the XML reader keeps for the inside of an empty tag `inner` (the
// characters between "<" and "/>") that is a boolean written with blanks
// before its word: the inside as written. Nothing for any other tag.
std::optional<std::string> WrittenOtherwise(std::string_view inner);

// Whether a boolean element's text is one WrittenOtherwise kept, which the
// writer writes back as "<" text "/>".
bool IsWrittenOtherwise(std::string_view text);

} // namespace PlistBooleans
