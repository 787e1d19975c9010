#pragma once
// Replaces a file's content without ever leaving it half written: the new
// content goes to a new file in the target's folder, every write is checked
// and flushed to disk, and only then is the new file renamed over the target.
// Any failure removes the new file and leaves the target as it was.
#include "core/platform/FileStamp.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace SafeFileWriter {

struct Result
{
    bool ok = false;
    // Empty on success; otherwise "Could not open file for saving" when no
    // new file could be made beside the target (or the target may not be
    // written), or "Could not write " and the path when the writing failed;
    // either followed by ": " and the reason: the system's where it gave one
    // ("Permission denied", "Read-only file system", "No space left on
    // device"), else the writer's own ("/home/u/pipe is not a regular
    // file", "/home/u/leases is a folder"). When the target's folder may
    // not be written, the reason is folderRefusal.
    std::string message;
    // Set when the folder is the cause: no new file may be made in it (its
    // permissions, a read-only file system), whether or not the target may
    // be written. The reason then, naming the folder and the system's reason
    // (CFileWriter::reason): "the folder "/home/u/leases" may not be written
    // (Permission denied)".
    std::string folderRefusal;
    // The system's error number of the failure ("No space left on device"
    // is ENOSPC); 0 when the writer refused by itself (a target that is no
    // regular file).
    int errorNumber = 0;
    // On success, the stamp of the file written, taken from that very file
    // (CFileWriter::writtenStamp).
    std::optional<FileStamp> stamp;

    explicit operator bool() const { return ok; }
};

// Writes `content` to `target`. A target that exists keeps its permission
// bits, owner and group (CFileWriter); a symbolic link is followed, so the
// file it names is replaced. A target that exists but may not be written is
// refused.
Result Write(const std::filesystem::path& target, std::string_view content);

} // namespace SafeFileWriter
