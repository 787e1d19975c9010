#pragma once
// The records of interface state that need no widget: a colour as six
// hexadecimal digits, and a list of texts as an array of strings. The
// records of windows and controls build on these in the widget layer
// (ui/controls/InterfaceState.h). Errors go to the node's file, as for every
// node operation.
#include "core/plist/plistDict.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace InterfaceState {

struct RGBColor
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const RGBColor&) const = default;
};

// "RRGGBB" in capitals: pure red is FF0000.
std::string ColorText(const RGBColor& color);
// Characters 1-2, 3-4 and the last two of a text as red, green and blue; a
// pair that is not two hexadecimal digits reads as 0.
RGBColor ColorFromText(std::string_view text);

// Stores the colour's text as a "string" under the key.
void SetColor(plistDict& node, std::string_view key, const RGBColor& color);
// The colour under the key; the default is stored first when the key is
// absent. A key that holds another type than "string" reports a type
// mismatch and answers black.
RGBColor GetColor(plistDict& node, std::string_view key, const RGBColor& defaultColor);
RGBColor GetColor(plistDict& node, std::string_view key);
// Appends the colour's text as the next element of an array node.
void AppendColor(plistDict& node, const RGBColor& color);

// Elements `first` to `last` of a list, as the records take them: a first
// index past the end (or below 0) starts at 0, a last index past the end
// stops at the end, and a last index below the first takes nothing.
std::vector<std::string> ListRange(const std::vector<std::string>& list, std::int32_t first,
                                   std::int32_t last);

// Replaces whatever the key held by an array of the texts of the range.
void SetList(plistDict& node, std::string_view key, const std::vector<std::string>& list,
             std::int32_t first, std::int32_t last);
// Replaces `list` by the texts stored under the key, after one empty text
// when `leadingSlot` is not 0. An absent key reads as no texts and leaves an
// empty dictionary under the key.
void GetList(plistDict& node, std::string_view key, std::vector<std::string>& list,
             std::int32_t leadingSlot);
// Appends one element to an array node: an array of the texts of the range
// (an empty one for an empty range).
void AppendList(plistDict& node, const std::vector<std::string>& list, std::int32_t first,
                std::int32_t last);

} // namespace InterfaceState
