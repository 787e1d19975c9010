#include "core/plist/PlistWrittenKeys.h"

#include "core/plist/PlistText.h"
#include "core/plist/plistDict.h"

#include <unordered_map>
#include <vector>

namespace PlistWrittenKeys {
namespace {

// The clash among the keys of one dictionary, as Clash names it.
std::string ClashIn(const plistDict& node)
{
    // The written key, folded, and the tree's key it was written from.
    std::unordered_map<std::string, std::string> written;
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const std::string_view key = node.EntryAt(i).key;
        const std::string clean = PlistText::CleanText(key);
        const auto [held, added] =
            written.emplace(PlistText::Folded(clean), PlistText::Folded(key));
        if (!added && held->second != PlistText::Folded(key))
            return "the key \"" + clean +
                "\" stands for two keys that differ only in characters a property list cannot hold";
    }
    return {};
}

} // namespace

std::string Clash(const plistDict& root)
{
    // Node by node, without recursion: a tree built by its setters may nest
    // deeper than any file.
    std::vector<const plistDict*> nodes {&root};
    while (!nodes.empty()) {
        const plistDict& node = *nodes.back();
        nodes.pop_back();
        if (!node.isArray()) {
            if (std::string clash = ClashIn(node); !clash.empty())
                return clash;
        }
        for (std::int32_t i = 0; i < node.count(); ++i) {
            if (const plistDict* child = node.EntryAt(i).node)
                nodes.push_back(child);
        }
    }
    return {};
}

} // namespace PlistWrittenKeys
