#pragma once
// The texts of the questions asked before a file is replaced, and of the
// reasons a file cannot be opened. Each names the file, so the user knows
// which file is meant and what is true of it. Plain C++; line ends inside the
// texts are carriage returns.
#include "core/platform/FileKind.h"
#include "core/platform/RegularFile.h"
#include "texts/MAlertTexts.h"

#include <filesystem>
#include <string>

namespace FileAlertTexts {

// Asked when the file a save dialog's answer will write exists already:
// "Replace" (action) or "Cancel".
MAlertTexts::AlertText ReplaceExisting(const std::filesystem::path& file);

// Asked when a document's file was changed by another program since it was
// read or last saved: "Save" (action) or "Cancel", the default, so that
// Return writes nothing.
MAlertTexts::AlertText ChangedByAnotherApplication(const std::filesystem::path& file);
// The same question when the other writer was another lease window of this
// program, which it says.
MAlertTexts::AlertText ChangedByAnotherWindow(const std::filesystem::path& file);

// A save dialog's answer names something that is no file (a folder, a
// named pipe, a device, a socket): nothing may replace it, and the dialog
// comes back for another name. `kind` is what stands there.
MAlertTexts::AlertText NotAFileToReplace(const std::filesystem::path& file, FileKind::Kind kind);
// A document's own file was replaced by something that is no file while
// the window held it: the document is saved where the user says instead.
MAlertTexts::AlertText DocumentFileIsNoFile(const std::filesystem::path& file, FileKind::Kind kind);

// Why a file cannot be opened at all, before any reader sees it.
std::string DoesNotExist(const std::filesystem::path& file);
std::string IsAFolder(const std::filesystem::path& file);
// A pipe, a device or a socket, named as what it is.
std::string IsNoDocumentFile(const std::filesystem::path& file, FileKind::Kind kind);
std::string MayNotBeRead(const std::filesystem::path& file);
std::string LargerThanADocument(const std::filesystem::path& file);

// What the help window shows in place of a page that could not be read
// (`outcome` anything but Read), saying why: what stands there, when that
// is no file, is `kind`.
std::string HelpPageUnreadable(const std::filesystem::path& page, RegularFile::Outcome outcome,
                               FileKind::Kind kind);

// A document a lease reader refused that carries a newer version than this
// program writes: the standard sentence of the open alert, then the
// reader's own reason, which names the file.
std::string RefusedByReader(const std::string& reason);
// A file that is no well-formed property list: why, naming the line.
std::string Damaged(const std::filesystem::path& file, const std::string& reason);

} // namespace FileAlertTexts
