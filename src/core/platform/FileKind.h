#pragma once
// What stands at a path, told by its status alone, so that a path is judged
// before anything opens it: opening a named pipe waits for its other end, and
// reading a device may never end. The one judgement of every path the program
// writes or reads for the user (a document, an export, a PDF file, the
// preference file).
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>

namespace FileKind {

enum class Kind {
    Nothing, // nothing at the path, or its status cannot be had
    RegularFile,
    Folder,
    NamedPipe,
    Device,
    Socket,
};

// The kind of what the path names; a link is followed.
Kind Of(const std::filesystem::path& path);
// The kind a status's mode gives.
Kind OfMode(mode_t mode);

// What the kind is, as a message names it: "a folder", "a named pipe",
// "a device", "a socket"; empty for a regular file or nothing.
std::string Noun(Kind kind);

// Why a path whose kind is `kind` is no file to replace or write, naming it
// as `named`: "<named> is a folder", "<named> is not a regular file"; none
// for a regular file or nothing at the path.
std::optional<std::string> NotAFile(const std::string& named, Kind kind);
// The same for what stands at `path` now, named by the path as given. The
// path is never opened.
std::optional<std::string> NotAFile(const std::filesystem::path& path);

} // namespace FileKind
