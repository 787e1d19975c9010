/*
 * Replaces the content of a file in one step, so that a reader finds either the old bytes or the
 * new ones. Write settles the real target, creates a new file in the same folder, gives it the old
 * file's permissions, fills it, flushes it to disk and renames it over the target. Until the
 * rename succeeds, TempFile owns the descriptor and the new name, so each earlier return removes
 * the new file and leaves the target as it was.
 */
#include "core/plist/SafeFileWriter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SafeFileWriter {
namespace {

const char* const kCouldNotOpen = "Could not open file for saving";

// Closes a descriptor and removes its file unless released.
class TempFile {
public:
    TempFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    ~TempFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!released_)
            ::unlink(path_.c_str());
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    int fd() const { return fd_; }
    const std::filesystem::path& path() const { return path_; }
    bool Close()
    {
        // The member is cleared before the close, so that the destructor can't close the same
        // number again after the system has given it to another file.
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void Release() { released_ = true; }

private:
    int fd_;
    std::filesystem::path path_;
    bool released_ = false;
};

bool WriteAll(int fd, std::string_view content)
{
    // One write may take only part of the text: if it takes 4 of 10 bytes, the loop goes on with
    // the last 6.
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A new, empty file beside `target` whose name no other file has; -1 when
// the folder takes no new file.
int CreateBeside(const std::filesystem::path& target, std::filesystem::path& created)
{
    static unsigned counter = 0;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    // The target's name, shortened so that the new name stays within the
    // length a folder entry may have even when the target's name uses it up.
    const std::string stem = target.filename().string().substr(0, 200);
    for (int attempt = 0; attempt < 100; ++attempt) {
        created = folder / ("." + stem + ".saving-" + std::to_string(::getpid()) + "-" +
                            std::to_string(++counter));
        // O_EXCL refuses a name that is taken, so no file of another writer is opened. Only that
        // refusal leads to a new name; other errors end the search.
        const int fd = ::open(created.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

void SyncFolder(const std::filesystem::path& target)
{
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

Result Write(const std::filesystem::path& requested, std::string_view content)
{
    if (requested.empty() || !requested.has_filename())
        return {false, kCouldNotOpen};
    std::error_code ec;
    std::filesystem::path target = requested;
    // A rename over a symbolic link would replace the link itself, so the file it leads to becomes
    // the target.
    if (std::filesystem::is_symlink(requested, ec)) {
        const std::filesystem::path resolved = std::filesystem::canonical(requested, ec);
        if (!ec)
            target = resolved;
    }

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // A rename asks for rights on the folder only, so a write-protected file has to be refused
    // here.
    if (exists && (S_ISDIR(existing.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return {false, kCouldNotOpen};

    std::filesystem::path created;
    const int fd = CreateBeside(target, created);
    if (fd < 0)
        return {false, kCouldNotOpen};
    TempFile temp(fd, created);

    const std::string failedWrite = "Could not write " + target.string();
    if (exists && ::fchmod(temp.fd(), existing.st_mode & 07777) != 0)
        return {false, failedWrite};
    // The flush comes before the rename, so that the target's name doesn't lead to content that
    // has not reached the disk.
    if (!WriteAll(temp.fd(), content) || ::fsync(temp.fd()) != 0 || !temp.Close())
        return {false, failedWrite};
    if (::rename(temp.path().c_str(), target.c_str()) != 0)
        return {false, "Could not replace " + target.string()};
    temp.Release();
    SyncFolder(target);
    return {true, {}};
}

} // namespace SafeFileWriter
