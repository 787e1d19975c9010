#pragma once
// Helpers of the property-list tests: the example tree of the file format,
// libplist's verdict on a text, the fixture folder, and a child process for the checks that need an
// unprivileged user or a limited file size.
#include "core/plist/plistDict.h"
#include "support/LibplistVerdict.h"
#include "support/TestFiles.h"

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
using namespace TestFiles;
using ::LibplistAccepts;

inline fs::path Fixture(const std::string& name)
{
    return fs::path(KESTRANE_FIXTURES_DIR) / "plist" / name;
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
