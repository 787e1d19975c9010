#pragma once
// Scratch folders and whole-file reads and writes for tests that touch the
// file system.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace TestFiles {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const fs::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The names of the entries of a folder, sorted.
inline std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The same names as one text, each followed by a blank.
inline std::string Listing(const fs::path& folder)
{
    std::string listing;
    for (const auto& name : Names(folder))
        listing += name + " ";
    return listing;
}

// A fresh folder, removed with everything in it at the end (also where a
// test took away its permissions). Readable by every user, so that an
// unprivileged child process can work in it.
class TempFolder
{
public:
    TempFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "kestrane-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("no scratch folder");
        path_ = pattern;
        fs::permissions(path_, fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
    }
    ~TempFolder()
    {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(path_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    // Every name in the folder, so that a test sees a file left behind.
    std::vector<std::string> Names() const { return TestFiles::Names(path_); }

private:
    fs::path path_;
};

// The inode number of a file; 0 when it cannot be examined.
inline std::uint64_t InodeOf(const fs::path& file)
{
    struct stat status = {};
    return ::stat(file.c_str(), &status) == 0 ? static_cast<std::uint64_t>(status.st_ino) : 0;
}

// Deletes `file` and makes `replacement` in its folder, holding `bytes`, as a
// user who deletes a document and then saves another file there: the new
// file is made again and again until it takes the inode the deleted one had,
// which a file system soon hands out again. True when it did; otherwise
// `replacement` is a new file with another inode.
inline bool ReplaceTakingInode(const fs::path& file, const fs::path& replacement,
                               const std::string& bytes)
{
    const std::uint64_t inode = InodeOf(file);
    fs::remove(file);
    std::vector<fs::path> others;
    bool taken = false;
    for (int attempt = 0; attempt < 1000 && !taken; ++attempt) {
        const fs::path made = replacement.parent_path() / (".made-" + std::to_string(attempt));
        WriteFile(made, bytes);
        taken = InodeOf(made) == inode;
        if (!taken)
            others.push_back(made); // kept meanwhile, so the next file gets another inode
        else
            fs::rename(made, replacement);
    }
    for (const fs::path& other : others)
        fs::remove(other);
    if (!taken)
        WriteFile(replacement, bytes);
    return taken;
}

// A local socket's file at `file` (the socket itself is closed at once: its
// file stays, as a socket). False when none could be made.
inline bool MakeSocket(const fs::path& file)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (file.native().size() >= sizeof(address.sun_path))
        return false;
    std::strcpy(address.sun_path, file.c_str());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0)
        return false;
    const bool bound =
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return bound;
}

} // namespace TestFiles
