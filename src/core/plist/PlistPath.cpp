#include "core/plist/PlistPath.h"

#include "core/plist/PlistText.h"

namespace PlistPath {

namespace {

// One step of the walk: puts the ancestor in front of the path; false once
// the path has reached the root.
bool BuildPath(const plistDict& ancestor, std::string& path)
{
    if (PlistText::SameText(ancestor.name(), "root")) {
        path.insert(0, ":root");
        return false;
    }
    path.insert(0, ":" + ancestor.name());
    return true;
}

} // namespace

std::string AbsolutePath(const plistDict& node)
{
    std::string path = ":" + node.name();
    for (const plistDict* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (!BuildPath(*ancestor, path))
            break;
    }
    return path;
}

} // namespace PlistPath
