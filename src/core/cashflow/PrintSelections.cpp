/*
 * Storage for the print defaults, with the flags starting false.
 */
#include "core/cashflow/PrintSelections.h"

namespace MPrinting {

std::array<bool, kPrintEntries> gPrint {};
std::array<std::string, kPrintEntries> gPrintString;

} // namespace MPrinting
