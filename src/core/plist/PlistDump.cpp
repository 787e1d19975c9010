/*
 * Builds the text by appending to one string that is passed down through the helpers. AppendNode
 * goes through a node's entries in their order and hands each value to AppendValue, which calls
 * AppendNode again for a dictionary or array that has entries. So the recursion goes as deep as
 * the tree is nested, and the tree itself is only read.
 */
#include "core/plist/PlistDump.h"

#include "core/plist/PlistBooleans.h"
#include "core/plist/PlistText.h"

namespace PlistDump {

namespace {

constexpr char kLineEnd = '\r';

void AppendLine(std::string& out, std::string_view indent, std::string_view text)
{
    out.append(indent).append(text) += kLineEnd;
}

void AppendNode(std::string& out, const plistDict& node, std::int32_t level);

void AppendValue(std::string& out, const plistDict::EntryView& entry, std::string_view indent,
                 std::int32_t level)
{
    if (entry.node) {
        const std::string type(entry.node->isArray() ? plistDict::kArray : plistDict::kDict);
        if (entry.node->count() < 1) {
            AppendLine(out, indent, "<" + type + "/>");
            return;
        }
        AppendLine(out, indent, "<" + type + ">");
        // The tags keep the value's own indent and the entries go one tab deeper: at level 1 the
        // tags have one tab, the keys inside two.
        AppendNode(out, *entry.node, level + 1);
        AppendLine(out, indent, "</" + type + ">");
        return;
    }
    if (PlistText::SameText(entry.type, plistDict::kBoolean)) {
        // A value that is neither written otherwise nor the text "true" comes out as <false/>.
        if (PlistBooleans::IsWrittenOtherwise(entry.value))
            AppendLine(out, indent, "<" + std::string(entry.value) + "/>");
        else
            AppendLine(out, indent,
                       PlistText::SameText(entry.value, "true") ? "<true/>" : "<false/>");
        return;
    }
    const std::string text = plistDict::BracketsToCode(entry.value);
    if (PlistText::SameText(entry.type, plistDict::kData)) {
        AppendLine(out, indent, "<data>");
        AppendLine(out, indent, text);
        AppendLine(out, indent, "</data>");
        return;
    }
    const std::string type(entry.type);
    AppendLine(out, indent, "<" + type + ">" + text + "</" + type + ">");
}

void AppendNode(std::string& out, const plistDict& node, std::int32_t level)
{
    // A negative level would become a huge count in the cast to std::size_t, so it is taken as 0.
    const std::string indent(static_cast<std::size_t>(level > 0 ? level : 0), '\t');
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const plistDict::EntryView entry = node.EntryAt(i);
        if (!node.isArray()) {
            // The key as the writer writes it, so the dump reads like the file.
            AppendLine(out, indent, "<key>" + plistDict::BracketsToCode(entry.key) + "</key>");
            AppendLine(out, indent, node.HasSearchMark(entry.key) ? "<search/>" : "<nosearch/>");
        }
        AppendValue(out, entry, indent, level);
    }
}

} // namespace

std::string Dump(const plistDict& node, std::int32_t level)
{
    std::string out;
    AppendNode(out, node, level);
    return out;
}

std::string Dump(const plist& file)
{
    std::string out;
    for (const std::string& line : file.headers())
        AppendLine(out, "", line);
    // AppendNode writes no tag for the node itself, so the root's opening tag has to come from the
    // header lines.
    AppendNode(out, file.root(), 1);
    AppendLine(out, "", "</dict>");
    AppendLine(out, "", "</plist>");
    return out;
}

} // namespace PlistDump
