#pragma once
// An open file descriptor that is closed however the code using it ends.
#include <unistd.h>

class OpenDescriptor
{
public:
    explicit OpenDescriptor(int fd) : fd_(fd) {}
    ~OpenDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    OpenDescriptor(const OpenDescriptor&) = delete;
    OpenDescriptor& operator=(const OpenDescriptor&) = delete;
    // The descriptor; negative when the open failed.
    int get() const { return fd_; }

private:
    int fd_;
};
