#pragma once
// Checks the object graph of a binary property list before libplist parses
// it. libplist follows references recursively and expands every shared object
// once per reference, so a small hostile file can nest deep enough to
// exhaust the stack, or share objects so that a few hundred bytes expand into
// billions of nodes or a long text into terabytes; a dictionary key holding
// the character U+0000 makes it abort; it reads a string that breaks its
// encoding as another text (PlistBinaryText), a set as an array, a UID as
// an integer, an integer of 128 bits as its low 64 bits, and hands a date
// over as whole seconds of 32 bits. This walk reads the offsets, markers and
// references and the bytes of the strings, the integers and the dates,
// visits every object once, refuses such a file before libplist sees it, and
// gives the dates' own values, which the reader carries past libplist in
// each date's own eight bytes (PlistBinaryDates): a date whose bytes another
// object reads is refused too, as that object would change.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace PlistBinaryShape {

struct Limits
{
    int maxDepth;             // container levels, the top object at level 1
    std::uint64_t maxObjects; // objects, shared ones once per reference
    std::uint64_t maxBytes;   // bytes of text and data, counted the same way
};

// What the references of a binary list spell out, shared objects once per
// reference.
struct Tree
{
    std::uint64_t objects = 0;    // every object, dictionary keys included
    std::uint64_t bytes = 0;      // of text and data
    std::uint64_t keys = 0;       // dictionary keys
    std::uint64_t containers = 0; // dictionaries and arrays, the top one included
    // Every date object reached, once each, in the order first reached.
    struct Date
    {
        std::size_t offset; // of its marker
        double seconds;     // from 1 January 2001, as its eight bytes spell
    };
    std::vector<Date> dates;
};

// An unsigned big-endian number of `size` bytes (1 to 8) at `at`, as the
// format spells its counts, offsets and references.
std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size);

// Whether `bytes` hold a binary property list that libplist may parse: its
// trailer and offsets lie inside the bytes, no reference runs into a cycle,
// every string it reaches is a text of its encoding and holds no character
// that no text may hold (PlistBinaryText), every date it reaches is held in
// eight bytes and spells a date the tree holds as its text
// (PlistDateText::FormatSecondsFrom2001), no other object it reaches reads
// any of a date's eight bytes, it reaches no set, no UID and no integer
// beyond 64 bits, and the tree that the references spell out stays within
// `limits`. `tree` gets what it spells out when it does. `damage`, when
// given, gets the reason when the walk stopped at damage (a trailer, an
// offset, a length or a reference that leads outside the objects, an object
// that holds itself, a date that shares its bytes with another object, or
// such a string, date, set, UID or integer), naming its place, and is
// emptied otherwise: a list refused only for the limits or its depth is no
// damaged one. `tooDeep`, when given, says whether the walk stopped at a
// container nested deeper than the limits' depth.
bool Acceptable(std::string_view bytes, const Limits& limits, Tree* tree = nullptr,
                std::string* damage = nullptr, bool* tooDeep = nullptr);

} // namespace PlistBinaryShape
