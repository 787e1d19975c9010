#pragma once
// What the program's earlier writer put in its files that XML does not allow,
// made readable before the XML parser sees the text: that writer wrote "&",
// quotes and control characters in texts as they stand. A bare "&" that
// begins no entity or character reference becomes "&amp;", the character it
// stood for, and a raw control character (other than tab, line feed and
// carriage return, and other than NUL, which no text ever held) is left out,
// as the reader always read it; both only inside an element that holds text
// (a key or a value), where that writer wrote them. Comments, CDATA sections and
// processing instructions are left as they stand. NUL bytes that pad the
// file after its end, as some writers leave them, are dropped. Nothing else changes: line ends
// stay where they are, so every line keeps its number, and an offset into the
// prepared text maps back to the file's own bytes.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace PlistLegacyText {

class Prepared
{
public:
    // The text to hand to the parser: the file's bytes themselves when
    // nothing needed a change.
    std::string_view Text() const { return changed_ ? std::string_view(text_) : original_; }
    // The offset in the file's bytes of an offset into Text() that stands at
    // the start of a tag or after its end.
    std::size_t Original(std::size_t at) const;
    // Whether anything between the offsets `from` and `to` of Text() was
    // changed from the file's bytes.
    bool ChangedBetween(std::size_t from, std::size_t to) const;

private:
    friend Prepared Prepare(std::string_view bytes);
    // From `prepared` on, Text() stands `original - prepared` bytes off the
    // file's bytes.
    struct Shift
    {
        std::size_t prepared;
        std::size_t original;
    };
    std::string_view original_;
    std::string text_;
    std::vector<Shift> shifts_;
    bool changed_ = false;
};

// Prepares the bytes of a file in an encoding that keeps ASCII as ASCII
// (UTF-8, Latin-1, ASCII); the bytes must outlive the answer.
Prepared Prepare(std::string_view bytes);

// Whether the bytes are UTF-16 (by their byte-order mark or by their first
// character, "<"), which the parser reads as they stand.
bool IsUtf16(std::string_view bytes);

} // namespace PlistLegacyText
