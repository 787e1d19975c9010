#pragma once
// The reader of the XML property-list body: builds a node from the lines of a
// text, element by element. It is lenient, as files from other writers need:
// any line end, indentation by any blanks, several elements on one line,
// empty elements such as <string/>, entities and character references,
// comments. It never fails on what it reads; the one limit is the nesting
// depth, which keeps a hostile file from exhausting the stack.
#include "core/plist/PlistLineReader.h"

#include <string>
#include <string_view>

class plistDict;

class PlistXmlReader
{
public:
    // The deepest nesting read, the root counting as level 1.
    static constexpr int kMaxDepth = 200;

    explicit PlistXmlReader(PlistLineReader& lines) : lines_(lines) {}

    // Reads the entries of `node`, which stands at nesting level `depth`, up
    // to its closing tag or the end of the text. False when the nesting goes
    // deeper than kMaxDepth; what was read before stays in the tree.
    bool ReadNode(plistDict& node, int depth);

private:
    struct Tag
    {
        std::string name;
        bool closing = false; // </name>
        bool empty = false;   // <name/>
    };

    bool NextLine();
    // The next tag, skipping text, comments, declarations and the <plist>
    // element; false at the end of the text.
    bool NextTag(Tag& tag);
    void SkipComment();
    // The text of an element up to its closing tag, decoded. Lines are joined
    // by a carriage return, or by nothing for data. Text cut short by another
    // tag or by the end of the text is answered as far as it goes.
    std::string ReadText(std::string_view name, bool isData);
    bool AtCloser(std::string_view name);

    PlistLineReader& lines_;
    std::string line_;
    std::size_t pos_ = 0;
};
