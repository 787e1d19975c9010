/*
 * Builds stamps from a path or an open descriptor. Both ways end in OfStatus, so their results can
 * be compared field by field.
 */
#include "core/platform/FileStamp.h"

#include <sys/stat.h>

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& file)
{
    struct stat info = {};
    if (file.empty() || ::stat(file.c_str(), &info) != 0)
        return std::nullopt;
    return OfStatus(info);
}

std::optional<FileStamp> FileStamp::OfOpenFile(int fd)
{
    struct stat info = {};
    // The descriptor stays with its file through a rename, so another file put at the path cannot
    // be stamped instead.
    if (fd < 0 || ::fstat(fd, &info) != 0)
        return std::nullopt;
    return OfStatus(info);
}

FileStamp FileStamp::OfStatus(const struct stat& info)
{
    FileStamp stamp;
    stamp.seconds = info.st_mtim.tv_sec;
    stamp.nanoseconds = info.st_mtim.tv_nsec;
    stamp.size = static_cast<std::uintmax_t>(info.st_size);
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    return stamp;
}
