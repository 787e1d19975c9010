#pragma once
// The list of localized strings, loaded once at start-up from the
// application's resources. The module owns the loaded list; a new load
// replaces it, and it is released when the program ends.
#include <filesystem>

class plist;

namespace MLocalizedStrings {

// The loaded list, or null before the first load. A missing or damaged file
// still gives a list: empty, with its error set.
const plist* localizedStrings();

// Loads "LocalizedStrings.plist" from the application's resources folder.
// Reports nothing to the user.
void ReadLocalizedStrings();
// The same from a given resources folder.
void ReadLocalizedStrings(const std::filesystem::path& resourcesFolder);

} // namespace MLocalizedStrings
