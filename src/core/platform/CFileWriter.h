#pragma once
// Writes a file without touching the old one until the new content is whole:
// the caller writes to a new file beside the target (same folder, a name no
// other file has), every write is checked, and only a complete write replaces
// the target, by rename. A write that fails or is abandoned removes the new
// file and leaves the target as it was; the destructor never commits.
// The new file takes the owner, group and permissions of the file it
// replaces. Where this user may not give it that owner and group, the
// complete new content is written into the file itself (InPlaceWrite), so
// that a save never takes a file from its owner.
//
//     CFileWriter writer(target);
//     if (std::ostream* out = writer.OpenForWriting("PallardBinary")) {
//         *out << content;
//         saved = writer.DoneWriting();
//     }
#include "core/platform/FileDescriptorBuffer.h"
#include "core/platform/FileStamp.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

class CFileWriter
{
public:
    // No target (nullopt, or an empty path) makes every open fail.
    explicit CFileWriter(const std::optional<std::filesystem::path>& target);
    // Abandons an unfinished write: the new file goes, the target stays.
    ~CFileWriter();
    CFileWriter(const CFileWriter&) = delete;
    CFileWriter& operator=(const CFileWriter&) = delete;

    // The stream to write the new content to, or null when no target was
    // given, the target is a folder or another thing than a plain file, a
    // writer is already open, or no new file can be made in the target's
    // folder. The type name is the caller's name for the kind of file; it
    // changes nothing here (type and creator codes are the caller's).
    std::ostream* OpenForWriting(std::string_view fileType);

    // Finishes the write: flushes and syncs the new file and renames it over
    // the target. False when nothing was opened, any write failed or the
    // replacement failed; the target is then unchanged and the new file
    // removed. After a successful finish a second call answers true and
    // changes nothing.
    bool DoneWriting();

    // Why the last open or finish failed, with the reason the system gave
    // where it gave one; empty after success.
    const std::string& errorMessage() const { return errorMessage_; }
    // The system's error number of that failure; 0 when the system named
    // no reason (or after success).
    int errorNumber() const { return errorNumber_; }
    // The reason alone: the system's text for that error number, or the
    // writer's own message where the system named no reason ("… is a
    // folder", "… is not a regular file"); empty after success. When the
    // folder refused the new file, the folder and the system's text: "the
    // folder "/home/u/leases" may not be written (Permission denied)".
    std::string reason() const;
    // The folder that refused the new file beside the target, when the last
    // open failed because that folder may not be written (its permissions, a
    // read-only file system): the true cause of the failure, whether or not
    // the target itself may be written. None otherwise.
    const std::optional<std::filesystem::path>& unwritableFolder() const
    {
        return unwritableFolder_;
    }
    // After a successful finish: the stamp of the file written, taken from
    // the written file itself before it took the target's place. Nothing
    // otherwise.
    const std::optional<FileStamp>& writtenStamp() const { return writtenStamp_; }
    // Whether the content goes into the target itself, since a new file
    // could not take the target's owner and group (known once opened).
    bool writesInPlace() const { return inPlace_; }

protected:
    // The replacement step of DoneWriting: the new file takes the target's
    // place in one rename, so no moment leaves neither content in place.
    bool QWCopyTempToFile();

    std::optional<std::filesystem::path> file;
    // The new file, from OpenForWriting until it replaced the target or was
    // removed.
    std::optional<std::filesystem::path> temp;
    std::unique_ptr<std::ostream> stream;

private:
    enum class State { Unopened, Writing, Done, Failed };

    // Record the failure, naming the system's reason for an error number
    // other than 0.
    std::ostream* Refuse(std::string message, int errorNumber = 0);
    bool Fail(std::string message, int errorNumber = 0);
    void RemoveTemp();

    std::unique_ptr<FileDescriptorBuffer> buffer_;
    // The file that is replaced: the target, or the file its link names.
    std::filesystem::path destination_;
    State state_ = State::Unopened;
    std::string errorMessage_;
    int errorNumber_ = 0;
    std::optional<std::filesystem::path> unwritableFolder_;
    bool inPlace_ = false;
    // The target as it was judged when the write was opened.
    FileStamp judged_;
    std::optional<FileStamp> writtenStamp_;
};
