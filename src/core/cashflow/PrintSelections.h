#pragma once
// What a new lease document prints, and the texts its print fields start
// with: settings of the user's, read from the preference file at start-up and
// copied into each new document. Entries 0 to 7 are the print items of a
// lease (LeasePrintItem); 8 to 10 only an imported first-version preference
// file fills, and nothing reads them.
#include <array>
#include <cstddef>
#include <string>

namespace MPrinting {

inline constexpr std::size_t kPrintEntries = 11;

// Whether a new document prints each item; all off until the print defaults
// are set at start-up.
extern std::array<bool, kPrintEntries> gPrint;
// The default texts of a new document's print fields (0 title, 1 prepared by,
// 2 prepared for, 4 note); empty unless a first-version preference file was
// imported.
extern std::array<std::string, kPrintEntries> gPrintString;

} // namespace MPrinting
