/*
 * Gathers small writes in a fixed buffer and sends larger pieces straight to the descriptor after
 * what is already waiting, so order is kept. The first failure is latched: WriteAll then writes
 * nothing more, and Close answers false. Close must be called to get the last bytes out, since the
 * destructor closes without flushing.
 */
#include "core/platform/FileDescriptorBuffer.h"

#include "core/platform/WriteCalls.h"

#include <cerrno>
#include <unistd.h>

FileDescriptorBuffer::FileDescriptorBuffer(int fd) : fd_(fd)
{
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FileDescriptorBuffer::~FileDescriptorBuffer()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool FileDescriptorBuffer::WriteAll(const char* data, std::size_t size)
{
    while (size > 0 && !failed_) {
        const ssize_t written = WriteCalls::Write(fd_, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 bytes counts as a failure with number 0; retrying it could loop forever.
        if (written <= 0) {
            Failed(written < 0 ? errno : 0);
            break;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return !failed_;
}

bool FileDescriptorBuffer::Flush()
{
    // The count must be taken before setp moves pptr back to the start; the bytes themselves stay
    // in buffer_.
    const std::size_t pending = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (fd_ < 0)
        return false;
    return WriteAll(buffer_.data(), pending);
}

FileDescriptorBuffer::int_type FileDescriptorBuffer::overflow(int_type ch)
{
    if (!Flush())
        return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof()))
        return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

std::streamsize FileDescriptorBuffer::xsputn(const char* data, std::streamsize size)
{
    if (size <= epptr() - pptr()) {
        traits_type::copy(pptr(), data, static_cast<std::size_t>(size));
        pbump(static_cast<int>(size));
        return size;
    }
    // Larger pieces go straight to the file after what is buffered.
    if (!Flush() || !WriteAll(data, static_cast<std::size_t>(size)))
        return 0;
    return size;
}

int FileDescriptorBuffer::sync()
{
    return Flush() ? 0 : -1;
}

bool FileDescriptorBuffer::Close()
{
    if (fd_ < 0)
        return false;
    bool ok = Flush();
    // A failed flush skips the sync, but the descriptor is still closed below.
    if (ok && WriteCalls::Sync(fd_) != 0)
        ok = Failed(errno);
    if (WriteCalls::Close(fd_) != 0)
        ok = Failed(errno);
    // Cleared even when the close failed: Linux has released the number by then, and a second
    // close could hit another file.
    fd_ = -1;
    return ok;
}

bool FileDescriptorBuffer::Failed(int errorNumber)
{
    if (!failed_)
        errorNumber_ = errorNumber;
    failed_ = true;
    return false;
}
