#pragma once
// A reference to a file that finds the file again after it was given another
// name in its folder: the path it was made from together with the file's
// device and inode numbers. A window's proxy document and anything else that
// must follow a document the user renames keep one of these.
#include "core/platform/FileStamp.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace FileManager {

struct FSRef
{
    std::filesystem::path path; // absolute
    std::uint64_t device = 0;
    std::uint64_t inode = 0; // 0: the file could not be examined when the reference was made
};

// The reference of a file: its absolute path, and its device and inode when
// the file can be examined.
FSRef GetFSRefFromFolderItem(const std::filesystem::path& file);

// The file a reference stands for now: its path when that still names the
// same file; otherwise the entry of the same folder that is the same file
// (the file was renamed); nothing when neither exists. A reference made of a
// file that could not be examined resolves to its path while something
// exists there.
std::optional<std::filesystem::path> GetFolderItemFromFSRef(const FSRef& reference);

// The document a reference stands for now, when only the document itself
// will do: its path while something exists there (a program that saves by
// writing a new file and renaming it over the old one changes the inode, not
// the document); else FindUnchanged in the reference's folder. A file that
// took the inode of a document deleted since, or the document renamed and
// then changed by another program, is not followed; nothing is answered
// then. Open Recent follows its entries this way.
std::optional<std::filesystem::path> FollowUnchanged(const FSRef& reference,
                                                     const FileStamp& stamp);

// The regular file of `folder` (not a link to one) whose stamp is `stamp`,
// a document's as it was last read or written: the same device and inode,
// size and modification time. How a document renamed in its folder is
// found again; nothing when no file there is that document.
std::optional<std::filesystem::path> FindUnchanged(const std::filesystem::path& folder,
                                                   const FileStamp& stamp);

// The file's canonical path (absolute, links and "." and ".." resolved), or
// nothing when the file does not exist. Two paths name the same file when
// their canonical paths are equal, exactly: file names tell letter case apart.
std::optional<std::filesystem::path> CanonicalPath(const std::filesystem::path& file);

} // namespace FileManager
