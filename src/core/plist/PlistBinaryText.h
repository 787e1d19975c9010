#pragma once
// The check of a binary property list's string objects, which libplist reads
// without a word whatever they hold: it makes U+FFFD of a byte above 127 in
// an ASCII string, drops an unpaired surrogate of a UTF-16 string and cuts
// an ASCII string at its first NUL, so that a damaged file would read as
// another text and a save would write the change. A string whose bytes break
// its encoding is refused instead, with its place, as the XML reader refuses
// bytes that are no UTF-8; so is a character that no text of the tree may
// hold: U+0000, a control character other than tab, line feed and carriage
// return, U+FFFE or U+FFFF. XML cannot carry those, not even as character
// references, so a tree holding one could not be saved as it was read, and
// leaving them out would make a key another key ("Rat\x01e" would be "Rate").
// Every other string is read as its bytes spell.
#include <cstdint>
#include <string>
#include <string_view>

namespace PlistBinaryText {

enum class Encoding {
    Ascii, // one byte a character, 1 to 127
    Utf16, // big-endian units, every surrogate paired
};

// Why the string object whose marker stands at `offset` and whose bytes are
// `text` is no text of its encoding; empty when it is one.
std::string Fault(Encoding encoding, std::uint64_t offset, std::string_view text);

} // namespace PlistBinaryText
