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

// Makes a text safe between XML tags: "&", "<" and ">" become entities; tab,
// line feed and carriage return become character references so that a value
// keeps them exactly and stays on its line; characters that XML 1.0 forbids
// are left out, and bytes that are not UTF-8 become U+FFFD.
std::string EscapeXml(std::string_view text);

// Decodes the five predefined entities and decimal and hexadecimal character
// references (entity names in any letter case). An "&" that starts none of
// them, as older files hold, stays as it is.
std::string DecodeXml(std::string_view text);

// Drops the leading characters whose code is below 32 (tabs, line ends and
// other control characters); a blank stops the stripping.
std::string_view LStripNonPrintingChars(std::string_view text);

} // namespace PlistText
