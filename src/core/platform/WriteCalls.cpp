/*
 * Wraps the system calls of a write so that an entry in a table, one per step, can refuse a call
 * before it runs, and a hook can act after a rename that succeeded. The scoped classes put an
 * entry in place and restore the previous one when destroyed, so nested ones for the same step
 * must end in reverse order. Both tables are shared by the whole process.
 */
#include "core/platform/WriteCalls.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace WriteCalls {
namespace {

// Truncate has to stay the last enumerator: the tables are sized from it and indexed by the step's
// value.
constexpr std::size_t kSteps = static_cast<std::size_t>(Step::Truncate) + 1;

// How each step is refused.
ScopedRefusal::Refusal& RefusalOf(Step step)
{
    static std::array<ScopedRefusal::Refusal, kSteps> refusals {};
    return refusals[static_cast<std::size_t>(step)];
}

std::function<void()>& AfterOf(Step step)
{
    static std::array<std::function<void()>, kSteps> after;
    return after[static_cast<std::size_t>(step)];
}

// Answers `result`, having run what a test put after the step when it
// succeeded.
template <typename Result> Result After(Step step, Result result)
{
    if (result >= 0 && AfterOf(step)) {
        // The hook may make system calls of its own, so errno is put back to what the step left.
        const int kept = errno;
        AfterOf(step)();
        errno = kept;
    }
    return result;
}

// True, with errno set, when the step is refused.
bool Refused(Step step)
{
    ScopedRefusal::Refusal& refusal = RefusalOf(step);
    if (refusal.errorNumber == 0 || refusal.times == 0)
        return false;
    // With allowed 2 and times 1, two calls only count allowed down, the third is refused and
    // brings times to 0, and from the fourth on the test above lets calls run. A negative times is
    // not counted down, so it refuses without end.
    if (refusal.allowed > 0) {
        --refusal.allowed;
        return false;
    }
    if (refusal.times > 0)
        --refusal.times;
    errno = refusal.errorNumber;
    return true;
}

} // namespace

int Create(const char* path, int flags, mode_t mode)
{
    return Refused(Step::Create) ? -1 : ::open(path, flags, mode);
}

ssize_t Write(int fd, const void* data, std::size_t size)
{
    return Refused(Step::Write) ? -1 : ::write(fd, data, size);
}

int Sync(int fd)
{
    return Refused(Step::Sync) ? -1 : ::fsync(fd);
}

int Close(int fd)
{
    // Closed before the refusal is asked, so that a refused close does not leak the descriptor.
    const int closed = ::close(fd);
    return Refused(Step::Close) ? -1 : closed;
}

int Rename(const char* from, const char* to)
{
    return Refused(Step::Rename) ? -1 : After(Step::Rename, ::rename(from, to));
}

int Chown(int fd, uid_t owner, gid_t group)
{
    return Refused(Step::Chown) ? -1 : ::fchown(fd, owner, group);
}

int Truncate(int fd, off_t length)
{
    return Refused(Step::Truncate) ? -1 : ::ftruncate(fd, length);
}

ScopedRefusal::ScopedRefusal(Step step, int errorNumber, int allowed, int times)
    : step_(step), previous_(RefusalOf(step))
{
    // previous_ already holds a copy of the outer refusal with its remaining counts, which then
    // resumes where it stood.
    RefusalOf(step) = {errorNumber, allowed, times};
}

ScopedRefusal::~ScopedRefusal()
{
    RefusalOf(step_) = previous_;
}

ScopedAfter::ScopedAfter(Step step, std::function<void()> then)
    : step_(step), previous_(std::exchange(AfterOf(step), std::move(then)))
{}

ScopedAfter::~ScopedAfter()
{
    AfterOf(step_) = std::move(previous_);
}

} // namespace WriteCalls
