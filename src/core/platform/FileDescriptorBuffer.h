#pragma once
// An output stream buffer over an open POSIX file descriptor that notices
// every failed write: a failed write puts the stream that uses it into its
// bad state, and Close reports whether the data reached the disk. The
// buffer owns the descriptor and closes it at the latest when destroyed.
#include <array>
#include <streambuf>

class FileDescriptorBuffer : public std::streambuf
{
public:
    explicit FileDescriptorBuffer(int fd);
    ~FileDescriptorBuffer() override;
    FileDescriptorBuffer(const FileDescriptorBuffer&) = delete;
    FileDescriptorBuffer& operator=(const FileDescriptorBuffer&) = delete;

    int fd() const { return fd_; }
    // Writes what is buffered, syncs the file to the disk and closes the
    // descriptor. False when any write so far failed or the sync or the
    // close failed. A second call does nothing and answers false.
    bool Close();
    // The system's error number of the first write, sync or close that
    // failed; 0 while none did (or when the system named no reason).
    int errorNumber() const { return errorNumber_; }

protected:
    int_type overflow(int_type ch) override;
    std::streamsize xsputn(const char* data, std::streamsize size) override;
    int sync() override;

private:
    bool Flush();
    bool WriteAll(const char* data, std::size_t size);

    // Marks the buffer failed, keeping the first failure's error number;
    // answers false.
    bool Failed(int errorNumber);

    int fd_;
    bool failed_ = false;
    int errorNumber_ = 0;
    std::array<char, 8192> buffer_ {};
};
