#pragma once
// Builds the tree of a property-list file from the body of an XML text, as
// the file's reader would, so that a test states its tree as it is written.
#include "core/plist/PlistLineReader.h"
#include "core/plist/plist.h"

#include <sstream>
#include <string>
#include <string_view>

namespace PlistTest {

// `body` is the root's entries followed by "</dict>", one element per line.
// False when the reader refused it (see plistDict::Load).
inline bool ReadTree(plist& file, std::string_view body)
{
    PlistLineReader lines(body);
    return file.root().Load(lines, "root", false, nullptr, &file, true);
}

// What the writer makes of a node's entries, `level` tabs before each line.
inline std::string Written(const plistDict& node, int level = 1)
{
    std::ostringstream out;
    node.Write(out, level);
    return out.str();
}

} // namespace PlistTest
