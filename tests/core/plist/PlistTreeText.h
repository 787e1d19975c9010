#pragma once
// Builds the tree of a property-list file from the body of an XML text, as
// the file's reader would, so that a test states its tree as it is written.
#include "core/plist/PlistLineReader.h"
#include "core/plist/plist.h"

#include <string>

namespace PlistTest {

// `body` is the root's entries followed by "</dict>", one element per line.
inline void ReadTree(plist& file, const std::string& body)
{
    PlistLineReader lines(body);
    file.root().Load(lines, "root", false, nullptr, &file, true);
}

} // namespace PlistTest
