#pragma once
// WindowManager: the document a window stands for and its modified mark.
//
// The document is held as a file reference (FileManager), so a document the
// user renames in its folder while the window is open is still found, and
// the window's file path (its proxy in the title bar) follows it when read.
#include <QWidget>

#include <filesystem>
#include <optional>

namespace WindowManager {

// The window's document as it resolves now; nothing when the window has
// none or the file is gone.
std::optional<std::filesystem::path> DocumentFile(QWidget* window);
// Nothing removes the document.
void SetDocumentFile(QWidget* window, const std::optional<std::filesystem::path>& file);

// The window's modified mark (shown in its title where the title holds
// "[*]").
bool IsModified(const QWidget* window);
void SetIsModified(QWidget* window, bool modified);

} // namespace WindowManager
