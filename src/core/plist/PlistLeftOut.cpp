/*
 * Follows the path down the tree, one key for each call of At, and stops at the first value found
 * to have lost a character.
 */
#include "core/plist/PlistLeftOut.h"

#include "core/plist/PlistXmlFailure.h"
#include "core/plist/plistDict.h"

namespace PlistLeftOut {

std::optional<std::string> At(const plistDict& root, std::string_view path)
{
    const std::size_t slash = path.find('/');
    const std::string_view key = path.substr(0, slash);
    // Without a slash, slash + 1 would wrap round to 0 and give the whole path again as the rest.
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const auto atPosition = [&](std::int32_t position) -> std::optional<std::string> {
        if (rest.empty()) {
            const std::optional<plistDict::LeftOut> leftOut = root.LeftOutAt(position);
            if (!leftOut)
                return std::nullopt;
            return PlistXmlFailure::Disallowed(leftOut->line, leftOut->character);
        }
        const plistDict* node = root.EntryAt(position).node;
        return node ? At(*node, rest) : std::nullopt;
    };
    if (key != "#")
        return atPosition(root.PositionOf(key));
    if (!root.isArray())
        return std::nullopt;
    // With "#/date" the elements are searched for "date" in turn, and the first reason found ends
    // the loop.
    for (std::int32_t i = 0; i < root.count(); ++i) {
        if (std::optional<std::string> reason = atPosition(i))
            return reason;
    }
    return std::nullopt;
}

} // namespace PlistLeftOut
