#pragma once
// Base64 text of bytes (the standard alphabet with "+" and "/", "=" padding),
// as property lists store their data elements and the preference file its
// recent documents.
#include <string>
#include <string_view>

namespace Base64 {

// One line, padded to a multiple of four characters.
std::string Encode(std::string_view bytes);

// Appends the bytes of `text` to `out`. Blanks and line ends are skipped and
// the final padding may be missing; false for any other character, for a
// character after the padding, and for a text that ends one symbol into a
// group. On false `out` may hold part of the bytes; callers discard it.
bool Decode(std::string_view text, std::string& out);

} // namespace Base64
