#pragma once
// The reader of the XML property-list body: builds a node from the lines of a
// text, element by element. It is lenient, as files from other writers need:
// any line end, indentation by any blanks, several elements on one line,
// empty elements such as <string/>, entities and character references,
// comments. What it reads it makes what the writer writes back: keys and
// texts pass PlistText::CleanText, a boolean is "true" or "false", and an
// element of a name the writer does not know keeps that name as its type, so
// that a save writes it back as it was read. It never fails on what it reads
// but for two limits that keep a hostile file from exhausting the stack or
// the memory: the nesting depth, and the memory the tree may take for the
// size of the text (PlistReadBudget).
//
// How it reads what other writers lay out:
// - White space (space, tab, CR, LF) around the text of an integer, a real,
//   a date or a boolean element is layout, not part of the value, and is not
//   kept; a <true> or <false> written open holds nothing but layout. Strings
//   and keys keep theirs.
// - A key or value whose own closing tag stands later on the line of its
//   opening tag runs to it, whatever stands between ("Acme <Key Account>
//   lease", "a <dict/> b", "see </dict> here"). Only a value with no closing
//   tag of its own on that line ends at the next tag of the list's structure
//   (a key, a dictionary, an array, the plist element) before its closing
//   tag, so that a value never closed cannot pull the rest of the file into
//   itself.
// - One key held twice (in one spelling or in two that differ in ASCII
//   letter case): every entry read under it is kept, value or nested node,
//   in file order and with its own spelling; the later of two values
//   answers the lookups, as every other reader takes it, but a nested node
//   once read under the key keeps answering (plistDict::ReadSlot).
// - A comment inside a value is no part of it, and a CDATA section is its
//   text as it stands, markup and entities included, as XML defines them.
// - The reader stops at the root's closing tag (Closed): what other writers
//   put after it is not read.
// - A key where a value stands is a string value, as libplist reads it: in
//   an array, and after a key that another key or the end of the dictionary
//   follows. A key that a value follows is that value's key, the key before
//   it having none.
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
// - A tag that its line cuts off is not read, attributes are dropped with
//   their quoted values whole (a quote its line leaves open ends there), and
//   a declaration or processing instruction ends at its first ">": the
//   reader reads tags line by line, so that no stray mark can take the rest
//   of a file with it. Only a comment or a CDATA section inside a value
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
#include "core/plist/PlistLineReader.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class plistDict;

class PlistXmlReader
{
public:
    // The deepest nesting read, the root counting as level 1.
    static constexpr int kMaxDepth = 200;

    explicit PlistXmlReader(PlistLineReader& lines);

    // Reads the entries of `node`, which stands at nesting level `depth`, up
    // to its closing tag or the end of the text. False when the nesting goes
    // deeper than kMaxDepth or the tree would take more memory than the text
    // may spell out; what was read before stays in the tree, and Failure()
    // says which limit was reached.
    bool ReadNode(plistDict& node, int depth);

    const std::string& Failure() const { return failure_; }
    // Whether the last ReadNode ended at the node's closing tag, rather than
    // at the end of the text. Nothing after that tag is read.
    bool Closed() const { return closed_; }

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
    // The next tag, skipping text, comments, declarations and the <plist>
    // element; false at the end of the text. Attributes are dropped, each
    // quoted value whole, whatever markup it holds.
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
    // stands. When the line of the
    // opening tag holds the element's own closing tag, every "<" before it is
    // text, whatever tag it starts ("Acme <Key Account> lease", "a <dict/>
    // b", "see </dict> here"). When it holds none, the text runs over the
    // lines to its closing tag, but a tag of the list's structure
    // (AtStructureTag) before it ends the text, which was never closed, and
    // it is answered as far as it goes; so does the end of the text. Any
    // other "<" is text.
    std::string ReadText(std::string_view name, bool isData);
    // Where the "<" at `lt` starts the element's closing tag "</name>",
    // blanks allowed before the '>': the index past it; npos when it does not.
    std::size_t CloserEnd(std::size_t lt, std::string_view name) const;
    // Where the first closing tag "</name>" at or after pos_ on the line
    // being read starts; npos when the line holds none.
    std::size_t CloserOnLine(std::string_view name);
    // The name of the closing tag whose "</" stands at `lt`.
    std::string_view CloserName(std::size_t lt) const;
    // Whether the "<" at pos_ starts a tag that only the structure of the
    // list holds: a key, a dictionary, an array or the plist element, opened
    // or closed. pos_ stays.
    bool AtStructureTag() const;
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
    // The closing tags of line_ (the places of their "</"), ordered by name,
    // letter case aside, and place; made when a value first asks for them.
    std::vector<std::size_t> closers_;
    bool closersIndexed_ = false;
    // How many lines have been read, so that a section that spans lines is
    // told from one that ends on the line it starts on.
    std::size_t linesRead_ = 0;
    std::uint64_t budget_;
    std::string failure_;
    bool closed_ = false;
};
