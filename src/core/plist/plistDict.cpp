/*
 * Keeps one dictionary or array as a list of entries in file order, with lookup_ leading from a
 * folded key to the position of the entry that answers it. Array elements use their decimal index
 * as key, and a nested node is owned by its entry. Readers append through AddReadValue and
 * AddReadNode, which keep a key held twice, while edits go through StoreValue and StoreNode, which
 * settle on one value. Code that moves entries must call Reindex before the next lookup. Errors
 * are stored in the owning plist, and failed node lookups return a shared read-only node on which
 * changes have no effect.
 */
#include "core/plist/plistDict.h"

#include "core/plist/PlistText.h"
#include "core/plist/plist.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

std::string DecimalText(std::int32_t n)
{
    return std::to_string(n);
}

// The element index a text names: a plain decimal integer, with a minus
// sign before a negative one. A number outside the 32-bit range names no
// element, so it becomes -1, which the removal refuses as out of range.
std::optional<std::int32_t> ElementIndex(std::string_view text)
{
    // "12" gives 12 and "-3" gives -3, while "", "-" and "+3" name no index. "99999999999" has
    // only digits but doesn't fit 32 bits, so it gives -1.
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int32_t index = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    if (error != std::errc() || end != text.data() + text.size())
        return -1;
    return index;
}

} // namespace

bool plistDict::FoldedLess::operator()(std::string_view a, std::string_view b) const
{
    return PlistText::CompareText(a, b) < 0;
}

plistDict::plistDict() = default;
// The read-only node starts at its end, so a cursor loop that checks for the end stops at once.
plistDict::plistDict(ReadOnlyTag) : eof_(true), readOnly_(true) {}
plistDict::~plistDict() = default;

// Stands in for a node that is not there, so that callers can chain lookups on a reference without
// testing for null.
plistDict& plistDict::Missing()
{
    // Never changed after it is made, so every thread may share it.
    static plistDict missing {ReadOnlyTag {}};
    return missing;
}

// ---- Entries ------------------------------------------------------------------

const plistDict::Entry* plistDict::Find(std::string_view key) const
{
    const auto it = lookup_.find(PlistText::Folded(key));
    // The pointer leads into entries_, so it is good only until an entry is added, removed or
    // moved.
    return it == lookup_.end() ? nullptr : &entries_[it->second];
}

plistDict::Entry* plistDict::Find(std::string_view key)
{
    const auto it = lookup_.find(PlistText::Folded(key));
    return it == lookup_.end() ? nullptr : &entries_[it->second];
}

// Finds the entry for a key or appends an empty one. An entry found keeps the spelling it already
// has, whatever spelling the caller used.
plistDict::Entry& plistDict::Slot(std::string_view key)
{
    if (Entry* existing = Find(key))
        return *existing;
    // The size before the append is the position the new entry will have, so the map has to be
    // filled first.
    lookup_.emplace(PlistText::Folded(key), entries_.size());
    entries_.push_back(Entry {std::string(key), {}, {}, nullptr});
    return entries_.back();
}

void plistDict::Reindex()
{
    lookup_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // The later of a key held twice answers.
        lookup_[PlistText::Folded(entries_[i].key)] = i;
    }
}

// The child takes its parent and its owner from this node, so errors deep in the tree reach the
// same plist. It is not part of the tree until the caller stores it in an entry.
std::unique_ptr<plistDict> plistDict::NewChild(std::string_view key, bool isArray)
{
    auto node = std::make_unique<plistDict>();
    node->name_ = std::string(key);
    node->isArray_ = isArray;
    node->parent_ = this;
    node->rootClass_ = rootClass_;
    return node;
}

// Unlike Slot, adds a second entry when the key is already held and lets the newest one answer.
// For the keys "a", "b", "a" the entries stand at 0, 1 and 2, and "a" leads to 2.
plistDict::Entry& plistDict::ReadSlot(std::string_view key)
{
    const auto held = lookup_.find(PlistText::Folded(key));
    if (held == lookup_.end())
        return Slot(key);
    // Once set, the flag stays until Reset or CopyFrom, even if the double entries are gone. It
    // only turns on the slower paths that allow for them.
    twins_ = true;
    held->second = entries_.size();
    entries_.push_back(Entry {std::string(key), {}, {}, nullptr});
    return entries_.back();
}

// Reduces the entries of one key to one for each spelling, all with the answering value. With
// "Name"=1, "name"=2 and an answering "Name"=3, the first entry goes, the second becomes 3 and the
// third stays.
void plistDict::KeepOneEntryPerSpelling(std::string_view key)
{
    const auto answering = lookup_.find(PlistText::Folded(key));
    if (answering == lookup_.end())
        return;
    // This reference stays good through the first loop, which changes entries in place. Entries
    // are moved only in the second loop, where it is no longer used.
    const Entry& kept = entries_[answering->second];
    // The last entry of each other spelling stays, holding the value the
    // key answers, so that a reader that compares keys with their case
    // finds the value under the spelling it looks for.
    std::vector<bool> keep(entries_.size(), false);
    keep[answering->second] = true;
    // Going backwards meets the last entry of each spelling first, so the check for a later kept
    // entry drops the earlier ones. The form of the condition also ends cleanly at zero with an
    // unsigned counter.
    for (std::size_t i = entries_.size(); i-- > 0;) {
        Entry& e = entries_[i];
        if (&e == &kept || !PlistText::SameText(e.key, key) || e.key == kept.key)
            continue;
        bool later = false;
        for (std::size_t j = i + 1; j < entries_.size() && !later; ++j)
            later = keep[j] && entries_[j].key == e.key;
        if (later)
            continue;
        keep[i] = true;
        e.type = kept.type;
        e.value = kept.value;
        e.asRead = kept.asRead;
        e.leftOut = kept.leftOut;
        e.leftOutLine = kept.leftOutLine;
        // The answering entry holds a plain value here, so a section this entry held is destroyed.
        e.node.reset();
    }
    std::size_t at = 0;
    bool removed = false;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Entries of other keys are not marked in keep, so the key has to be compared too before
        // an entry is dropped.
        if (!keep[i] && PlistText::SameText(entries_[i].key, key)) {
            removed = true;
            continue;
        }
        // Kept entries slide down over the gaps in their old order. The test avoids moving an
        // entry onto itself.
        if (at != i)
            entries_[at] = std::move(entries_[i]);
        ++at;
    }
    if (removed) {
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at), entries_.end());
        Reindex();
    }
}

void plistDict::StoreValue(std::string_view key, std::string_view type, std::string text)
{
    if (readOnly_)
        return;
    // A new key comes back with an empty type and value, so it counts as changed unless both
    // arguments are empty too.
    Entry& entry = Slot(key);
    // A key a file held twice keeps every entry while the value stored is
    // the one it answers already, so that writing back what was read keeps
    // the file as it was.
    const bool same = !entry.node && entry.type == type && entry.value == text;
    if (twins_ && same)
        return;
    // The value read keeps the bytes it was read from, and what was left
    // out of them.
    if (!same) {
        // The bytes read and the note of a character left out belong to the old value and would be
        // wrong for the new one.
        entry.asRead.reset();
        entry.leftOut = 0;
    }
    entry.type = std::string(type);
    entry.value = std::move(text);
    entry.node.reset();
    // The key holds this one value from now on, under each spelling the
    // file held it in: what a file held under it besides goes.
    if (twins_)
        KeepOneEntryPerSpelling(key);
}

// Puts a new, empty node under the key, and a node held there before is destroyed with its whole
// subtree. AddChild and AddArray therefore check that the key is free before they call this.
plistDict& plistDict::StoreNode(std::string_view key, bool isArray)
{
    if (readOnly_)
        return *this;
    Entry& entry = Slot(key);
    entry.type = std::string(isArray ? kArray : kDict);
    entry.value.clear();
    // The child is named after the entry's own key, so both have the same spelling.
    entry.node = NewChild(entry.key, isArray);
    return *entry.node;
}

// Appends even when the key is held, so it suits reading and copying; an edit through it would
// leave two entries.
void plistDict::AddReadValue(std::string_view key, std::string_view type, std::string text,
                             std::optional<std::string> asRead, std::optional<LeftOut> leftOut)
{
    if (readOnly_)
        return;
    Entry& entry = ReadSlot(key);
    entry.type = std::string(type);
    entry.value = std::move(text);
    entry.asRead = std::move(asRead);
    if (leftOut) {
        entry.leftOut = leftOut->character;
        entry.leftOutLine = leftOut->line;
    }
}

plistDict& plistDict::AddReadNode(std::string_view key, bool isArray)
{
    if (readOnly_)
        return *this;
    Entry& entry = ReadSlot(key);
    entry.type = std::string(isArray ? kArray : kDict);
    entry.node = NewChild(entry.key, isArray);
    // The node lives on the heap, so this reference stays good when entries_ grows, which a
    // reference to the entry would not.
    return *entry.node;
}

// Elements are numbered from zero, so the count is the next free key: three elements "0" to "2"
// give "3". No entry is added here.
std::string plistDict::NextElementKey()
{
    if (!readOnly_)
        indexOf_ = count();
    return DecimalText(count());
}

bool plistDict::IsNodeType(std::string_view type)
{
    return PlistText::SameText(type, kDict) || PlistText::SameText(type, kArray);
}

// ---- Nested nodes -----------------------------------------------------------

plistDict& plistDict::child(std::string_view key)
{
    if (Entry* entry = Find(key)) {
        if (entry->node)
            return *entry->node;
        // A value holds the key, so no section can be added under it: the
        // refusal is reported and the caller gets the node outside the tree.
        AddChild(key);
        return Missing();
    }
    if (readOnly_)
        return Missing();
    AddChild(key);
    // AddChild has just stored the key, since it was missing and the node is not read-only, so the
    // lookup can't return null.
    return *Find(key)->node;
}

// Looks the number up as a key and, unlike child, adds nothing when there is no such node.
plistDict& plistDict::index(std::int32_t i)
{
    Entry* entry = Find(DecimalText(i));
    if (entry && entry->node)
        return *entry->node;
    return Missing();
}

void plistDict::AddChild(std::string_view key)
{
    if (readOnly_)
        return;
    // Clears an earlier error first, so that an error seen afterwards belongs to this call.
    SetError(false, "");
    if (Exists(key)) {
        SetError(true, "Child exists: " + std::string(key) + " already exists");
        return;
    }
    StoreNode(key, false);
    // Marks are kept by key and outlast the removal of an entry, so a key added again must not
    // inherit its old mark.
    SetSearched(key, false);
}

bool plistDict::AddArray(std::string_view key)
{
    if (readOnly_)
        return false;
    SetError(false, "");
    if (Exists(key)) {
        SetError(true, "Array exists: " + std::string(key) + " already exists");
        return false;
    }
    StoreNode(key, true);
    SetSearched(key, false);
    return true;
}

// ---- Keys and types -----------------------------------------------------------

bool plistDict::Exists(std::string_view key) const
{
    return Find(key) != nullptr;
}

// For a key held twice this is the position of the entry that answers, which is the later one.
std::int32_t plistDict::PositionOf(std::string_view key) const
{
    const auto it = lookup_.find(PlistText::Folded(key));
    return it == lookup_.end() ? -1 : static_cast<std::int32_t>(it->second);
}

std::string plistDict::GetType(std::string_view key) const
{
    const Entry* entry = Find(key);
    return entry ? entry->type : std::string();
}

std::string plistDict::GetValue(std::string_view key, std::string_view defaultText)
{
    // A missing key is stored with the default before it is read, so this call can change the tree
    // and what a save writes.
    if (!Exists(key))
        SetString(key, defaultText);
    if (rootClass_)
        SetError(false, "");
    const Entry* entry = Find(key);
    // The read-only node can't take the default as an entry, so the default is returned directly
    // and no error is raised.
    if (!entry && readOnly_)
        return std::string(defaultText);
    // A key that holds a section has no text to return and is reported in the same way as a
    // missing one.
    if (!entry || entry->node) {
        SetError(true, "Key " + std::string(key) + " does not exist");
        return {};
    }
    return entry->value;
}

std::string plistDict::GetValue(std::string_view key)
{
    return GetValue(key, "");
}

// True only for a key that holds a plain value. A missing key gives false without an error, and an
// earlier error is not cleared.
bool plistDict::TypeOK(std::string_view key)
{
    const Entry* entry = Find(key);
    if (!entry)
        return false;
    if (entry->node) {
        SetError(true, "Illegal Type: " + std::string(key) + " is a " + entry->type);
        return false;
    }
    return true;
}

// Returns 2 for a missing key, 1 for a matching type and 0, with an error, for another type, so
// any result but zero means there is no conflict.
std::int32_t plistDict::CheckType(std::string_view key, std::string_view type)
{
    SetError(false, "");
    const Entry* entry = Find(key);
    if (!entry)
        return 2;
    if (PlistText::SameText(entry->type, type))
        return 1;
    SetError(true, "Type Mismatch: " + std::string(key) + " is a " + entry->type);
    return 0;
}

bool plistDict::CheckArray()
{
    SetError(false, "");
    if (isArray_)
        return true;
    SetError(true, name_ + " is not an array");
    return false;
}

std::int32_t plistDict::count() const
{
    return static_cast<std::int32_t>(entries_.size());
}

// ---- Removal ------------------------------------------------------------------

bool plistDict::Remove(std::string_view key)
{
    // The elements of an array are named by their index, so a text that
    // reads as a number removes that element and closes the gap. The keys
    // of a dictionary are only names, whatever they read as.
    if (isArray_) {
        // "-1" and numbers too large also take this way, so they end in an out-of-range error and
        // not in a search for a key.
        if (const std::optional<std::int32_t> index = ElementIndex(key))
            return Remove(*index);
    }
    return RemoveKey(key);
}

bool plistDict::RemoveKey(std::string_view key)
{
    if (!Exists(key))
        return false;
    // Every entry under the key goes, an entry read twice under it included, so
    // that afterwards the key is free as its callers expect.
    std::erase_if(entries_, [key](const Entry& e) { return PlistText::SameText(e.key, key); });
    // Positions after the erased entries have shifted, so the map would lead to the wrong entries
    // without this.
    Reindex();
    return true;
}

bool plistDict::RemoveAt(std::int32_t position)
{
    if (position < 0 || position >= count())
        return false;
    // In an array the later elements must be renumbered, which the removal by index does. In a
    // dictionary only this one entry goes, so another entry under the same key stays and answers
    // after the reindexing.
    if (isArray_)
        return Remove(position);
    entries_.erase(entries_.begin() + position);
    Reindex();
    return true;
}

// Removes an element and closes the gap in the numbering. Removing 1 from "0", "1", "2", "3"
// renames "2" to "1" and "3" to "2".
bool plistDict::Remove(std::int32_t index)
{
    if (!CheckArray())
        return false;
    // Taken before the removal, so that the loop below still reaches the element that was last.
    const std::int32_t last = count() - 1;
    if (index < 0 || index > last || !Exists(DecimalText(index))) {
        SetError(true, "Subscript out of range");
        return false;
    }
    RemoveKey(DecimalText(index));
    // Every later element moves down one place, keeping its position in the
    // entry order.
    for (std::int32_t j = index + 1; j <= last; ++j) {
        // The map keeps the old names while the keys change, so each element is still found under
        // its former number. One Reindex after the loop then brings the map up to date.
        Entry* entry = Find(DecimalText(j));
        if (!entry)
            continue;
        entry->key = DecimalText(j - 1);
        // A nested node carries its own copy of the name, which has to follow the key.
        if (entry->node)
            entry->node->name_ = entry->key;
    }
    Reindex();
    return true;
}

// ---- Cursor ---------------------------------------------------------------------

void plistDict::MoveFirst()
{
    if (readOnly_)
        return;
    currentIndex_ = 0;
    // This holds for an empty node too, whose end shows only at the next CurrentKey or MoveNext.
    eof_ = false;
}

void plistDict::MoveNext()
{
    if (readOnly_)
        return;
    ++currentIndex_;
    // Past the last entry the cursor returns to the first, so eof_ is the only sign of the end. A
    // loop that doesn't check it starts over.
    if (currentIndex_ > count() - 1) {
        currentIndex_ = 0;
        eof_ = true;
    }
}

void plistDict::MoveLast()
{
    // An empty node gets -1 here, which CurrentKey then treats as the end.
    if (!readOnly_)
        currentIndex_ = count() - 1;
}

std::string plistDict::CurrentKey()
{
    if (readOnly_)
        return {};
    // Entries may have been removed since the cursor was set, so its position is checked again at
    // each read.
    if (currentIndex_ < 0 || currentIndex_ > count() - 1) {
        eof_ = true;
        currentIndex_ = 0;
        return {};
    }
    return entries_[static_cast<std::size_t>(currentIndex_)].key;
}

// Goes by position and not by key, so it also reaches a section whose key is answered by a later
// entry.
plistDict& plistDict::ChildAt(std::int32_t position)
{
    if (position < 0 || position >= count())
        return Missing();
    plistDict* node = entries_[static_cast<std::size_t>(position)].node.get();
    return node ? *node : Missing();
}

plistDict::EntryView plistDict::EntryAt(std::int32_t position) const
{
    // Out of range gives an empty key and a null node, so callers need no separate bounds check.
    if (position < 0 || position >= count())
        return EntryView {{}, {}, {}, nullptr};
    const Entry& e = entries_[static_cast<std::size_t>(position)];
    return EntryView {e.key, e.type, e.value, e.node.get()};
}

std::optional<plistDict::LeftOut> plistDict::LeftOutOf(const Entry& entry)
{
    // Zero stands for nothing left out, so the line number has a meaning only with another value.
    if (entry.leftOut == 0)
        return std::nullopt;
    return LeftOut {entry.leftOut, entry.leftOutLine};
}

std::optional<plistDict::LeftOut> plistDict::LeftOutAt(std::int32_t position) const
{
    if (position < 0 || position >= count())
        return std::nullopt;
    return LeftOutOf(entries_[static_cast<std::size_t>(position)]);
}

// ---- Search marks -------------------------------------------------------------------

bool plistDict::HasSearchMark(std::string_view key) const
{
    // Tells a key that was never marked from one whose mark is false; IsSearched answers false for
    // both.
    return searched_.find(key) != searched_.end();
}

bool plistDict::IsSearched(std::string_view key) const
{
    const auto it = searched_.find(key);
    return it != searched_.end() && it->second;
}

void plistDict::SetSearched(std::string_view key, bool searched)
{
    if (readOnly_)
        return;
    const auto it = searched_.find(key);
    if (it != searched_.end())
        it->second = searched;
    else
        searched_.emplace(std::string(key), searched);
    // A mark set by key counts for each entry under it, so the entries that keep a flag of their
    // own are brought into line.
    if (twins_) {
        for (Entry& entry : entries_) {
            if (PlistText::SameText(entry.key, key))
                entry.searched = searched;
        }
    }
}

// Decides where an entry's mark is kept: the first entry under a key uses the map, later ones
// their own flag. With "a", "b", "a", positions 0 and 1 use the map and position 2 its flag.
bool plistDict::FirstUnderItsKey(std::size_t position) const
{
    // Without double keys each entry is the first under its key, which saves the scan.
    if (!twins_)
        return true;
    const std::string_view key = entries_[position].key;
    for (std::size_t i = 0; i < position; ++i) {
        if (PlistText::SameText(entries_[i].key, key))
            return false;
    }
    return true;
}

bool plistDict::IsSearchedAt(std::int32_t position) const
{
    if (position < 0 || position >= count())
        return false;
    const auto at = static_cast<std::size_t>(position);
    return FirstUnderItsKey(at) ? IsSearched(entries_[at].key) : entries_[at].searched;
}

void plistDict::SetSearchedAt(std::int32_t position, bool searched)
{
    if (readOnly_ || position < 0 || position >= count())
        return;
    const auto at = static_cast<std::size_t>(position);
    // A later entry under the same key is marked alone, so a search can stop at each of them in
    // turn.
    if (!FirstUnderItsKey(at)) {
        entries_[at].searched = searched;
        return;
    }
    const std::string& key = entries_[at].key;
    const auto it = searched_.find(key);
    if (it != searched_.end())
        it->second = searched;
    else
        searched_.emplace(key, searched);
}

// ---- Errors --------------------------------------------------------------------------

void plistDict::SetError(bool flag, std::string_view message)
{
    // A node with no owner has nowhere to keep an error, so the report is dropped.
    if (!rootClass_)
        return;
    rootClass_->error = flag;
    // Clearing the flag also empties the text, so an old message can't be taken for a current one.
    rootClass_->errorMessage = flag ? std::string(message) : std::string();
    if (flag && rootClass_->debug && rootClass_->debugMessage)
        rootClass_->debugMessage(rootClass_->errorMessage);
}

// Makes a deep copy of the entries and the cursor. The name, the parent, the owner and whether
// this is an array stay as they are, so the copy fits its place in this tree.
void plistDict::CopyFrom(const plistDict& source)
{
    // Copying a node onto itself would clear the entries before they are read.
    if (&source == this || readOnly_)
        return;
    entries_.clear();
    entries_.reserve(source.entries_.size());
    for (const Entry& entry : source.entries_) {
        Entry& copy = entries_.emplace_back(Entry {entry.key, entry.type, entry.value, nullptr});
        copy.asRead = entry.asRead;
        copy.leftOut = entry.leftOut;
        copy.leftOutLine = entry.leftOutLine;
        if (entry.node) {
            // The child is made by this node, so its parent and owner are those of the copy and
            // not of the source.
            copy.node = NewChild(entry.key, entry.node->isArray_);
            copy.node->CopyFrom(*entry.node);
        }
    }
    lookup_ = source.lookup_; // the same keys at the same positions
    twins_ = source.twins_;
    searched_ = source.searched_;
    indexOf_ = source.indexOf_;
    currentIndex_ = source.currentIndex_;
    eof_ = source.eof_;
}

// Adds each source entry under the key after those held here and replaces none. Double entries
// survive in their order, and the last one copied answers the key.
void plistDict::CopyEntries(const plistDict& source, std::string_view key)
{
    if (&source == this || readOnly_)
        return;
    for (const Entry& entry : source.entries_) {
        if (!PlistText::SameText(entry.key, key))
            continue;
        if (entry.node)
            AddReadNode(entry.key, entry.node->isArray_).CopyFrom(*entry.node);
        else
            AddReadValue(entry.key, entry.type, entry.value, entry.asRead, LeftOutOf(entry));
    }
}

void plistDict::Reset(std::string_view name, bool isArray, plistDict* parent, plist* owner)
{
    if (readOnly_)
        return;
    // Nested nodes are destroyed with their entries, so references to them end here.
    entries_.clear();
    lookup_.clear();
    twins_ = false;
    name_ = std::string(name);
    isArray_ = isArray;
    parent_ = parent;
    rootClass_ = owner;
    indexOf_ = -1;
    currentIndex_ = 0;
    eof_ = false;
}
