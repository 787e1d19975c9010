#pragma once
// The few tree operations the lease document is built on, over the
// property-list node. A lease document may have been made or edited by other
// means, so a key may hold another kind of element than the lease document
// puts there: a plain value or an array where a dictionary belongs counts as
// missing, and a nested node where a value belongs is replaced when a value
// is written.
#include "core/plist/PlistNodes.h"
#include "core/plist/plistDict.h"

#include <cstdint>
#include <string_view>

namespace LeaseDocumentTree {

// Dict, Array and ForValue: a wrong kind of element gives way (PlistNodes).
using PlistNodes::Array;
using PlistNodes::Dict;
using PlistNodes::ForValue;

// Element `i` of an array when it is a dictionary, else nothing.
plistDict* Row(plistDict& rows, std::int32_t i);

// Read-only look-ups for checking a document before anything is read: the
// dictionary or array under `key`, or nothing when the key holds none.
const plistDict* FindDict(const plistDict& parent, std::string_view key);
const plistDict* FindArray(const plistDict& parent, std::string_view key);
// The whole number a getter would read for `key`, without storing the
// default of an absent key: the default when absent, 0 for a nested node,
// -1 for a date, else the leading number of the text.
std::int32_t PeekInteger(const plistDict& node, std::string_view key, std::int32_t defaultValue);
// The number the getter reads for `key` (GetDouble), except where the value
// spells a number that is not finite ("nan", "inf", "-inf", "1e400"), which
// the getter reads as 0: then that number, for LeaseReadBounds to make 0 and
// not valid, as it does with the same number in a binary document.
double Number(plistDict& node, std::string_view key);

} // namespace LeaseDocumentTree
