#pragma once
// Helpers of the property-list tests: the example tree of the file format, a
// scratch folder, whole-file reads and writes, libplist's verdict on a text, the fixture folder,
// and a child process for the checks that need an unprivileged user or a limited file size.
#include "LibplistVerdict.h"

#include "core/plist/plistDict.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace PlistTest {

namespace fs = std::filesystem;

inline fs::path Fixture(const std::string& name)
{
    return fs::path(KESTRANE_FIXTURES_DIR) / "plist" / name;
}

using ::LibplistAccepts;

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

// The example tree of the file format: a real Rate of 7.5, then an array
// Names of the strings a<b and c.
inline void FillRateAndNames(plistDict& root)
{
    root.SetReal("Rate", 7.5);
    root.AddArray("Names");
    root.child("Names").AppendString("a<b");
    root.child("Names").AppendString("c");
}

// A fresh folder, removed with everything in it at the end. Readable by every
// user, so that an unprivileged child process can work in it.
class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (fs::temp_directory_path() / "kestrane-plist-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
        fs::permissions(path_, fs::perms::all & ~fs::perms::others_write & ~fs::perms::group_write);
    }
    ~TempDir()
    {
        std::error_code ec;
        for (const auto& entry : fs::recursive_directory_iterator(path_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / name; }

private:
    fs::path path_;
};

// The names of the entries of a folder, sorted.
inline std::string Listing(const fs::path& folder)
{
    std::string names;
    std::vector<std::string> all;
    for (const auto& entry : fs::directory_iterator(folder))
        all.push_back(entry.path().filename().string());
    std::sort(all.begin(), all.end());
    for (const auto& name : all)
        names += name + " ";
    return names;
}

// Runs `check` in a child process and answers whether it returned true.
// With `unprivileged`, a child of the superuser first becomes the user
// "nobody", since the superuser passes every permission check.
inline bool InChild(const std::function<bool()>& check, bool unprivileged)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (unprivileged && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace PlistTest
