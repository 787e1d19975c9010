#include "core/platform/RegularFile.h"

#include "core/platform/OpenDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace RegularFile {
namespace {

std::function<void()>& AfterRead()
{
    static std::function<void()> step;
    return step;
}

Outcome Read(const std::filesystem::path& file, std::uintmax_t limit, bool whole,
             std::string& bytes, FileStamp* stamp)
{
    bytes.clear();
    struct stat status
    {
    };
    if (::stat(file.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Outcome::Missing : Outcome::Unreadable;
    if (!S_ISREG(status.st_mode))
        return Outcome::NotRegular;
    // O_NONBLOCK: should the path have become a pipe since, the open does not
    // wait for a writer, and the test below refuses it.
    const OpenDescriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return Outcome::Unreadable;
    if (::fstat(fd.get(), &status) != 0)
        return Outcome::Unreadable;
    if (!S_ISREG(status.st_mode))
        return Outcome::NotRegular;
    const FileStamp opened = FileStamp::OfStatus(status);
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (whole && size > limit)
        return Outcome::TooLarge;
    // Read to the end rather than to the size found, bounded all the same, for
    // a file that grows or shrinks while it is read: one byte beyond the limit
    // tells a whole read that the file grew past it.
    const std::uintmax_t most = whole ? limit + 1 : limit;
    bytes.resize(static_cast<std::size_t>(std::min(size + 1, most)));
    std::size_t have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have >= most)
                break;
            bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(2 * have + 4096, most)));
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + have, bytes.size() - have);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            bytes.clear();
            return Outcome::Unreadable;
        }
        if (got == 0)
            break;
        have += static_cast<std::size_t>(got);
    }
    bytes.resize(have);
    if (AfterRead())
        AfterRead()();
    if (whole && have > limit) {
        bytes.clear();
        return Outcome::TooLarge;
    }
    if (stamp)
        *stamp = opened;
    return Outcome::Read;
}

} // namespace

Outcome ReadWhole(const std::filesystem::path& file, std::uintmax_t limit, std::string& bytes,
                  FileStamp* stamp)
{
    return Read(file, limit, true, bytes, stamp);
}

Outcome ReadStart(const std::filesystem::path& file, std::uintmax_t limit, std::string& bytes,
                  FileStamp* stamp)
{
    return Read(file, limit, false, bytes, stamp);
}

ScopedAfterRead::ScopedAfterRead(std::function<void()> step)
    : previous_(std::exchange(AfterRead(), std::move(step)))
{}

ScopedAfterRead::~ScopedAfterRead()
{
    AfterRead() = std::move(previous_);
}

} // namespace RegularFile
