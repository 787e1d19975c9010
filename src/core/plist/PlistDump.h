#pragma once
// A property-list file or node as text, for looking at a tree while
// debugging: the lines that the XML writer writes, each ended by a carriage
// return, with a marker line after every key that tells whether the search
// has a mark for it ("<search/>") or not ("<nosearch/>"). The text is for
// the clipboard; the widget layer puts it there.
#include "core/plist/plist.h"

#include <cstdint>
#include <string>

namespace PlistDump {

// The header lines, the root's entries at level 1, "</dict>" and "</plist>".
std::string Dump(const plist& file);
// The node's entries, `level` tabs before each of its lines (none below 1).
std::string Dump(const plistDict& node, std::int32_t level);

} // namespace PlistDump
