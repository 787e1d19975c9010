#pragma once
// The system calls of a safe write, each of which the system may refuse
// (create, write, sync, close, rename, and giving a new file its owner or
// cutting a file to its length), made in one place so that a test can have
// one of them refused with the error number a full disk, a read-only file
// system, a lost quota or a user without the right gives, or have another
// program act just after one. Each answers as the system call does: -1 with
// errno set when it fails. Outside tests nothing is refused here.
#include <cstddef>
#include <functional>
#include <sys/types.h>

namespace WriteCalls {

enum class Step { Create, Write, Sync, Close, Rename, Chown, Truncate };

// open(path, flags, mode) for a new file.
int Create(const char* path, int flags, mode_t mode);
ssize_t Write(int fd, const void* data, std::size_t size);
int Sync(int fd);
// Closes the descriptor whatever it answers, as close() does.
int Close(int fd);
int Rename(const char* from, const char* to);
// fchown(fd, owner, group).
int Chown(int fd, uid_t owner, gid_t group);
// ftruncate(fd, length).
int Truncate(int fd, off_t length);

// Has every later call of `step` fail with `errorNumber` while it lives;
// or, with `allowed` and `times`, lets the first `allowed` calls run and
// refuses the `times` after them (a negative `times`: all after them).
class ScopedRefusal
{
public:
    ScopedRefusal(Step step, int errorNumber, int allowed = 0, int times = -1);
    ~ScopedRefusal();
    ScopedRefusal(const ScopedRefusal&) = delete;
    ScopedRefusal& operator=(const ScopedRefusal&) = delete;

    struct Refusal
    {
        int errorNumber = 0; // 0 lets the step run
        int allowed = 0;
        int times = -1;
    };

private:
    Step step_;
    Refusal previous_;
};

// Runs `then` just after every later call of `step` that succeeded, while it
// lives: another program's move between two of the writer's own.
class ScopedAfter
{
public:
    ScopedAfter(Step step, std::function<void()> then);
    ~ScopedAfter();
    ScopedAfter(const ScopedAfter&) = delete;
    ScopedAfter& operator=(const ScopedAfter&) = delete;

private:
    Step step_;
    std::function<void()> previous_;
};

} // namespace WriteCalls
