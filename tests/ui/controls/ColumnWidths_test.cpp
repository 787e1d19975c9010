// The width text of a list's columns: pixels, shares of what is left, hidden
// columns, and entries that are missing or no number.
#include "ui/controls/ColumnWidths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case
{
    std::string text;
    int columns;
    int available;
    std::vector<int> widths;
};

} // namespace

TEST(ColumnWidths, PixelsSharesAndHiddenColumns)
{
    const Case cases[] = {
        // The schedule's normal and escrow layouts in a list 746 pixels wide.
        {"80, 80, 75*, 75*, 0, 75*, 0, 80*", 8, 746, {80, 80, 144, 144, 0, 144, 0, 154}},
        {"80, 80, 75*, 75*, 75*, 75*, 75*, 80*", 8, 746, {80, 80, 96, 97, 96, 97, 96, 104}},
        // The information list: four equal shares; the rounding adds up.
        {"160*, 160*, 160*, 160*", 4, 745, {186, 186, 186, 187}},
        // Pixel columns wider than the list leave the shares nothing.
        {"300, 300, 1*", 3, 500, {300, 300, 0}},
        // Missing entries and entries that are no number take one share each.
        {"100", 3, 300, {100, 100, 100}},
        {"100, x, *", 3, 300, {100, 100, 100}},
        {"0*, 1*", 2, 100, {0, 100}},
        {"", 2, 100, {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColumnWidths::Layout(c.text, c.columns, c.available), c.widths);
    }
}
