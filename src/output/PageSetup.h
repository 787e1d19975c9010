#pragma once
// One page setup as the page layout reads it: the printer's resolution and
// the printable area in its device pixels, and the setup as a text from
// which the platform's page setup is made again.
#include <cstdint>
#include <string>

struct PageSetup
{
    // Device pixels per inch.
    std::int32_t horizontalResolution = 72;
    std::int32_t verticalResolution = 72;
    // The printable area in device pixels.
    std::int32_t printableWidth = 0;
    std::int32_t printableHeight = 0;
    // The serialised page layout (paper, orientation, margins).
    std::string setupString;

    bool operator==(const PageSetup&) const = default;
};
