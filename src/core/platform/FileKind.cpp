/*
 * Turns a file's status into a kind, and the kind into words for messages. No state is kept, so an
 * answer holds only for the moment of the stat.
 */
#include "core/platform/FileKind.h"

#include <sys/stat.h>

namespace FileKind {

Kind OfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return Kind::RegularFile;
    if (S_ISDIR(mode))
        return Kind::Folder;
    if (S_ISFIFO(mode))
        return Kind::NamedPipe;
    if (S_ISSOCK(mode))
        return Kind::Socket;
    // A character or block device, or whatever else a file system may hold:
    // nothing to read or write as a file.
    return Kind::Device;
}

Kind Of(const std::filesystem::path& path)
{
    struct stat status
    {
    };
    // Every failed stat ends here, including a dangling link or a folder that may not be searched.
    // NotAFile raises no objection to such a path, so the real error shows only when the path is
    // used.
    if (path.empty() || ::stat(path.c_str(), &status) != 0)
        return Kind::Nothing;
    return OfMode(status.st_mode);
}

std::string Noun(Kind kind)
{
    switch (kind) {
    case Kind::Folder:
        return "a folder";
    case Kind::NamedPipe:
        return "a named pipe";
    case Kind::Device:
        return "a device";
    case Kind::Socket:
        return "a socket";
    // With no default label, a compiler can warn when a new kind is missing here.
    case Kind::Nothing:
    case Kind::RegularFile:
        break;
    }
    return {};
}

std::optional<std::string> NotAFile(const std::string& named, Kind kind)
{
    if (kind == Kind::Nothing || kind == Kind::RegularFile)
        return std::nullopt;
    if (kind == Kind::Folder)
        return named + " is a folder";
    return named + " is not a regular file";
}

std::optional<std::string> NotAFile(const std::filesystem::path& path)
{
    return NotAFile(path.string(), Of(path));
}

} // namespace FileKind
