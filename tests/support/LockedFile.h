#pragma once
// Locks a file for the length of a test so that no user of the machine may
// write it: its write permissions go, and when this process may write it all
// the same (the superuser, as CI runs), it is given the immutable attribute
// as well, which binds the superuser too. Everything is undone at the end,
// so the scratch folder can be removed.
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace TestFiles {

// Sets or clears attribute flags (FS_IMMUTABLE_FL, FS_APPEND_FL) of a file;
// false when the file system or this process's rights do not allow it.
inline bool SetAttributeFlags(const std::filesystem::path& file, int flags, bool on)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int now = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &now) == 0;
    if (done) {
        now = on ? now | flags : now & ~flags;
        done = ::ioctl(fd, FS_IOC_SETFLAGS, &now) == 0;
    }
    ::close(fd);
    return done;
}

class LockedFile
{
public:
    explicit LockedFile(std::filesystem::path file) : file_(std::move(file))
    {
        namespace fs = std::filesystem;
        fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read |
                            fs::perms::others_read);
        if (::access(file_.c_str(), W_OK) == 0)
            immutable_ = SetAttributeFlags(file_, FS_IMMUTABLE_FL, true);
    }
    ~LockedFile()
    {
        if (immutable_)
            SetAttributeFlags(file_, FS_IMMUTABLE_FL, false);
    }
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    // Whether this process may no longer write the file.
    bool locked() const { return ::access(file_.c_str(), W_OK) != 0; }
    // How: for a test's message when it could not be locked.
    std::string how() const
    {
        return immutable_ ? "write permissions removed and made immutable"
                          : "write permissions removed (the immutable attribute could not "
                            "be set: run as the superuser on a file system that keeps it)";
    }

private:
    std::filesystem::path file_;
    bool immutable_ = false;
};

} // namespace TestFiles
