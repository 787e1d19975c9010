#include "core/plist/PlistNodes.h"

#include "core/plist/PlistText.h"

namespace PlistNodes {
namespace {

plistDict& Node(plistDict& parent, std::string_view key, bool array)
{
    const std::string_view type = array ? plistDict::kArray : plistDict::kDict;
    if (!PlistText::SameText(parent.GetType(key), type)) {
        parent.Remove(key);
        if (array)
            parent.AddArray(key);
        else
            parent.AddChild(key);
    }
    return parent.child(key);
}

} // namespace

plistDict& Dict(plistDict& parent, std::string_view key)
{
    return Node(parent, key, false);
}

plistDict& Array(plistDict& parent, std::string_view key)
{
    return Node(parent, key, true);
}

plistDict& ForValue(plistDict& node, std::string_view key)
{
    if (plistDict::IsNodeType(node.GetType(key)))
        node.Remove(key);
    return node;
}

} // namespace PlistNodes
