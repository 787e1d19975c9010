#pragma once
// The UTF-8 form of text: where a well-formed character starts and ends, the
// code point it spells, and the bytes of a code point.
#include <cstddef>
#include <string>
#include <string_view>

namespace Utf8Text {

// Length of the well-formed UTF-8 sequence at text[at] (1 to 4), or 0 when
// the bytes there are not one (overlong forms and surrogates included).
std::size_t SequenceLength(std::string_view text, std::size_t at);

// The code point of one well-formed sequence, as SequenceLength measures it.
char32_t CodePoint(std::string_view sequence);

// Appends the UTF-8 bytes of a code point (at most U+10FFFF).
void Append(std::string& out, char32_t point);

} // namespace Utf8Text
