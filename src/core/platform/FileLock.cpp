#include "core/platform/FileLock.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// The immutable or append-only attribute of a regular file. Only a regular
// file is opened, and without waiting, so nothing at the path is ever waited
// on or set going; a file that may not be read, or a file system without
// such attributes, answers false and leaves the answer to the write check.
bool HasLockingAttribute(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    const bool read = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return read && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

} // namespace

namespace FileLock {

bool IsLocked(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return false;
    // The write check sees permissions and a read-only mount; the superuser
    // passes its permission part, so the attributes are asked as well.
    return HasLockingAttribute(file) || ::access(file.c_str(), W_OK) != 0;
}

} // namespace FileLock
