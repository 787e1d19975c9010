/*
 * Walks a property-list tree depth first for values that contain a text, stopping at the first one
 * not yet marked. Find clears the marks before walking, while FindNext clears them only when the
 * text changes, so repeated calls move on through the matches. Marks, hit and last text all live
 * in the file and its nodes.
 */
#include "core/plist/PlistSearch.h"

#include "core/plist/PlistText.h"

namespace {

bool Contains(std::string_view text, std::string_view part)
{
    // Without this test an empty part would be found at position 0 of every text.
    return !part.empty() &&
        PlistText::Folded(text).find(PlistText::Folded(part)) != std::string::npos;
}

} // namespace

bool PlistSearch::Find(std::string_view text)
{
    file_.foundDict = nullptr;
    file_.foundKey.clear();
    file_.foundValue.clear();
    file_.foundType.clear();
    ClearSearch(file_.root());
    file_.lastSearch_ = std::string(text);
    return ReadStructure(file_.root(), text, Mode::valueSearch);
}

bool PlistSearch::FindNext(std::string_view text)
{
    // Letter case is ignored here as in the matching, so "ABC" after "abc" carries on instead of
    // restarting.
    if (!PlistText::SameText(text, file_.lastSearch_)) {
        ClearSearch(file_.root());
        file_.lastSearch_ = std::string(text);
    }
    return ReadStructure(file_.root(), text, Mode::valueSearch);
}

void PlistSearch::ClearSearch(plistDict& node)
{
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const plistDict::EntryView entry = node.EntryAt(i);
        if (entry.node)
            ClearSearch(node.ChildAt(i));
        else
            node.SetSearchedAt(i, false);
    }
}

bool PlistSearch::ReadStructure(plistDict& node, std::string_view text, Mode mode)
{
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const plistDict::EntryView entry = node.EntryAt(i);
        const std::string key(entry.key);
        if (entry.node) {
            // A hit below ends the whole walk at once, so the found fields keep that entry and no
            // later one is marked.
            if (ReadStructure(node.ChildAt(i), text, mode))
                return true;
            continue;
        }
        const bool matches =
            mode == Mode::valueSearch ? Contains(entry.value, text) : Contains(key, text);
        // By position: each entry a file held under one key is reported
        // on its own.
        if (!matches || node.IsSearchedAt(i))
            continue;
        file_.foundDict = &node;
        file_.foundKey = key;
        file_.foundType = std::string(entry.type);
        file_.foundValue = std::string(entry.value);
        // Marked only once reported; the next walk starts at the root again and passes over it.
        node.SetSearchedAt(i, true);
        return true;
    }
    return false;
}
