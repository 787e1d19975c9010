/*
 * Turns selected row numbers into tab-separated text, cleaning up its own copy of the selection
 * and asking the caller's function for the cell texts.
 */
#include "lease/results/ListText.h"

#include <algorithm>

namespace ListText {

std::string RowsAsText(std::vector<std::int32_t> rows, std::int32_t rowCount,
                       const std::vector<std::int32_t>& columns,
                       const std::function<std::string(std::int32_t, std::int32_t)>& cell)
{
    // std::unique drops only neighbouring duplicates, so the sort must come first: 3, 1, 3 becomes
    // 1, 3.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::string text;
    for (const std::int32_t row : rows) {
        if (row < 0 || row >= rowCount)
            continue;
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i > 0)
                text += '\t';
            text += cell(row, columns[i]);
        }
        text += '\n';
    }
    return text;
}

} // namespace ListText
