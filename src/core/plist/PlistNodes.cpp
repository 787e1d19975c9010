#include "core/plist/PlistNodes.h"

#include "core/plist/PlistText.h"

namespace PlistNodes {
namespace {

// The position of the entry that answers `key` when it is a node of the
// kind, or -1: the later of a key held twice answers, sections included.
std::int32_t Position(const plistDict& parent, std::string_view key, bool array)
{
    const std::string_view type = array ? plistDict::kArray : plistDict::kDict;
    const std::int32_t at = parent.PositionOf(key);
    if (at < 0)
        return -1;
    const plistDict::EntryView entry = parent.EntryAt(at);
    return entry.node && PlistText::SameText(entry.type, type) ? at : -1;
}

plistDict& Node(plistDict& parent, std::string_view key, bool array)
{
    if (plistDict* node = Find(parent, key, array))
        return *node;
    parent.Remove(key);
    if (array)
        parent.AddArray(key);
    else
        parent.AddChild(key);
    return parent.child(key);
}

// Emptied at once: removing the elements one by one renumbers an array's
// later elements at each step, which grows with the square of its size.
plistDict& Emptied(plistDict& node)
{
    node.CopyFrom(plistDict());
    return node;
}

} // namespace

plistDict* Find(plistDict& parent, std::string_view key, bool array)
{
    const std::int32_t at = Position(parent, key, array);
    return at < 0 ? nullptr : &parent.ChildAt(at);
}

const plistDict* Find(const plistDict& parent, std::string_view key, bool array)
{
    const std::int32_t at = Position(parent, key, array);
    return at < 0 ? nullptr : parent.EntryAt(at).node;
}

plistDict& Dict(plistDict& parent, std::string_view key)
{
    return Node(parent, key, false);
}

plistDict& Array(plistDict& parent, std::string_view key)
{
    return Node(parent, key, true);
}

plistDict& FreshDict(plistDict& parent, std::string_view key)
{
    return Emptied(Dict(parent, key));
}

plistDict& FreshArray(plistDict& parent, std::string_view key)
{
    return Emptied(Array(parent, key));
}

plistDict& ForValue(plistDict& node, std::string_view key)
{
    if (plistDict::IsNodeType(node.GetType(key)))
        node.Remove(key);
    return node;
}

} // namespace PlistNodes
