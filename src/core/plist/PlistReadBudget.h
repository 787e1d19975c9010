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

} // namespace PlistReadBudget
