#pragma once
// The dialog in which the user chooses a document to open, behind one
// function so that tests can answer it.
#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

namespace OpenFileDialog {

using Handler = std::function<std::optional<std::filesystem::path>(
    const QString& title, const QString& filter, const std::filesystem::path& folder)>;

// One file chosen in the platform's open dialog (application-modal, starting
// in `folder`), or nothing when the user cancelled; through the installed
// handler when there is one.
std::optional<std::filesystem::path> Ask(const QString& title, const QString& filter,
                                         const std::filesystem::path& folder);

// Installs a handler in place of the dialog; an empty handler restores the
// dialog. Returns the handler installed before.
Handler SetHandler(Handler handler);

} // namespace OpenFileDialog
