#pragma once
// The text search over the values of a property-list file, with a find-next
// that reports each matching value once. Progress lives in the marks of the
// nodes (plistDict::IsSearched): a reported entry is marked, and every call
// walks the tree from the root again, reporting the first match not yet
// marked. The hit is left in the file's foundDict, foundKey, foundValue and
// foundType, and the search text in the file's lastSearch: the search object
// itself keeps nothing, so any number of them may walk one file.
#include "core/plist/plist.h"

#include <string>
#include <string_view>

class PlistSearch
{
public:
    explicit PlistSearch(plist& file) : file_(file) {}

    // Starts a new search: empties the found properties, clears every mark
    // and reports the first value that contains the text (ASCII letter case
    // ignored). An empty text matches nothing.
    bool Find(std::string_view text);
    // Reports the next value not yet reported. A text other than the last
    // one restarts the search, but keeps the found properties until a match
    // replaces them; so does a call that finds nothing more.
    bool FindNext(std::string_view text);
    // Makes every value below `node` reportable again.
    void ClearSearch(plistDict& node);

    // The file's last search text.
    const std::string& lastSearch() const { return file_.lastSearch(); }

private:
    enum class Mode { valueSearch, keySearch };

    // The walk of one node and everything below it, in entry order, nested
    // entries at the place of their key.
    bool ReadStructure(plistDict& node, std::string_view text, Mode mode);

    plist& file_;
};
