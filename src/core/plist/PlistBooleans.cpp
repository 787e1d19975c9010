/*
 * Sorts boolean texts into two groups that never overlap: the exact words, which give a value, and
 * words after a blank, which are kept as text.
 */
#include "core/plist/PlistBooleans.h"

#include "core/plist/PlistText.h"
#include "core/plist/plistDict.h"

namespace PlistBooleans {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

std::optional<bool> BooleanElement(std::string_view type, std::string_view text)
{
    if (!PlistText::SameText(type, plistDict::kBoolean))
        return std::nullopt;
    if (text == "true")
        return true;
    if (text == "false")
        return false;
    return std::nullopt;
}

std::optional<std::string> WrittenOtherwise(std::string_view inner)
{
    if (inner.empty() || !IsBlank(inner.front()))
        return std::nullopt;
    const std::string_view word = PlistText::TrimSpace(inner);
    if (!PlistText::SameText(word, "true") && !PlistText::SameText(word, "false"))
        return std::nullopt;
    // Blanks only around the word: no attribute, no line break.
    for (const char c : inner) {
        // A line feed after the word, as in " true\n", is turned away here even if the trim
        // removed it.
        if (IsBlank(c))
            continue;
        if (!(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z'))
            return std::nullopt;
    }
    // Returned untrimmed, so IsWrittenOtherwise recognises the kept text by the same test.
    return std::string(inner);
}

bool IsWrittenOtherwise(std::string_view text)
{
    return WrittenOtherwise(text).has_value();
}

} // namespace PlistBooleans
