#pragma once
// What tells whether a file is still the one a program read: its modification
// time, its size and its file number. A document keeps the stamp of its file
// from when it was read or last saved; a different stamp at the next save
// means another program wrote the file in between (a save that replaces the
// file by rename gives it a new file number as well). The stamp is taken from
// the very file that was read or written (its open descriptor), never looked
// up again by its name afterwards: a file put in its place in between would
// otherwise pass for the one read.
#include <cstdint>
#include <filesystem>
#include <optional>

struct stat;

struct FileStamp
{
    std::int64_t seconds = 0;     // modification time
    std::int64_t nanoseconds = 0; // within the second
    std::uintmax_t size = 0;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;

    bool operator==(const FileStamp&) const = default;

    // The stamp of the file now; nothing when it cannot be examined.
    static std::optional<FileStamp> Of(const std::filesystem::path& file);
    // The stamp of the open file `fd`; nothing when it cannot be examined.
    static std::optional<FileStamp> OfOpenFile(int fd);
    // The stamp the file status `status` describes.
    static FileStamp OfStatus(const struct stat& status);
};
