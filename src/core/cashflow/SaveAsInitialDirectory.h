#pragma once
// The folder the lease document's Save As dialog and the companion
// document's save dialog open in: none at start-up (the platform's default
// folder), then the folder of the file last chosen in either. Not kept in
// the preferences.
#include <filesystem>
#include <optional>

namespace MGlobalsAndConstants {

extern std::optional<std::filesystem::path> gSaveAsInitialDirectory;

} // namespace MGlobalsAndConstants
