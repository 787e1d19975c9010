#include "core/platform/QWCarbonReplacements.h"

#include <cstdlib>

namespace QWCarbonReplacements {

std::filesystem::path ResourceFolderOf(const std::filesystem::path& executable)
{
    return executable.parent_path().parent_path() / "Resources";
}

std::filesystem::path QWBundleResourceFolder()
{
    if (const char* overridden = std::getenv("KESTRANE_RESOURCES"); overridden && *overridden)
        return overridden;
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return "Resources";
    return ResourceFolderOf(executable);
}

} // namespace QWCarbonReplacements
