#pragma once
// Helpers of the output tests: a page setup by resolution and printable
// size, and the guard that gives the page layout back its start state.
#include "output/MPrinting.h"
#include "support/RecordingPrintHost.h"

#include <cstdint>

inline PageSetup Page(std::int32_t resolution, std::int32_t width, std::int32_t height)
{
    return PageSetup {resolution, resolution, width, height, {}};
}

// Lays out a page of that setup: geometry, page 1, pen at the top.
inline void UsePage(const PageSetup& setup)
{
    MPrinting::gPrinterSetup = setup;
    MPrinting::SetPageProperties();
}
