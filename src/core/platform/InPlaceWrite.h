#pragma once
// Writes new content into an existing file itself, rather than renaming a
// new file over it: for a file that a new one could replace only by taking it
// from its owner (another user's file, or one whose group its writer is not
// in; in a folder that lets only a file's owner replace it, the only way at
// all). The file keeps its owner, group, permissions and links.
//
// It is never left half written by a failure: the new content is already
// whole on disk in a file beside it, and the old content is copied to a
// second file beside it before the first byte changes. Room for the new
// length is reserved first where the file system can; a failure while the
// file is written puts the old content back and removes the copy. Only when
// even that fails (or the program stops in between) does the copy stay, and
// the failure names it.
#include "core/platform/FileStamp.h"

#include <filesystem>
#include <optional>
#include <string>

namespace InPlaceWrite {

struct Result
{
    bool ok = false;
    // The system's error number of the failure; 0 on success, or when the
    // reason is the writer's own.
    int errorNumber = 0;
    // The writer's own reason, when errorNumber is 0 and the write failed.
    std::string reason;
    // The file's stamp as written, taken from the file itself.
    std::optional<FileStamp> stamp;
};

// Writes the content of the file `content` into `target`, which must still
// be the file `judged` stamped (its device and inode) when it was judged.
Result Write(const std::filesystem::path& target, const FileStamp& judged,
             const std::filesystem::path& content);

} // namespace InPlaceWrite
