#pragma once
// Tree operations for documents that may have been made or edited by other
// means, where a key may hold another kind of element than the document's own
// writer puts there: the node the writer expects is made to be there, so that
// reading takes the key's default and the next save writes what was read.
#include "core/plist/plistDict.h"

#include <string_view>

namespace PlistNodes {

// The dictionary under `key`; anything else under the key is removed first
// and an empty dictionary takes its place.
plistDict& Dict(plistDict& parent, std::string_view key);
// The same for an array.
plistDict& Array(plistDict& parent, std::string_view key);
// Makes `key` free for a value: removes a nested node held there, so that a
// getter stores its default and a setter its value in its own type.
plistDict& ForValue(plistDict& node, std::string_view key);

} // namespace PlistNodes
