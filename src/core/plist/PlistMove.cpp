#include "core/plist/PlistMove.h"

#include "core/plist/PlistText.h"
#include "core/plist/plist.h"

namespace PlistMove {

namespace {

// One entry of a node, held apart from the node so that it stays valid while
// the node changes.
struct Source
{
    std::string key;
    std::string type;
    std::string value;
    plistDict* node = nullptr; // the nested node; null for a value
    std::int32_t position = 0; // in its node's entry order
};

// By position, not by key: a node read from a file that holds a key twice
// has two entries under it.
Source SourceAt(plistDict& owner, std::int32_t position)
{
    const plistDict::EntryView entry = owner.EntryAt(position);
    Source source {std::string(entry.key), std::string(entry.type), std::string(entry.value),
                   nullptr, position};
    if (entry.node)
        source.node = &owner.ChildAt(position);
    return source;
}

bool Inside(const plistDict* node, const plistDict* subtree)
{
    for (const plistDict* p = node; p; p = p->parent()) {
        if (p == subtree)
            return true;
    }
    return false;
}

// The node that `destination` already holds under `target`, into which a
// copy would be merged; null when there is none.
const plistDict* ExistingNode(plistDict& destination, std::string_view target)
{
    if (destination.isArray() || !destination.Exists(target) ||
        !plistDict::IsNodeType(destination.GetType(target)))
        return nullptr;
    return &destination.child(target);
}

// Why `source` cannot be copied into `destination` under `target`; empty when
// it can. A nested node meeting a node of its kind is checked entry by entry,
// since its entries are merged.
std::string Conflict(const Source& source, plistDict& destination, std::string_view target)
{
    if (destination.isArray() || !destination.Exists(target))
        return {};
    const std::string held = destination.GetType(target);
    const bool holdsNode = plistDict::IsNodeType(held);
    if (!source.node)
        return holdsNode ? "Type Mismatch: " + std::string(target) + " is a " + held
                         : std::string();
    if (!holdsNode || !PlistText::SameText(held, source.type))
        return (source.node->isArray() ? "Array exists: " : "Child exists: ") +
            std::string(target) + " already exists";
    plistDict& existing = destination.child(target);
    for (std::int32_t i = 0; i < source.node->count(); ++i) {
        const Source inner = SourceAt(*source.node, i);
        std::string reason = Conflict(inner, existing, inner.key);
        if (!reason.empty())
            return reason;
    }
    return {};
}

// Stores a value with its type name and text exactly as they are: under a
// key as a setter stores it, replacing the value the key holds; in an array
// as a new last element.
void StoreExactly(plistDict& destination, std::string_view key, std::string_view type,
                  std::string_view text)
{
    if (destination.isArray()) {
        destination.AppendTyped(type, text);
        return;
    }
    // Conflict has refused this case; a node is never replaced by a value.
    if (plistDict::IsNodeType(destination.GetType(key)))
        return;
    destination.SetTyped(key, type, text);
}

// The copy itself, once Conflict found nothing in the way.
void CopyEntry(const Source& source, plistDict& destination, std::string_view target)
{
    if (!source.node) {
        StoreExactly(destination, target, source.type, source.value);
        return;
    }
    const bool isArray = source.node->isArray();
    plistDict* made = nullptr;
    if (destination.isArray()) {
        if (isArray)
            destination.AppendArray();
        else
            destination.AppendDict();
        made = &destination.index(destination.count() - 1);
    } else {
        if (!destination.Exists(target)) {
            if (isArray)
                destination.AddArray(target);
            else
                destination.AddChild(target);
        }
        made = &destination.child(target);
    }
    // The entries the node had when the copy began: a merge into an ancestor
    // may add entries to it on the way.
    const std::int32_t count = source.node->count();
    for (std::int32_t i = 0; i < count; ++i) {
        const Source inner = SourceAt(*source.node, i);
        CopyEntry(inner, *made, inner.key);
    }
}

// A search hit inside a node that is about to go would point nowhere.
void ForgetFoundInside(const plistDict& node, const plistDict* removed)
{
    plist* file = node.rootClass();
    if (!file || !removed || !Inside(file->foundDict, removed))
        return;
    file->foundDict = nullptr;
    file->foundKey.clear();
    file->foundValue.clear();
    file->foundType.clear();
}

// The entry itself, and no other under its key; later elements of an array
// move down so that the keys stay 0, 1, 2, ...
void RemoveSource(plistDict& node, const Source& source)
{
    ForgetFoundInside(node, source.node);
    node.RemoveAt(source.position);
}

} // namespace

void Move(plistDict& node, std::string_view key, plistDict* destination, bool remove,
          std::string_view newName)
{
    node.SetError(false, "");
    if (!destination) {
        node.SetError(true, "Destination is nil");
        return;
    }
    // The stand-in that child() and index() answer for a node that is not
    // there (a key that holds a value) takes nothing: a move into it would
    // only remove the entry.
    if (destination->readOnly()) {
        node.SetError(true, "Destination is no node of the tree");
        return;
    }
    // The entry the lookups find, when a file held the key twice.
    const std::int32_t position = node.PositionOf(key);
    if (position < 0) {
        node.SetError(true, "Source does not exist.");
        return;
    }
    const Source source = SourceAt(node, position);
    const std::string target = newName.empty() ? source.key : std::string(newName);
    const char* verb = remove ? "Cannot move " : "Cannot copy ";
    if (source.node && Inside(destination, source.node)) {
        node.SetError(true, verb + source.key + " into itself.");
        return;
    }
    if (destination == &node && !node.isArray() && PlistText::SameText(target, source.key)) {
        node.SetError(true, verb + source.key + " onto itself.");
        return;
    }
    // A node that holds the entry is no place to merge it into: the merge may
    // reach the entry itself and rewrite it while copying from it, and a move
    // would then remove the entry with what was copied into it.
    if (const plistDict* existing = ExistingNode(*destination, target);
        existing && Inside(&node, existing)) {
        node.SetError(true, verb + source.key + " into " + target + ", which holds it.");
        return;
    }
    const std::string conflict = Conflict(source, *destination, target);
    if (!conflict.empty()) {
        node.SetError(true, conflict);
        return;
    }
    CopyEntry(source, *destination, target);
    node.SetError(false, "");
    if (remove)
        RemoveSource(node, source);
}

void Move(plistDict& node, std::string_view key, plistDict* destination)
{
    Move(node, key, destination, true, "");
}

void Copy(plistDict& node, std::string_view key, plistDict* destination)
{
    Move(node, key, destination, false, "");
}

void Rename(plistDict& node, std::string_view oldKey, std::string_view newKey)
{
    node.SetError(false, "");
    if (node.Exists(newKey)) {
        node.SetError(true, "Key " + std::string(newKey) + " already exists.");
        return;
    }
    Move(node, oldKey, &node, true, newKey);
}

} // namespace PlistMove
