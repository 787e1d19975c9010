#pragma once
// A column heading of the printed schedule, fitted to its column: wrapped at
// its blanks onto as few lines as the column's width allows, and a line that
// is still too wide (a single long word) printed in a smaller text size, so
// that no heading runs into the next one.
#include "output/PageGraphics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PrintedHeading {

// One line of a heading and the text size, in points, it is printed in.
struct Line
{
    std::string text;
    std::int32_t size = 0;

    bool operator==(const Line&) const = default;
};

// The heading's lines from the top, measured bold in the face set on the
// page graphics, as MPrinting::PrintText draws them, against `room` device
// pixels; `size` is the heading's own text size in points. Leaves the text
// at that size, bold. A heading without a word is one empty line.
std::vector<Line> Fit(PageGraphics& g, const std::string& heading, std::int32_t room,
                      std::int32_t size);

} // namespace PrintedHeading
