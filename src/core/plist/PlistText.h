#pragma once
// Text rules shared by the property-list node, its reader and its writer:
// key and tag comparison that ignores ASCII letter case, and the conversion
// of texts to and from XML character data.
#include "core/platform/AsciiText.h"

#include <string>
#include <string_view>

namespace PlistText {

// Keys and tags compare without regard to ASCII letter case.
using AsciiText::CompareText;
using AsciiText::Folded;
using AsciiText::SameText;
using AsciiText::StartsWithText;

// The text as a property list can hold it: each byte that is not part of a
// UTF-8 character becomes U+FFFD, and the characters that XML 1.0 forbids
// (control characters other than tab, line feed and carriage return, U+FFFE
// and U+FFFF: those PlistCharacter::IsKept does not keep) are left out. The writers, XML and binary, apply it to every
// key and text they write, so that a save reads whatever a text was given.
// The property-list readers hold no such text: they refuse a key or a binary
// string holding one, and leave out only the earlier writer's raw control
// characters in an XML value, as it always read them (PlistLegacyText).
std::string CleanText(std::string_view text);

// Makes a text safe between XML tags: CleanText, then "&", "<" and ">" become
// entities, and tab, line feed and carriage return character references, so
// that a value keeps them exactly and stays on its line.
std::string EscapeXml(std::string_view text);

// The same, but tabs and line ends stand as themselves: the form of a text
// that a file laid out over lines of its own, which reads back the same.
std::string EscapeMarkup(std::string_view text);

// Decodes the five predefined entities and decimal and hexadecimal character
// references (entity names in any letter case). An "&" that starts none of
// them, as older files hold, stays as it is.
std::string DecodeXml(std::string_view text);

// The text without the white space around it: space, tab, carriage return
// and line feed, as a writer may lay out a number, a boolean or a date
// ("<real>\n\t\t10\n\t</real>"). Other characters are kept, so that a text
// that is no number stays none.
std::string_view TrimSpace(std::string_view text);

// Drops the leading characters whose code is below 32 (tabs, line ends and
// other control characters); a blank stops the stripping.
std::string_view LStripNonPrintingChars(std::string_view text);

} // namespace PlistText
