#pragma once
// Tree operations for documents that may have been made or edited by other
// means, where a key may hold another kind of element than the document's own
// writer puts there: the node the writer expects is made to be there, so that
// reading takes the key's default and the next save writes what was read.
//
// A dictionary read with one key twice answers with the later entry, as
// other readers of the format take it, sections included: a section read
// twice is its later node, and a key whose later entry is another kind of
// element holds no section.
#include "core/plist/plistDict.h"

#include <string_view>

namespace PlistNodes {

// The dictionary that answers `key`. When the key answers none, anything
// under it is removed first and an empty dictionary takes its place.
plistDict& Dict(plistDict& parent, std::string_view key);
// The same for an array.
plistDict& Array(plistDict& parent, std::string_view key);
// The dictionary that answers `key`, emptied, or a new one as Dict makes it:
// a section that is written anew, in its place.
plistDict& FreshDict(plistDict& parent, std::string_view key);
// The same for an array.
plistDict& FreshArray(plistDict& parent, std::string_view key);
// The dictionary (or array) that answers `key`; nothing when the key's
// answer is none.
plistDict* Find(plistDict& parent, std::string_view key, bool array);
const plistDict* Find(const plistDict& parent, std::string_view key, bool array);
// Makes `key` free for a value: removes a nested node held there, so that a
// getter stores its default and a setter its value in its own type.
plistDict& ForValue(plistDict& node, std::string_view key);

} // namespace PlistNodes
