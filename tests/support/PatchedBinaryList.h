#pragma once
// Binary property lists holding a string that no writer of the program
// writes ("Rat\x01e"), for the tests of what the readers refuse: a tree
// holding a string of the same length in its place ("RatXe") is written in
// the binary form, and that string's bytes are replaced, every offset kept.
#include "core/plist/PlistBinary.h"
#include "core/plist/plistDict.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace PatchedBinaryList {

struct List
{
    std::string bytes;
    std::size_t at = 0; // the offset of the string object replaced
};

// The ASCII string object of `text`, shorter than 15 characters: its marker
// and its bytes.
inline std::string Ascii(const std::string& text)
{
    return static_cast<char>(0x50 | text.size()) + text;
}

// The binary form of `root` with the string object `written` (its marker
// first) replaced by `damaged`, of the same length.
inline List Patched(const plistDict& root, const std::string& written, const std::string& damaged)
{
    List list;
    std::string problem;
    EXPECT_TRUE(PlistBinary::Write(root, list.bytes, problem)) << problem;
    list.at = list.bytes.find(written);
    EXPECT_NE(list.at, std::string::npos);
    EXPECT_EQ(damaged.size(), written.size());
    if (list.at != std::string::npos && damaged.size() == written.size())
        list.bytes.replace(list.at, written.size(), damaged);
    return list;
}

} // namespace PatchedBinaryList
