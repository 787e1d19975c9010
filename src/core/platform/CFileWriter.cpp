#include "core/platform/CFileWriter.h"

#include "core/platform/FileBeside.h"
#include "core/platform/FileKind.h"
#include "core/platform/InPlaceWrite.h"
#include "core/platform/SystemReason.h"
#include "core/platform/WriteCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the new file the owner and group of the file it replaces, so that a
// save never takes a file from its owner, nor from its group. False when
// this user may not give them (the file is another user's, or its group is
// one the user is not in).
bool KeepOwnerAndGroup(int fd, const struct stat& existing)
{
    struct stat created
    {
    };
    if (::fstat(fd, &created) != 0)
        return false;
    if (created.st_uid == existing.st_uid && created.st_gid == existing.st_gid)
        return true;
    return WriteCalls::Chown(fd, existing.st_uid, existing.st_gid) == 0;
}

void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

CFileWriter::CFileWriter(const std::optional<std::filesystem::path>& target)
{
    if (target && !target->empty())
        file = target;
}

CFileWriter::~CFileWriter()
{
    if (state_ == State::Writing) {
        stream.reset();
        buffer_.reset();
        RemoveTemp();
    }
}

std::ostream* CFileWriter::Refuse(std::string message, int errorNumber)
{
    errorNumber_ = errorNumber;
    errorMessage_ = SystemReason::Appended(std::move(message), errorNumber);
    return nullptr;
}

std::ostream* CFileWriter::OpenForWriting(std::string_view /*fileType*/)
{
    unwritableFolder_.reset();
    if (state_ != State::Unopened)
        return Refuse("The file is already being written");
    if (!file)
        return Refuse("No file to write");

    std::error_code ec;
    destination_ = std::filesystem::absolute(*file, ec);
    if (ec || !destination_.has_filename())
        return Refuse("Cannot write " + file->string());
    if (std::filesystem::is_symlink(destination_, ec)) {
        // Replace the file the link names and keep the link.
        const std::filesystem::path named = std::filesystem::canonical(destination_, ec);
        if (!ec)
            destination_ = named;
    }

    struct stat existing
    {
    };
    const bool exists = ::stat(destination_.c_str(), &existing) == 0;
    if (exists) {
        if (std::optional<std::string> why =
                FileKind::NotAFile(file->string(), FileKind::OfMode(existing.st_mode)))
            return Refuse(std::move(*why));
    }
    // The rename would replace a write-protected file too; the protection is
    // the user's word that it stays as it is.
    if (exists && ::access(destination_.c_str(), W_OK) != 0) {
        const int reason = errno;
        return Refuse("Cannot write " + file->string(), reason);
    }

    std::filesystem::path created;
    const int fd = FileBeside::Create(destination_, created);
    if (fd < 0) {
        const int reason = errno;
        if (reason == EACCES || reason == EPERM || reason == EROFS)
            unwritableFolder_ = destination_.parent_path();
        return Refuse("Cannot create a file in " + destination_.parent_path().string(), reason);
    }
    temp = created;
    buffer_ = std::make_unique<FileDescriptorBuffer>(fd);
    // Where the new file cannot take the old one's owner and group, the
    // content is written into the old file itself once it is whole beside it
    // (in a folder that lets only a file's owner replace it, no rename could
    // replace another user's file at all).
    inPlace_ = exists && !KeepOwnerAndGroup(fd, existing);
    judged_ = FileStamp::OfStatus(existing);
    // The new file keeps the permissions of the file it replaces (set after
    // the owner, whose change clears the set-user and set-group bits).
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0) {
        const int reason = errno;
        buffer_.reset();
        RemoveTemp();
        return Refuse("Cannot write " + file->string(), reason);
    }
    stream = std::make_unique<std::ostream>(buffer_.get());
    state_ = State::Writing;
    errorMessage_.clear();
    errorNumber_ = 0;
    return stream.get();
}

bool CFileWriter::DoneWriting()
{
    if (state_ == State::Done)
        return true;
    if (state_ == State::Unopened)
        return Fail("The file was not opened for writing");
    if (state_ != State::Writing)
        return false; // the failure as it was told

    stream->flush();
    const bool written = stream->good();
    // The stamp of the file as written, from the file itself: a file another
    // program puts in its place after the rename has another.
    writtenStamp_ = written ? FileStamp::OfOpenFile(buffer_->fd()) : std::nullopt;
    if (!buffer_->Close() || !written)
        return Fail("Cannot write " + file->string(), buffer_->errorNumber());
    if (inPlace_) {
        const InPlaceWrite::Result copied = InPlaceWrite::Write(destination_, judged_, *temp);
        if (!copied.ok)
            return copied.errorNumber != 0
                ? Fail("Cannot write " + file->string(), copied.errorNumber)
                : Fail(copied.reason);
        writtenStamp_ = copied.stamp;
        RemoveTemp();
    } else {
        if (!QWCopyTempToFile()) {
            const int reason = errno;
            return Fail("Cannot replace " + file->string(), reason);
        }
        temp.reset();
    }
    state_ = State::Done;
    errorMessage_.clear();
    errorNumber_ = 0;
    if (!inPlace_)
        SyncFolder(destination_.parent_path());
    return true;
}

bool CFileWriter::QWCopyTempToFile()
{
    return temp && WriteCalls::Rename(temp->c_str(), destination_.c_str()) == 0;
}

bool CFileWriter::Fail(std::string message, int errorNumber)
{
    writtenStamp_.reset();
    if (state_ == State::Writing) {
        // The caller's stream stays usable and fails every later write.
        stream->rdbuf(nullptr);
        buffer_.reset();
        RemoveTemp();
        state_ = State::Failed;
    }
    errorNumber_ = errorNumber;
    errorMessage_ = SystemReason::Appended(std::move(message), errorNumber);
    return false;
}

std::string CFileWriter::reason() const
{
    // The target may well be writable: what refused is its folder.
    if (unwritableFolder_)
        return "the folder \"" + unwritableFolder_->string() + "\" may not be written (" +
            SystemReason::Text(errorNumber_) + ")";
    return errorNumber_ != 0 ? SystemReason::Text(errorNumber_) : errorMessage_;
}

void CFileWriter::RemoveTemp()
{
    if (temp) {
        ::unlink(temp->c_str());
        temp.reset();
    }
}
