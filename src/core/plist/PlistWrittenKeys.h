#pragma once
// Keys as the writers write them. Both writers, XML and binary, leave out of
// a key the characters that a property list cannot hold (PlistText::
// CleanText), so two keys of one dictionary that differ only in such
// characters ("a\x01" and "a") would be written as one key held twice, and
// read back, one of them would answer for both: a value lost without a word.
// Keys that differ only in ASCII letter case count as one, as the tree
// compares them. A key that a file held twice is no such pair: it is one key
// of the tree, written back as it was read.
#include <string>

class plistDict;

namespace PlistWrittenKeys {

// Why the tree below `root` cannot be written: the first dictionary that
// holds two keys written alike, named by the written key. Empty when none
// does.
std::string Clash(const plistDict& root);

} // namespace PlistWrittenKeys
