#pragma once
// How much memory the tree of a property list may take, measured against the
// size of the file it is read from: no accepted file costs more than a small
// multiple of its size. Both readers count what they store against it and
// refuse a file that spells out more; the costs are what the node and entry
// records were measured to take in memory (with the spare room of the lists
// that hold them), rounded up.
#include <cstdint>

namespace PlistReadBudget {

// An entry with its key and value texts: the entry record, its place in the
// node's list and in its key index.
inline constexpr std::uint64_t kEntryCost = 256;
// A nested dictionary or array, besides its entry.
inline constexpr std::uint64_t kNodeCost = 256;

// The bytes of tree a file of `size` bytes may spell out: a floor that every
// document stays far below, and sixteen times the file, which a file of one
// short entry per line (some twelve times its size) stays below at any size.
inline constexpr std::uint64_t For(std::uint64_t size)
{
    return (8u << 20) + 16 * size;
}

// The largest file read: many times any document, while the tree of a file
// this size still fits in memory several times over.
inline constexpr std::uint64_t kLargestFile = 64u << 20;

// A binary list is measured by its XML form, so that it reads within the
// same allowance as the text it stands for. That form takes at least these
// bytes for an element and for a key besides their text ("<true/>" and a
// line end; "<key></key>" and a line end).
inline constexpr std::uint64_t kLeastElementText = 8;
inline constexpr std::uint64_t kLeastKeyText = 12;
// How many times its own size a binary list may spell out in XML before it
// counts only that much: a list its writer made is a few times denser than
// its XML form, while one that expands by sharing objects over and over
// gains no more than this.
inline constexpr std::uint64_t kMostXmlPerBinaryByte = 16;

// The bytes of tree a binary list of `size` bytes may spell out, given the
// size of its XML form (PlistBinaryShape counts it): the allowance of that
// form, as For gives it.
inline constexpr std::uint64_t ForBinary(std::uint64_t size, std::uint64_t xmlForm)
{
    const std::uint64_t most = kMostXmlPerBinaryByte * size;
    return For(xmlForm < most ? xmlForm : most);
}

} // namespace PlistReadBudget
