#pragma once
// Tree operations for documents that may have been made or edited by other
// means, where a key may hold another kind of element than the document's own
// writer puts there: the node the writer expects is made to be there, so that
// reading takes the key's default and the next save writes what was read.
//
// A dictionary read with one key twice may hold a plain value under the key
// before the section's node: the first node of the kind asked for answers,
// and whatever else the key holds stays and is written back, so that no
// section is lost because another element shares its key.
#include "core/plist/plistDict.h"

#include <string_view>

namespace PlistNodes {

// The first dictionary under `key`. When the key holds none, anything else
// under it is removed first and an empty dictionary takes its place.
plistDict& Dict(plistDict& parent, std::string_view key);
// The same for an array.
plistDict& Array(plistDict& parent, std::string_view key);
// The first dictionary under `key`, emptied, or a new one as Dict makes it:
// a section that is written anew, in its place.
plistDict& FreshDict(plistDict& parent, std::string_view key);
// The same for an array.
plistDict& FreshArray(plistDict& parent, std::string_view key);
// The first dictionary (or array) under `key`; nothing when the key holds none.
plistDict* Find(plistDict& parent, std::string_view key, bool array);
const plistDict* Find(const plistDict& parent, std::string_view key, bool array);
// Makes `key` free for a value: removes a nested node held there, so that a
// getter stores its default and a setter its value in its own type.
plistDict& ForValue(plistDict& node, std::string_view key);

} // namespace PlistNodes
