#pragma once
// The question asked before a save dialog's answer replaces a file. The save
// dialogs leave the question to their callers: a caller first completes the
// name (a document or export suffix) and then asks about the file it will
// really write, so that the question never names another file.
#include <filesystem>
#include <functional>

class QWidget;

namespace ReplaceQuestion {

// Hands `then` whether `file` may be written: true when nothing is there
// (answered at once), or when the user, asked modal within `window`, chose
// Replace. False, once the user has been told so, when what is there is no
// file (a folder, a named pipe, a socket, a device): the caller asks again.
void AskMayReplace(const std::filesystem::path& file, QWidget* window,
                   std::function<void(bool)> then);

} // namespace ReplaceQuestion
