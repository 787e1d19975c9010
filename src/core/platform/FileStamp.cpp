#include "core/platform/FileStamp.h"

#include <sys/stat.h>

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& file)
{
    struct stat info = {};
    if (file.empty() || ::stat(file.c_str(), &info) != 0)
        return std::nullopt;
    FileStamp stamp;
    stamp.seconds = info.st_mtim.tv_sec;
    stamp.nanoseconds = info.st_mtim.tv_nsec;
    stamp.size = static_cast<std::uintmax_t>(info.st_size);
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    return stamp;
}
