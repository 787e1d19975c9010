#pragma once
// The reader of the XML property-list body: builds a node from the lines of a
// text, element by element. It is lenient, as files from other writers need:
// any line end, indentation by any blanks, several elements on one line,
// empty elements such as <string/>, entities and character references,
// comments. What it reads it makes what the writer writes back: keys and
// texts pass PlistText::CleanText, a boolean is "true" or "false", and an
// element of a name the writer does not know keeps that name as its type, so
// that a save writes it back as it was read. A key or value runs to its own
// closing tag, whatever other "<" it holds before it ("Smith <Co>"); only a
// tag of the list's structure (a key, a dictionary, an array) ends one that
// was never closed. A key held twice keeps every nested node read under it,
// in file order; a plain value under a key replaces what the key held before
// (plistDict::StoreNode, StoreValue). It never
// fails on what it reads but for two limits that keep a hostile file from
// exhausting the stack or the memory: the nesting depth, and the memory the
// tree may take for the size of the text (PlistReadBudget).
#include "core/plist/PlistLineReader.h"

#include <cstdint>
#include <string>
#include <string_view>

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

private:
    struct Tag
    {
        std::string name;
        bool closing = false; // </name>
        bool empty = false;   // <name/>
    };

    bool NextLine();
    // The next tag, skipping text, comments, declarations and the <plist>
    // element; false at the end of the text. Attributes are dropped, each
    // quoted value whole, whatever markup it holds.
    bool NextTag(Tag& tag);
    void SkipComment();
    // The text of an element up to its closing tag, decoded. Lines are joined
    // by a carriage return, or by nothing for data. Every other "<" before
    // the closing tag is part of the text, but for a tag of the list's
    // structure (AtStructureTag): a text that was never closed ends there,
    // or at the end of the text, and is answered as far as it goes.
    std::string ReadText(std::string_view name, bool isData);
    // Whether the "<" at pos_ starts the element's closing tag "</name>";
    // when it does, pos_ moves past it.
    bool AtCloser(std::string_view name);
    // Whether the "<" at pos_ starts a tag that only the structure of the
    // list holds: a key, a dictionary, an array or the plist element, opened
    // or closed. pos_ stays.
    bool AtStructureTag() const;
    // Counts `cost` bytes against the budget; false, with the failure set,
    // when it is spent.
    bool Spend(std::uint64_t cost);

    PlistLineReader& lines_;
    std::string line_;
    std::size_t pos_ = 0;
    std::uint64_t budget_;
    std::string failure_;
};
