#include "app/UnbuiltShellOperations.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace UnbuiltShellOperations {
namespace {

constexpr std::array<std::string_view, 6> kNames = {
    // The silent update check at start-up, and the visible one of
    // Help > Check for Updates...
    "WCheckForUpdates.Check",
    "WCheckForUpdates.OpenAndCheck",
    // Edit > Preferences...
    "WPrefs.ShowMe",
    // File > Page Setup...
    "MPrinting.DoPageSetup",
    // The lease window's ShowMe for a new document and for a document file,
    // while the window reports them unbuilt: the shell titles and shows the
    // window itself, and for a file checks it with the document's reader and
    // gives the window the file (not yet its values).
    "WLease.ShowMe(title)",
    "WLease.ShowMe(file)",
};

// Times reached, by the name's place in the list.
std::array<std::size_t, kNames.size()> gReached {};

std::size_t IndexOf(std::string_view name)
{
    return static_cast<std::size_t>(std::find(kNames.begin(), kNames.end(), name) - kNames.begin());
}

} // namespace

std::span<const std::string_view> Names()
{
    return kNames;
}

bool IsListed(std::string_view name)
{
    return IndexOf(name) < kNames.size();
}

void Reached(std::string_view name)
{
    const std::size_t index = IndexOf(name);
    assert(index < kNames.size() && "an unbuilt shell operation that the list does not name");
    if (index < kNames.size())
        ++gReached[index];
}

std::size_t TimesReached(std::string_view name)
{
    const std::size_t index = IndexOf(name);
    return index < kNames.size() ? gReached[index] : 0;
}

void ResetCounts()
{
    gReached.fill(0);
}

} // namespace UnbuiltShellOperations
