#pragma once
// Reading back what a lease window's lists show: a cell's text, a shown
// amount as a whole number of units of its last decimal, for tests that add
// the figures up as a user does by hand, and a row's colour.
#include "ui/controls/ListBox.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <string>

// The colour the schedule list fills a row with while the warning label
// tells of it.
inline constexpr QRgb kWarnedRow = 0xFFCF3F;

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

// The colour of a list row a pixel inside its first cell.
inline QColor RowColour(ListBox& list, int row)
{
    const QImage image = list.viewport()->grab().toImage();
    const QRect cell = list.visualRect(list.model()->index(row, 0));
    return image.pixelColor(cell.topLeft() + QPoint(1, 1));
}
