#pragma once
// Binary property lists ("bplist00"), converted in memory with libplist: a
// binary file is read straight into a node tree, and a tree is turned back
// into the binary form. Values keep the texts the XML form gives them: dates
// as "yyyy-mm-ddThh:mm:ssZ" in universal time (with the fraction of a second
// a date holds: PlistDateText::FormatSecondsFrom2001), data as Base64, reals
// in their round-trip text.
#include "core/plist/PlistBinaryShape.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class plistDict;

class PlistBinary
{
public:
    // The most objects, and bytes of text and data, that a binary file may
    // spell out, shared objects counted once per reference: far beyond any
    // document, far below what would exhaust the memory.
    static constexpr std::uint64_t kMaxObjects = 1000000;
    static constexpr std::uint64_t kMaxBytes = 256u << 20;

    // Whether the bytes start as a binary property list does.
    static bool IsBinary(std::string_view bytes);

    // Fills `root`, an empty dictionary node, from a binary property list
    // whose top object is a dictionary. False when the bytes are no such
    // list, nest deeper than the XML reader allows or spell out more than
    // kMaxObjects objects or kMaxBytes bytes, or more than their XML form
    // may: a form larger than the largest file read, or a tree costing more
    // than that form's allowance (PlistReadBudget::ForBinary), when a
    // string breaks its encoding or holds a character no text may hold
    // (PlistBinaryText), or when it holds an object no tree holds (a set, a
    // UID, an integer beyond 64 bits, a date that no date text spells;
    // PlistBinaryShape). Keys and strings are read as their bytes spell,
    // dates as their eight bytes spell.
    // `tooLarge`, when given, says whether a refused list was refused for its
    // size alone: it is well formed but spells out more than those limits.
    // `damage`, when given, gets the reason a list was refused as damaged
    // (PlistBinaryShape: its trailer, offsets, lengths or references, such
    // a string or such an object), naming its place, and is emptied
    // otherwise. `tooDeep`, when given, says whether a refused list nests
    // deeper than the XML reader allows.
    static bool Read(std::string_view bytes, plistDict& root, bool* tooLarge = nullptr,
                     std::string* damage = nullptr, bool* tooDeep = nullptr);

    // The binary form of the tree below `root`, keys and strings written as
    // the XML writer writes them (PlistText::CleanText), so that Read takes
    // the file, and dates to the fraction of a second their text holds. A
    // key a dictionary holds twice in one spelling is written once, with
    // the entry that answers it, the later one: the binary form holds a key
    // once, and the earlier entry was never the key's value. False, with
    // `problem` naming the entry, when a value cannot be held in the binary
    // form (a date or data text that does not read, a date Read would
    // refuse, a type name the format does not know, two keys of a
    // dictionary that are one once cleaned).
    static bool Write(const plistDict& root, std::string& bytes, std::string& problem);

private:
    // The libplist objects are passed as the untyped pointers they are.
    // `dates` are those of the list, which libplist hands over as their
    // places among them (PlistBinaryDates).
    using Dates = std::vector<PlistBinaryShape::Tree::Date>;
    static bool FillNode(void* container, plistDict& node, int depth, const Dates& dates);
    static bool StoreItem(plistDict& node, const std::string& key, void* item, int depth,
                          const Dates& dates);
};
