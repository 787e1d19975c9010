#include "prefs/PreferenceMerge.h"

#include <string>

namespace PreferenceMerge {
namespace {

bool SameNode(const plistDict& a, const plistDict& b);

// Whether two entries (a missing one's view has no type) are alike: the
// same type and text, or nodes of the same kind holding alike entries.
bool SameEntry(const plistDict::EntryView& a, const plistDict::EntryView& b)
{
    if (a.type != b.type || (a.node == nullptr) != (b.node == nullptr))
        return false;
    return a.node ? SameNode(*a.node, *b.node) : a.value == b.value;
}

bool SameNode(const plistDict& a, const plistDict& b)
{
    if (a.isArray() != b.isArray() || a.count() != b.count())
        return false;
    for (std::int32_t i = 0; i < a.count(); ++i) {
        const plistDict::EntryView x = a.EntryAt(i);
        const plistDict::EntryView y = b.EntryAt(i);
        if (x.key != y.key || !SameEntry(x, y))
            return false;
    }
    return true;
}

// The entry that answers `key`; an empty view when the node holds none.
plistDict::EntryView Answer(const plistDict& node, std::string_view key)
{
    return node.EntryAt(node.PositionOf(key));
}

bool IsDictionary(const plistDict::EntryView& entry)
{
    return entry.node != nullptr && !entry.node->isArray();
}

// Makes `mine` hold under `key` a copy of `theirs`, in the key's place when
// it can: a value over a value, a node over a node of its kind.
void Take(plistDict& mine, std::string_view key, const plistDict& theirsNode,
          const plistDict::EntryView& theirs)
{
    const std::int32_t at = mine.PositionOf(key);
    const plistDict::EntryView held = mine.EntryAt(at);
    if (theirs.node == nullptr && (at < 0 || held.node == nullptr)) {
        mine.SetTyped(key, theirs.type, theirs.value);
        return;
    }
    if (theirs.node != nullptr && held.node != nullptr &&
        held.node->isArray() == theirs.node->isArray()) {
        mine.ChildAt(at).CopyFrom(*theirs.node);
        return;
    }
    mine.Remove(key);
    mine.CopyEntries(theirsNode, key);
}

} // namespace

bool TakeTheirChanges(plistDict& mine, const plistDict& base, const plistDict& theirs)
{
    bool taken = false;
    for (std::int32_t i = 0; i < theirs.count(); ++i) {
        const plistDict::EntryView their = theirs.EntryAt(i);
        const std::string key(their.key);
        // Each key once, by the entry that answers it.
        if (theirs.PositionOf(key) != i)
            continue;
        const plistDict::EntryView held = Answer(mine, key);
        const plistDict::EntryView known = Answer(base, key);
        if (IsDictionary(held) && IsDictionary(known) && IsDictionary(their)) {
            taken = TakeTheirChanges(mine.ChildAt(mine.PositionOf(key)), *known.node,
                                     *their.node) ||
                taken;
            continue;
        }
        if (SameEntry(held, known) && !SameEntry(held, their)) {
            Take(mine, key, theirs, their);
            taken = true;
        }
    }
    return taken;
}

} // namespace PreferenceMerge
