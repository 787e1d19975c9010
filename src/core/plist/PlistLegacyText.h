#pragma once
// What the program's earlier writer put in its files that XML does not allow,
// made readable before the XML parser sees the text: that writer wrote "&",
// quotes and control characters in texts as they stand. A bare "&" that
// begins no entity or character reference becomes "&amp;", the character it
// stood for, inside an element that holds text (a key or a value), and a raw
// control character (other than tab, line feed and carriage return, and other
// than NUL, which no text ever held) is left out, as the reader always read
// it, inside a value, where that writer wrote the user's texts; neither
// inside a tag, a quoted attribute value with a ">" in it included. Inside a
// key a control character is left to the parser, which refuses it: that
// writer wrote only the program's own keys, none holding one, and left out it
// would make the key another key ("Rat\x01e" would be "Rate"). Comments, CDATA sections and
// processing instructions are left as they stand. NUL bytes that pad the
// file after its end, as some writers leave them, are dropped. Nothing else changes: line ends
// stay where they are, so every line keeps its number, and an offset into the
// prepared text maps back to the file's own bytes.
//
// The prepared text is made a piece at a time, as the parser takes it, and
// never stands whole: a file of bare "&" would otherwise be read as five
// times its size. A stretch that needs no change is handed on as the file's
// own bytes, not copied. What it remembers of its changes is only what the
// parser may still ask about, so reading a file costs the same memory
// whatever the earlier writer's leniencies make of it.
//
// A control character left out is remembered, the first of each element's
// text, so that the reader can judge it once it knows what the element's
// value is: left out of a text, it makes another value of a number, a date
// or a boolean, which is then refused.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace PlistLegacyText {

// The first control character left out of one element's text: where the
// prepared text goes on after it, where it stands in the file's bytes, and
// the character.
struct LeftOut
{
    std::size_t at;
    std::size_t original;
    unsigned char character;
};

class Prepared
{
public:
    // The bytes of a file in an encoding that keeps ASCII as ASCII (UTF-8,
    // Latin-1, ASCII), prepared when `lenient`, else handed on as they
    // stand; they must outlive the object.
    Prepared(std::string_view bytes, bool lenient);

    // The bytes a piece holds unless its caller asks for more: enough that
    // the parser's own work dominates, small beside any file.
    static constexpr std::size_t kPiece = 64u << 10;

    // The next piece of the prepared text, valid until the next call; empty
    // once the whole text has been handed out. It holds `size` bytes, or
    // what is left when that is less, but for a piece that holds a change:
    // that one holds kPiece bytes at most (a change at its end may take it a
    // few bytes over), and one that would hold its first change past kPiece
    // bytes ends before it.
    std::string_view Next(std::size_t size = kPiece);

    // The offset in the file's bytes of an offset into the prepared text that
    // stands at the start of a tag.
    std::size_t Original(std::size_t at) const;
    // How many changes the prepared text holds up to `at`: a change counts
    // from the offset where the text goes on after it.
    std::size_t Changes(std::size_t at) const;
    // Nothing before the offset `at` of the prepared text is asked about
    // any more: what was remembered of it is let go.
    void Forget(std::size_t at);
    // The first character left out of an element's text at or before the
    // offset `at` of the prepared text that no call has taken yet; what
    // stands before `at` is taken with it. An element's text is the parser's
    // until its end tag, so a caller that takes at every event of the
    // parser gets each element's at one of that element's own events.
    std::optional<LeftOut> TakeLeftOut(std::size_t at);

private:
    // From `prepared` on, the prepared text stands `original - prepared`
    // bytes off the file's bytes, after `changes` changes.
    struct Shift
    {
        std::size_t prepared;
        std::size_t original;
        std::size_t changes;
    };

    // Prepares the next stretch of bytes, up to `size` bytes of prepared
    // text, and hands it out: as the file's bytes, or made anew in piece_.
    void PrepareMore(std::size_t size);
    void Change(std::size_t at, std::string_view with, std::size_t& copied);

    std::string_view bytes_;
    bool lenient_;
    // The end of the bytes prepared: NUL bytes that pad the file are none.
    std::size_t end_;
    // The next byte to prepare, and the bytes before it handed out so far.
    std::size_t next_ = 0;
    std::size_t handedOut_ = 0;
    // The piece handed out last: the file's bytes as they stand, or piece_
    // when it holds a change.
    std::string_view handed_;
    std::string piece_;
    // Bytes up to here are handed on as they stand: a comment, a CDATA
    // section or a processing instruction.
    std::size_t asTheyStand_ = 0;
    bool inTag_ = false;
    // The quote that opened a quoted value inside a tag, while it is open.
    char quote_ = 0;
    std::size_t tagStart_ = 0;
    // Whether the bytes stand inside an element that holds text, and
    // whether that element is a key.
    bool inText_ = false;
    bool inKey_ = false;
    // Whether a character was left out of the text of the element the
    // bytes stand in.
    bool leftOutInText_ = false;
    std::size_t changes_ = 0;
    std::deque<Shift> shifts_;
    // Those not taken yet: one per element, and only of what the parser has
    // not passed, so a few pieces' worth at most.
    std::deque<LeftOut> leftOut_;
};

} // namespace PlistLegacyText
