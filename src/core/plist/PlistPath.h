#pragma once
// The colon-separated path of a node from the root of its tree: ":root:A:B"
// for a node B whose parent A is a child of the root.
#include "core/plist/plistDict.h"

#include <string>

namespace PlistPath {

// The node's own name, preceded by the names of its ancestors up to the
// first one named "root" (ASCII letter case ignored), which stands as
// ":root". The root itself, and any node without a parent, ends the walk:
// the root's path is ":root".
std::string AbsolutePath(const plistDict& node);

} // namespace PlistPath
