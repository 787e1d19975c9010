#pragma once
// Moving, copying and renaming one entry of a property-list node, deep and
// with every value copied exactly as it is stored (text and type name).
//
// A move is all or nothing: it is refused, with a message on the source
// node's file and nothing changed, when the destination is missing or is
// the read-only stand-in for a node that is not there, the key
// is not in the node, the destination lies inside the entry that is moved,
// the entry would land on itself, or the destination cannot take it (a value
// onto a nested node, a nested node onto a value or onto a node of the other
// kind). A nested node that lands on a node of its kind under the same name
// is merged into it. The source is removed only after the copy is complete.
// Into an array the entry is appended as the last element, whatever the name.
#include "core/plist/plistDict.h"

#include <string_view>

namespace PlistMove {

// Copies the entry `key` of `node` into `destination` under `newName` (the
// key when empty), then removes it from `node` when `remove` is set.
void Move(plistDict& node, std::string_view key, plistDict* destination, bool remove,
          std::string_view newName);
// Move with removal, under the same key.
void Move(plistDict& node, std::string_view key, plistDict* destination);
// Move without removal, under the same key.
void Copy(plistDict& node, std::string_view key, plistDict* destination);
// Moves the entry to `newKey` in the same node; refused when the node holds
// `newKey` already. A nested entry is re-created under the new key, so a
// reference to the old node no longer leads into the tree.
void Rename(plistDict& node, std::string_view oldKey, std::string_view newKey);

} // namespace PlistMove
