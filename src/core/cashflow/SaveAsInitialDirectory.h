#pragma once
// The folder last used in a file dialog: none at start-up, then the folder
// of the file last chosen in the Open, Save As, Export or companion save
// dialog. The dialogs of a document without a file open there. Not kept in
// the preferences.
#include <filesystem>
#include <optional>

namespace MGlobalsAndConstants {

extern std::optional<std::filesystem::path> gSaveAsInitialDirectory;

} // namespace MGlobalsAndConstants
