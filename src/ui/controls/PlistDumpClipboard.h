#pragma once
// Puts the text dump of a property-list file or node on the clipboard, for
// looking at a document's tree while debugging.
#include "core/plist/plist.h"

#include <cstdint>

namespace PlistDumpClipboard {

// Replaces the clipboard's text by the dump of the whole file.
void Dump(const plist& file);
// Appends the dump of the node, indented by `level` tabs, to the clipboard's
// text.
void Dump(const plistDict& node, std::int32_t level);

} // namespace PlistDumpClipboard
