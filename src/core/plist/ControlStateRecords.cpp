/*
 * Stores window and list state as dictionaries in a property-list node and reads them back. The
 * Store functions get their dictionary from RecordNode and the Append ones from AppendedElement;
 * both then use the same Fill functions, so the layout is written in one place. The Read functions
 * first store the caller's current state when the key is absent, then read it back the same way as
 * an older record, so reading can change the node.
 */
#include "core/plist/ControlStateRecords.h"

#include "core/plist/PlistText.h"

#include <algorithm>

namespace InterfaceState {

namespace {

// The dictionary under the key, made when absent and replacing a plain value.
plistDict& RecordNode(plistDict& node, std::string_view key)
{
    // AddChild below runs only for an absent key, so a plain value has to go first. A node already
    // there is kept with its entries.
    if (node.Exists(key) && !plistDict::IsNodeType(node.GetType(key)))
        node.Remove(key);
    if (!node.Exists(key))
        node.AddChild(key);
    node.SetSearched(key, false);
    return node.child(key);
}

// Leaves the mismatch as an error on the node, so that a caller only has to return its empty
// answer.
bool HoldsNode(plistDict& node, std::string_view key)
{
    const std::string type = node.GetType(key);
    if (plistDict::IsNodeType(type))
        return true;
    node.SetError(true, "Type Mismatch: " + std::string(key) + " is a " + type);
    return false;
}

void FillWindowRecord(plistDict& record, const WindowState& window)
{
    record.SetString("windowName", window.title);
    plistDict& bounds = RecordNode(record, "WindowPos");
    bounds.SetInteger("left", window.left);
    bounds.SetInteger("top", window.top);
    bounds.SetInteger("width", window.width);
    bounds.SetInteger("height", window.height);
}

void FillListRecord(plistDict& record, const ListState& list)
{
    record.SetString("default", list.text);
    // When the array cannot be added, the record ends with its default alone.
    if (!record.AddArray("elements"))
        return;
    plistDict& elements = record.child("elements");
    for (const std::vector<std::string>& row : list.rows) {
        // A column count of 0 or less is treated as one column, which also keeps a negative count
        // away from the unsigned cast below.
        if (list.columns < 2) {
            elements.AppendString(row.empty() ? std::string() : row.front());
            continue;
        }
        elements.AppendArray();
        // Positions start at 0, so the array just appended sits at the new count less one.
        plistDict& cells = elements.index(elements.count() - 1);
        // Brings each row to exactly `columns` cells: with 3 columns, a row holding only "A" is
        // stored as "A", "", "", and a fourth cell would be dropped.
        for (std::size_t j = 0; j < static_cast<std::size_t>(list.columns); ++j)
            cells.AppendString(j < row.size() ? row[j] : std::string());
    }
}

// The element an append has just added to an array node.
plistDict& AppendedElement(plistDict& array)
{
    array.AppendDict();
    return array.index(array.count() - 1);
}

} // namespace

void StoreWindowRecord(plistDict& node, std::string_view key, const WindowState& window)
{
    FillWindowRecord(RecordNode(node, key), window);
}

std::optional<WindowState> ReadWindowRecord(plistDict& node, std::string_view key,
                                            const WindowState& current)
{
    if (!node.Exists(key))
        StoreWindowRecord(node, key, current);
    if (!HoldsNode(node, key))
        return std::nullopt;
    plistDict& record = node.child(key);
    WindowState window;
    window.title = record.GetString("windowName");
    plistDict& bounds = record.child("WindowPos");
    window.left = bounds.GetInteger("left");
    window.top = bounds.GetInteger("top");
    window.width = bounds.GetInteger("width");
    window.height = bounds.GetInteger("height");
    return window;
}

void AppendWindowRecord(plistDict& node, const WindowState& window)
{
    if (node.CheckArray())
        FillWindowRecord(AppendedElement(node), window);
}

std::string ControlKey(std::string_view name, std::int32_t index)
{
    return std::string(name) + "." + std::to_string(index);
}

void StoreListRecord(plistDict& node, std::string_view controlKey, const ListState& list)
{
    // Removed first so that nothing of the old record, its elements included, stays in the new
    // one; StoreWindowRecord, in contrast, fills the record it finds.
    if (node.Exists(controlKey))
        node.Remove(controlKey);
    FillListRecord(RecordNode(node, controlKey), list);
}

StoredList ReadListRecord(plistDict& node, std::string_view controlKey, const ListState& current,
                          std::int32_t columns)
{
    if (!node.Exists(controlKey))
        StoreListRecord(node, controlKey, current);
    StoredList stored;
    if (!HoldsNode(node, controlKey))
        return stored;
    plistDict& record = node.child(controlKey);
    stored.text = record.GetString("default");
    plistDict& elements = record.child("elements");
    // At least 1, so that row[0] below exists even for a column count of 0 or less.
    const std::size_t width = static_cast<std::size_t>(std::max(columns, 1));
    for (std::int32_t i = 0; i < elements.count(); ++i) {
        const std::string key = std::to_string(i);
        std::vector<std::string> row(width);
        if (width == 1 || !plistDict::IsNodeType(elements.GetType(key))) {
            row[0] = elements.GetString(key);
        } else {
            plistDict& cells = elements.index(i);
            // With a width of 3, two stored cells leave the last one empty, and of five stored
            // cells the last two are not read.
            const std::int32_t used = std::min(cells.count(), static_cast<std::int32_t>(width));
            for (std::int32_t j = 0; j < used; ++j)
                row[static_cast<std::size_t>(j)] = cells.GetString(std::to_string(j));
        }
        // An empty default means that no row was chosen.
        if (!stored.text.empty() && PlistText::SameText(row[0], stored.text))
            stored.chosenRow = i;
        // The move empties the row, so its first cell has to be compared before this.
        stored.rows.push_back(std::move(row));
    }
    return stored;
}

void AppendListRecord(plistDict& node, const ListState& list)
{
    // When CheckArray answers false, nothing is appended and the node gets no partial record.
    if (node.CheckArray())
        FillListRecord(AppendedElement(node), list);
}

} // namespace InterfaceState
