#pragma once
// Property lists in UTF-16: recognised by their first bytes and turned into
// UTF-8 before the XML parser reads them, so that the parser, and every
// reason a refusal gives, sees the same text a UTF-8 file would hold. A
// surrogate without its other half is no character, and a file that ends in
// the middle of one is damaged: both are refused here with their line, where
// the parser would take a high surrogate and whatever follows it for a pair.
#include <cstddef>
#include <string>
#include <string_view>

namespace PlistUtf16 {

// Whether the bytes are UTF-16: by their byte-order mark, or, without one,
// by a first character "<" or a blank whose other byte is 0, followed by
// another character whose high byte is 0.
bool Is(std::string_view bytes);

// `bytes`, which Is() holds to be UTF-16, as UTF-8 text in `text`, its
// byte-order mark left out and its line ends where they were; false, with
// the reason in `failure`, when they are no UTF-16.
bool ToUtf8(std::string_view bytes, std::string& text, std::string& failure);

} // namespace PlistUtf16
