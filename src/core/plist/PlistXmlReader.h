#pragma once
// The reader of the XML property-list body: builds a node from the lines of a
// text, element by element. It is lenient, as files from other writers need:
// any line end, indentation by any blanks, several elements on one line,
// empty elements such as <string/>, entities and character references,
// comments. What it reads it makes what the writer writes back: keys and
// texts pass PlistText::CleanText, a boolean is "true" or "false", and an
// element of a name the writer does not know keeps that name as its type, so
// that a save writes it back as it was read. It fails on a list that is not
// well formed (below), and at two limits that keep a hostile file from
// exhausting the stack or the memory: the nesting depth, and the memory the
// tree may take for the size of the text (PlistReadBudget).
//
// How it reads what other writers lay out:
// - White space (space, tab, CR, LF) around the text of an integer, a real,
//   a date or a boolean element is layout, not part of the value, and is not
//   kept; a <true> or <false> written open holds nothing but layout. Strings
//   and keys keep theirs.
// - One key held twice (in one spelling or in two that differ in ASCII
//   letter case): every entry read under it is kept, value or nested node,
//   in file order and with its own spelling; the later of two values
//   answers the lookups, as every other reader takes it, but a nested node
//   once read under the key keeps answering (plistDict::ReadSlot).
// - A comment inside a value is no part of it, and a CDATA section is its
//   text as it stands, markup and entities included, as XML defines them.
// - The reader stops at the root's closing tag (Closed): what follows it
//   is for the file to judge (PlistEnvelope).
// - A key where a value stands in an array is a string element, as libplist
//   reads it.
//
// What is not a well-formed list it refuses with its reason (Malformed), so
// that no document is ever read in part: a closing tag that does not close
// the node it stands in (a stray one would end the node early and hand the
// rest of it to the node around it), a key of a dictionary that no value
// follows, a value that no key comes before, and a tag or a bare "<" inside
// a key's or value's text (the text is not closed where its markup starts).
// A comment and a CDATA section inside a text are no markup of it.
//
// libplist is the second reader the tests and fuzz targets hold this one to
// (tests/support/LibplistAgreement.h): what libplist accepts, this reader
// reads alike, but for these departures, each kept for the reason given:
// - Keys compare ignoring ASCII letter case, and every entry of a key held
//   twice is kept (libplist keeps the last of each spelling): every reader
//   of a document must find one key, and a save must lose nothing read.
// - A text that runs over lines keeps each line end as it stands (a line
//   feed, a carriage return or both) and the white space that starts its
//   next line, so that it is written back as it was read; XML would make
//   each line end a line feed. The lines of a data value are joined without
//   their line ends and indentation, as Base64 is laid out.
// - Texts pass PlistText::CleanText, numbers' and dates' included: a
//   document saves as valid XML what it showed when read. libplist reads a
//   number's raw text, and ends every text at a NUL byte.
// - A tag laid out over lines is read whole up to kLongestTag bytes, and
//   one longer is not read; attributes are dropped with their quoted values
//   whole (a quote its line leaves open ends there), and a declaration or
//   processing instruction ends at its first ">": the reader reads tags by
//   their lines, so that no stray mark can take the rest of a file with it. Only a comment or a CDATA section inside a value
//   runs to its end over lines; one never ended leaves the root unclosed,
//   and the file is refused as cut short.
// - Entities are decoded by their whole names, in any letter case, and an
//   "&" that starts none stays text; libplist reads a reference by its first
//   letters ("&ampx;" as "&").
// - The text of a number or a date is XML text, its character references
//   decoded; libplist reads it raw.
// - An integer's text is the number it spells in decimal digits: a leading
//   0 is no octal and "0x" no hexadecimal prefix, a fraction or exponent is
//   part of it, "nan" and "inf" make it no finite number (strtoull reads the
//   digits before them); after its sign comes the number; beyond 64 bits it
//   is not held at libplist's ends. So a count written 036, 36.5 or 3.6e1
//   is not silently another number.
// - A real written in hexadecimal ("0x1p3") is no number (0): the format
//   writes decimals.
// - A date is read from its fields leniently (a time's fields carry, a day
//   alone is midnight, a text naming no day is no date); libplist reads the
//   format's own form and makes its own of others.
// - A list that is not well formed is refused where libplist reads what it
//   makes of it: a key that the end of its dictionary follows (libplist
//   drops it, or takes a second key before the end as its value), and
//   elements or closing tags after the root's end (libplist stops reading
//   at the root's end). A file that reads is always the whole of the list.
#include "core/plist/PlistLineReader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class plistDict;

class PlistXmlReader
{
public:
    // The deepest nesting read, the root counting as level 1.
    static constexpr int kMaxDepth = 200;
    // The longest tag read over lines; a longer one is passed over, so that
    // a stray "<" cannot make the reader go over the rest of the file again
    // with every line.
    static constexpr std::size_t kLongestTag = 4096;

    // `linesBefore` is the number of the file's lines that stand before the
    // first line `lines` reads, so that a reason names the line of the file.
    // That first line holds the opening tag of the node read, or follows it.
    explicit PlistXmlReader(PlistLineReader& lines, std::size_t linesBefore = 0);

    // Reads the entries of `node`, which stands at nesting level `depth`, up
    // to its closing tag or the end of the text. False when the list is not
    // well formed (Malformed), when the nesting goes deeper than kMaxDepth,
    // or when the tree would take more memory than the text may spell out;
    // what was read before stays in the tree, and Failure() says why.
    bool ReadNode(plistDict& node, int depth);

    const std::string& Failure() const { return failure_; }
    // Whether the failure was a list that is not well formed, rather than
    // one of the two limits.
    bool Malformed() const { return malformed_; }
    // Whether the last ReadNode ended at the node's closing tag, rather than
    // at the end of the text. Nothing after that tag is read.
    bool Closed() const { return closed_; }
    // The text after the last tag read, and the number of the line it
    // starts on.
    std::string Rest() const;
    std::size_t Line() const { return linesRead_; }

private:
    struct Tag
    {
        std::string name;
        bool closing = false; // </name>
        bool empty = false;   // <name/>
        // A boolean written with blanks before its word ("< false/>"): the
        // tag's inside as written (PlistBooleans).
        std::string writtenOtherwise;
    };

    bool NextLine();
    // Whether the "<" at `lt` starts a name, or "/" and a name.
    bool StartsName(std::size_t lt) const;
    // Whether the line ends in the closing tag "</name" from `lt`, cut off
    // before its ">" by the line's end.
    bool CloserCutOff(std::size_t lt, std::string_view name) const;
    // Appends the next line to the line being read, joined by a blank, for
    // a tag that starts at `lt` and goes on over lines; false at the end of
    // the text, or when the tag is already longer than any tag written.
    bool JoinNextLine(std::size_t lt);
    // The next tag, skipping text, comments and declarations; false at the
    // end of the text. Attributes are dropped, each quoted value whole,
    // whatever markup it holds.
    bool NextTag(Tag& tag);
    // Skips a comment whose "<!--" ends at pos_; false when the text ends
    // first.
    bool SkipComment();
    // Appends to `out` the text of a CDATA section whose "<![CDATA[" ends at
    // pos_, as it stands (nothing in it is markup), its lines joined as a
    // value's are; false when the text ends first.
    bool ReadCdata(std::string& out, bool isData);
    // The text of an element up to its closing tag, decoded. Its lines keep
    // their line ends and leading white space; data's are joined by nothing.
    // A comment is no part of it, and a CDATA section is its text as it
    // stands. Any other "<" before the closing tag leaves the element
    // unclosed: nothing, with the reason kept. The end of the text answers
    // the text as far as it goes, the list being cut short.
    std::optional<std::string> ReadText(std::string_view name, bool isData);
    // Where the "<" at `lt` starts the element's closing tag "</name>",
    // blanks allowed before the '>': the index past it; npos when it does not.
    std::size_t CloserEnd(std::size_t lt, std::string_view name) const;
    // Keeps the reason of a list that is not well formed; always false.
    bool Refuse(std::string reason);
    // The tag or text that starts at `lt` on the line being read, as a
    // reason quotes it.
    std::string Quoted(std::size_t lt) const;
    // Counts `cost` bytes against the budget; false, with the failure set,
    // when it is spent.
    bool Spend(std::uint64_t cost);

    // Stores a value under `key`, counting it against the budget.
    bool Store(plistDict& node, const std::string& key, std::string_view type, std::string text,
               bool layoutAsRead = false);

    PlistLineReader& lines_;
    // The line being read, without the control characters that started it
    // (`indent_`) and without its line end (`lineEnd_`), which a text that
    // runs over the line keeps.
    std::string line_;
    std::string indent_;
    std::string lineEnd_;
    // Whether the last ReadText read a text laid out as the writer writes
    // one but with its tabs and line ends as themselves
    // (PlistText::EscapeMarkup), which the writer is to keep.
    bool laidOut_ = false;
    std::size_t pos_ = 0;
    // The number of the line being read, counted from the file's first.
    std::size_t linesRead_ = 0;
    std::uint64_t budget_;
    std::string failure_;
    bool malformed_ = false;
    bool closed_ = false;
};
