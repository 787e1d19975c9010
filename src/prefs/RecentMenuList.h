#pragma once
// The documents opened or saved lately, newest first, at most ten: the list
// behind File > Open Recent. The preference file keeps it between runs; the
// menu is built from it elsewhere.
//
// An entry is the saved form of a file: its absolute path as it was given
// (links not followed), so that the entry names the file the user chose,
// followed by the file's stamp (device, inode, size and modification time),
// by which the entry finds the document again after it was renamed in its
// folder, and only while it is that document. Entries saved by older
// versions hold the path alone, or the device and inode alone, and are found
// by their path. Two entries are the same file when their canonical paths
// are equal.
#include "core/platform/FileStamp.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace RecentMenu {

inline constexpr std::size_t kMaxItems = 10;

// Index 0 is the newest.
extern std::vector<std::string> List;

void ListRemoveAll();
// Puts an existing file that is not listed yet at the top, then cuts the list
// to kMaxItems. A file that is listed keeps its place; an empty path or a
// file that does not exist changes nothing.
void AddRecentMenuItem(const std::filesystem::path& file);
// Cuts the list to its first kMaxItems entries.
void ListOverflowCheck();
// Whether an entry resolves to the same file; entries that do not resolve
// are passed over.
bool ListItemExists(const std::filesystem::path& file);
// Removes entry `index`; an index outside the list does nothing.
void ListRemoveItem(std::int32_t index);

// The saved form of a file: its absolute path, then, when the file can be
// examined, a NUL (which no path holds) and its stamp as
// "<device>:<inode>:<size>:<seconds>:<nanoseconds>" (the modification time).
std::string SaveInfo(const std::filesystem::path& file);
// The saved form of `file` as it was when `stamp` was taken of it.
std::string SaveInfo(const std::filesystem::path& file, const FileStamp& stamp);
// The file a saved form names: its path while something exists there (a
// program that saves by writing a new file and renaming it over the old one
// changes the inode, not the document); else, when the form carries the
// file's stamp, the regular file of the same folder whose device, inode,
// size and modification time are all the stamp's (the document was
// renamed). A file that took a deleted document's inode, or the document
// renamed and changed since, is not it. Nothing when the path is not
// absolute or neither is found; a stamp that does not read as one is
// ignored.
std::optional<std::filesystem::path> Resolve(std::string_view saveInfo);

} // namespace RecentMenu
