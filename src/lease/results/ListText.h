#pragma once
// The text that selected rows of a list carry when they are dragged out or
// copied: per row the given cells joined by tabs, each row ended by a line
// feed, as Linux text and the exports end their lines (a carriage return
// alone would paste as one line in a terminal or an editor); rows in list
// order, each once, whatever order they were selected in.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ListText {

std::string RowsAsText(std::vector<std::int32_t> rows, std::int32_t rowCount,
                       const std::vector<std::int32_t>& columns,
                       const std::function<std::string(std::int32_t, std::int32_t)>& cell);

} // namespace ListText
