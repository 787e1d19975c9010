#pragma once
// Reading back what a lease window's lists show: a cell's text, and a shown
// amount as a whole number of units of its last decimal, for tests that add
// the figures up as a user does by hand.
#include "ui/controls/ListBox.h"

#include <cstdint>
#include <string>

inline std::string CellText(const ListBox& list, int row, int column)
{
    return list.model()->data(list.model()->index(row, column)).toString().toStdString();
}

// A shown amount ("." and "," separators) in units of its last decimal: the
// amounts of one lease all show the same decimals, so they add up as whole
// numbers. An empty cell is 0.
inline std::int64_t ShownUnits(const std::string& text)
{
    std::int64_t units = 0;
    for (char c : text)
        if (c >= '0' && c <= '9')
            units = units * 10 + (c - '0');
    return text.rfind('-', 0) == 0 ? -units : units;
}
