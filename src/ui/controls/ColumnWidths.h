#pragma once
// The width text of a list's columns, as the windows' designs give it: one
// entry per column, separated by commas. A plain number is a width in pixels;
// a number followed by "*" is a share of the width that the pixel columns
// leave over, in proportion to the number; 0 hides the column. A column
// without an entry, or with one that is not a number, takes one share.
#include <string_view>
#include <vector>

namespace ColumnWidths {

// The pixel width of each of `columns` columns in a list `available` pixels
// wide; 0 for a hidden column. The shared columns together fill exactly what
// the pixel columns leave over (nothing when they leave nothing).
std::vector<int> Layout(std::string_view text, int columns, int available);

} // namespace ColumnWidths
