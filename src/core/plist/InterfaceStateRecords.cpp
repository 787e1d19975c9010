/*
 * Converts colours and lists of texts to and from the nodes of a property list tree. A colour is
 * written through ColorText and read through ColorFromText, which takes the text apart in pairs
 * and accepts malformed input. The list writers pass their indices through ListRange, so a range
 * may lie outside the list.
 */
#include "core/plist/InterfaceStateRecords.h"

#include "core/plist/PlistText.h"

#include <algorithm>

namespace InterfaceState {

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::uint8_t Channel(std::string_view pair)
{
    // HexDigit's -1 must not reach the sum below: "1G" would otherwise give 1 * 16 - 1 = 15
    // instead of 0.
    if (pair.size() != 2 || HexDigit(pair[0]) < 0 || HexDigit(pair[1]) < 0)
        return 0;
    return static_cast<std::uint8_t>(HexDigit(pair[0]) * 16 + HexDigit(pair[1]));
}

std::string_view Slice(std::string_view text, std::size_t from)
{
    // substr throws when its start lies past the end; an empty pair lets Channel answer 0 instead.
    return from < text.size() ? text.substr(from, 2) : std::string_view();
}

void AppendTexts(plistDict& array, const std::vector<std::string>& texts)
{
    for (const std::string& text : texts)
        array.AppendString(text);
}

} // namespace

std::string ColorText(const RGBColor& color)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t channel : {color.red, color.green, color.blue}) {
        text += digits[channel / 16];
        text += digits[channel % 16];
    }
    return text;
}

RGBColor ColorFromText(std::string_view text)
{
    // Blue is counted from the end, so in a short text it can overlap the others: "ABC" gives red
    // AB, green 0 (the lone C is no pair) and blue BC.
    const std::string_view last =
        text.size() >= 2 ? text.substr(text.size() - 2) : std::string_view();
    return RGBColor {Channel(Slice(text, 0)), Channel(Slice(text, 2)), Channel(last)};
}

void SetColor(plistDict& node, std::string_view key, const RGBColor& color)
{
    node.SetString(key, ColorText(color));
}

RGBColor GetColor(plistDict& node, std::string_view key, const RGBColor& defaultColor)
{
    // The stored default is read back through the same path, so this getter can change the node.
    if (!node.Exists(key))
        SetColor(node, key, defaultColor);
    const std::string type = node.GetType(key);
    if (!PlistText::SameText(type, plistDict::kString)) {
        node.SetError(true, "Type Mismatch: " + std::string(key) + " is a " + type);
        return RGBColor {};
    }
    return ColorFromText(node.GetValue(key));
}

RGBColor GetColor(plistDict& node, std::string_view key)
{
    return GetColor(node, key, RGBColor {});
}

void AppendColor(plistDict& node, const RGBColor& color)
{
    if (node.CheckArray())
        node.AppendString(ColorText(color));
}

std::vector<std::string> ListRange(const std::vector<std::string>& list, std::int32_t first,
                                   std::int32_t last)
{
    const std::int32_t end = static_cast<std::int32_t>(list.size()) - 1;
    // With 3 texts, 5 to 1 becomes 0 to 1 and takes two elements. For an empty list end is -1, so
    // last falls below first and nothing is taken.
    if (first > end || first < 0)
        first = 0;
    last = std::min(last, end);
    if (last < first)
        return {};
    return std::vector<std::string>(list.begin() + first, list.begin() + last + 1);
}

void SetList(plistDict& node, std::string_view key, const std::vector<std::string>& list,
             std::int32_t first, std::int32_t last)
{
    if (node.Exists(key))
        node.Remove(key);
    if (node.AddArray(key))
        AppendTexts(node.child(key), ListRange(list, first, last));
}

void GetList(plistDict& node, std::string_view key, std::vector<std::string>& list,
             std::int32_t leadingSlot)
{
    // Built apart, then moved over the old contents. With a leading slot, stored element 0 lands
    // at index 1.
    std::vector<std::string> texts;
    if (leadingSlot != 0)
        texts.emplace_back();
    plistDict& stored = node.child(key);
    for (std::int32_t i = 0; i < stored.count(); ++i)
        texts.push_back(stored.GetString(std::to_string(i)));
    list = std::move(texts);
}

void AppendList(plistDict& node, const std::vector<std::string>& list, std::int32_t first,
                std::int32_t last)
{
    if (!node.CheckArray())
        return;
    node.AppendArray();
    // The element just appended.
    AppendTexts(node.index(node.count() - 1), ListRange(list, first, last));
}

} // namespace InterfaceState
