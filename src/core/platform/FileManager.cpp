/*
 * Finds files again when their path no longer leads to them, by device and inode or by a full
 * stamp. A reference records the identity at one moment; resolving it tries the old path first and
 * then lists that folder, without entering subfolders. A listing error ends the search with
 * nothing instead of throwing.
 */
#include "core/platform/FileManager.h"

#include <sys/stat.h>

namespace FileManager {
namespace {

namespace fs = std::filesystem;

struct Identity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
};

// Since stat follows links, a link has the identity of the file it leads to.
std::optional<Identity> IdentityOf(const fs::path& file)
{
    struct stat status
    {
    };
    if (::stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return Identity {static_cast<std::uint64_t>(status.st_dev),
                     static_cast<std::uint64_t>(status.st_ino)};
}

// Both numbers must match, because an inode number is unique only within its device.
bool Same(const std::optional<Identity>& identity, const FSRef& reference)
{
    return identity && identity->device == reference.device && identity->inode == reference.inode;
}

} // namespace

FSRef GetFSRefFromFolderItem(const fs::path& file)
{
    FSRef reference;
    std::error_code ec;
    reference.path = fs::absolute(file, ec);
    if (ec)
        reference.path = file;
    reference.path = reference.path.lexically_normal();
    // On failure device and inode stay 0, which GetFolderItemFromFSRef reads as a reference
    // without an identity.
    if (const std::optional<Identity> identity = IdentityOf(reference.path)) {
        reference.device = identity->device;
        reference.inode = identity->inode;
    }
    return reference;
}

std::optional<fs::path> GetFolderItemFromFSRef(const FSRef& reference)
{
    if (reference.path.empty())
        return std::nullopt;
    const std::optional<Identity> identity = IdentityOf(reference.path);
    // With no identity to compare, existence at the path is all that can be asked.
    if (reference.inode == 0)
        return identity ? std::optional<fs::path>(reference.path) : std::nullopt;
    if (Same(identity, reference))
        return reference.path;
    // Renamed within its folder: one listing of the folder finds it again.
    std::error_code ec;
    // The increment that takes an error code is used because ++ would throw on a read error.
    for (fs::directory_iterator entry(reference.path.parent_path(), ec), end; !ec && entry != end;
         entry.increment(ec)) {
        if (Same(IdentityOf(entry->path()), reference))
            return entry->path();
    }
    return std::nullopt;
}

std::optional<fs::path> FollowUnchanged(const FSRef& reference, const FileStamp& stamp)
{
    std::error_code ec;
    if (reference.path.empty())
        return std::nullopt;
    if (fs::exists(reference.path, ec))
        return reference.path;
    return FindUnchanged(reference.path.parent_path(), stamp);
}

std::optional<fs::path> FindUnchanged(const fs::path& folder, const FileStamp& stamp)
{
    std::error_code ec;
    for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec)) {
        std::error_code kind;
        // The link test is needed as well, since is_regular_file follows links and would accept a
        // link to a regular file.
        if (entry->is_symlink(kind) || !entry->is_regular_file(kind))
            continue;
        // A file that vanished since it was listed gives an empty optional, which never equals a
        // stamp.
        if (FileStamp::Of(entry->path()) == stamp)
            return entry->path();
    }
    return std::nullopt;
}

std::optional<fs::path> CanonicalPath(const fs::path& file)
{
    std::error_code ec;
    fs::path canonical = fs::canonical(file, ec);
    if (ec)
        return std::nullopt;
    return canonical;
}

} // namespace FileManager
