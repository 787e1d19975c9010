#pragma once
// The system calls of a safe write, each of which the system may refuse
// (create, write, sync, close, rename), made in one place so that a test can
// have one of them refused with the error number a full disk, a read-only
// file system or a lost quota gives. Each answers as the system call does:
// -1 with errno set when it fails. Outside tests nothing is refused here.
#include <cstddef>
#include <sys/types.h>

namespace WriteCalls {

enum class Step { Create, Write, Sync, Close, Rename };

// open(path, flags, mode) for a new file.
int Create(const char* path, int flags, mode_t mode);
ssize_t Write(int fd, const void* data, std::size_t size);
int Sync(int fd);
// Closes the descriptor whatever it answers, as close() does.
int Close(int fd);
int Rename(const char* from, const char* to);

// Has every later call of `step` fail with `errorNumber` while it lives.
class ScopedRefusal
{
public:
    ScopedRefusal(Step step, int errorNumber);
    ~ScopedRefusal();
    ScopedRefusal(const ScopedRefusal&) = delete;
    ScopedRefusal& operator=(const ScopedRefusal&) = delete;

private:
    Step step_;
    int previous_;
};

} // namespace WriteCalls
