#pragma once
// The records that keep the state of a window or of a list control in a
// property-list node, written and read from plain values so that the widget
// layer (ui/controls/InterfaceState.h) only maps its widgets to them.
//
// Window record, a dictionary: "windowName" (string) and "WindowPos", a
// dictionary of the integers "left", "top", "width" and "height".
// List record, a dictionary under the control key (name "." index):
// "default", the text of the chosen row, and "elements", an array with one
// element per row: the row's text, or for a list of two or more columns an
// array of the row's cells.
#include "core/plist/plistDict.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace InterfaceState {

struct WindowState
{
    std::string title;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const WindowState&) const = default;
};

// Stores the window record under the key; a plain value there is replaced.
// Entries of the record other than its own are kept.
void StoreWindowRecord(plistDict& node, std::string_view key, const WindowState& window);
// The window record under the key, after storing `current` as the record
// when the key is absent. Missing entries read as, and are stored with, an
// empty title and 0. Nothing when the key holds a plain value (reported).
std::optional<WindowState> ReadWindowRecord(plistDict& node, std::string_view key,
                                            const WindowState& current);
// Appends the window record as the next element of an array node.
void AppendWindowRecord(plistDict& node, const WindowState& window);

struct ListState
{
    // The text of the chosen row (of its first cell); empty when none is.
    std::string text;
    // 1 for a pop-up menu or a list of one column.
    std::int32_t columns = 1;
    // Each row's cells, `columns` of them (missing cells are empty).
    std::vector<std::vector<std::string>> rows;
};

// "Rates.2" for a control named Rates with index 2; "Rates.-1" for index -1.
std::string ControlKey(std::string_view name, std::int32_t index);

// Replaces the record under the control key by a new one.
void StoreListRecord(plistDict& node, std::string_view controlKey, const ListState& list);
// The rows of the record under the control key, for a list of `columns`
// columns, after storing `current` when the key is absent. `text` is the
// stored "default", and `chosenRow` the last row whose first cell equals it
// (ASCII letter case ignored), -1 for none or for an empty "default". A row stored as an array
// gives a list of one column an empty row (the getter reports it); a row stored as a text fills the
// first cell of a list of several columns. A plain value under the key reads as no rows (reported).
struct StoredList
{
    std::string text;
    std::vector<std::vector<std::string>> rows;
    std::int32_t chosenRow = -1;
};
StoredList ReadListRecord(plistDict& node, std::string_view controlKey, const ListState& current,
                          std::int32_t columns);
// Appends the record as the next element of an array node.
void AppendListRecord(plistDict& node, const ListState& list);

} // namespace InterfaceState
