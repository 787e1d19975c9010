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
#include <optional>
#include <string_view>

namespace LeaseDocumentTree {

// Dict, Array and ForValue: a wrong kind of element gives way (PlistNodes).
using PlistNodes::Array;
using PlistNodes::Dict;
using PlistNodes::ForValue;
using PlistNodes::FreshDict;

// Element `i` of an array when it is a dictionary, else nothing.
plistDict* Row(plistDict& rows, std::int32_t i);

// Read-only look-ups for checking a document before anything is read: the
// first dictionary or array under `key` (the one Dict and Array answer), or
// nothing when the key holds none.
const plistDict* FindDict(const plistDict& parent, std::string_view key);
const plistDict* FindArray(const plistDict& parent, std::string_view key);
// The code a reader takes for `key` (Code), without storing the default of
// an absent key.
std::int32_t PeekInteger(const plistDict& node, std::string_view key, std::int32_t defaultValue);

// The number the entry under `key` spells, or nothing when the node does
// not hold the key: the number PlistNumbers::NumberElement reads, the one
// reading of a number every file's reader takes. Anything else (a text that
// is no number, "nan", "inf", a magnitude beyond a double's range either
// way, an empty value, a container, a boolean, a date, data) is NaN:
// something that is not a number.
std::optional<double> Spelled(const plistDict& node, std::string_view key);

// A number slot's value: what Spelled reads, for LeaseReadBounds to make 0
// and not valid where that is no finite number. An absent key reads as 0
// and is stored so, as the node's getter does.
double Number(plistDict& node, std::string_view key);

// The day number of the document date the entry under `key` holds: a text
// of three numbers, each starting with a digit, joined by "/" (a day or
// month outside its range carries over, as the dates' reader takes it).
// Nothing for an absent key or any other element (a text that is no such
// date, a <date> element, a container).
std::optional<std::int32_t> DocumentDate(const plistDict& node, std::string_view key);

// Whether the entry under `key` is a boolean element written <true/> or
// <false/> (PlistBooleans): one written otherwise holds no boolean.
bool HoldsBoolean(const plistDict& node, std::string_view key);

// A code: the whole number the entry spells, held within the 32-bit range,
// or kNotACode for anything else. An absent key takes the default, which is
// stored in the node as the node's getter does.
std::int32_t Code(plistDict& node, std::string_view key, std::int32_t defaultValue);

} // namespace LeaseDocumentTree
