#include "core/platform/InPlaceWrite.h"

#include "core/platform/FileBeside.h"
#include "core/platform/OpenDescriptor.h"
#include "core/platform/SystemReason.h"
#include "core/platform/WriteCalls.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace InPlaceWrite {
namespace {

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = WriteCalls::Write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes `to` hold exactly what `from` holds, on disk; false with errno set
// when a step fails.
bool CopyOver(int from, int to)
{
    if (::lseek(from, 0, SEEK_SET) < 0 || ::lseek(to, 0, SEEK_SET) < 0)
        return false;
    std::array<char, 65536> buffer {};
    off_t length = 0;
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (!WriteAll(to, buffer.data(), static_cast<std::size_t>(got)))
            return false;
        length += got;
    }
    return WriteCalls::Truncate(to, length) == 0 && WriteCalls::Sync(to) == 0;
}

Result Failed(int errorNumber)
{
    return {false, errorNumber, {}, std::nullopt};
}

} // namespace

Result Write(const std::filesystem::path& target, const FileStamp& judged,
             const std::filesystem::path& content)
{
    const OpenDescriptor file(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return Failed(errno);
    struct stat status
    {
    };
    if (::fstat(file.get(), &status) != 0)
        return Failed(errno);
    if (!S_ISREG(status.st_mode) || status.st_dev != judged.device || status.st_ino != judged.inode)
        return {false, 0, target.string() + " was replaced by another file while it was written",
                std::nullopt};
    const OpenDescriptor newContent(::open(content.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat newStatus
    {
    };
    if (newContent.get() < 0 || ::fstat(newContent.get(), &newStatus) != 0)
        return Failed(errno);

    // The old content, kept beside the file until the new is whole; only its
    // writer may read it, as the file may be another user's.
    std::filesystem::path kept;
    const OpenDescriptor copy(FileBeside::Create(target, kept, 0600));
    if (copy.get() < 0)
        return Failed(errno);
    if (!CopyOver(file.get(), copy.get())) {
        const int reason = errno;
        ::unlink(kept.c_str());
        return Failed(reason);
    }
    // A full disk or a used-up quota refuses the room before any byte
    // changes; a file system that cannot reserve it is written all the same.
    if (newStatus.st_size > status.st_size) {
        const int reserved = ::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, newStatus.st_size);
        if (reserved != 0 && (errno == ENOSPC || errno == EDQUOT)) {
            const int reason = errno;
            ::unlink(kept.c_str());
            return Failed(reason);
        }
    }
    if (!CopyOver(newContent.get(), file.get())) {
        const int reason = errno;
        if (!CopyOver(copy.get(), file.get()))
            return {false, 0,
                    SystemReason::Text(reason) +
                        "; the earlier content could not be put back and is kept in " +
                        kept.string(),
                    std::nullopt};
        ::unlink(kept.c_str());
        return Failed(reason);
    }
    ::unlink(kept.c_str());
    return {true, 0, {}, FileStamp::OfOpenFile(file.get())};
}

} // namespace InPlaceWrite
