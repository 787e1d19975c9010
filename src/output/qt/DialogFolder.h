#pragma once
// Where the file dialogs open: where the user works. A dialog that saves
// something of a document (Save As, Export, Save As Pallard) opens in the
// document's own folder; a document without a file (a new one) opens in the
// folder last used in a file dialog in this run. Open starts in the folder of
// the front document, else the folder last used, else the home folder. The
// folder last used is not kept in the preferences.
#include <filesystem>
#include <optional>

namespace DialogFolder {

// The folder a save dialog for the document of this file opens in; none
// leaves the choice to the platform (nothing was used yet).
std::optional<std::filesystem::path>
ForDocument(const std::optional<std::filesystem::path>& documentFile);

// The folder the Open dialog starts in, given the front document's file.
std::filesystem::path ForOpen(const std::optional<std::filesystem::path>& frontDocumentFile);

// The folder of a file the user chose in a file dialog becomes the folder
// last used.
void Remember(const std::filesystem::path& chosenFile);

} // namespace DialogFolder
