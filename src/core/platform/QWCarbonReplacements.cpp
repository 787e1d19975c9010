/*
 * Picks the resources folder from the environment first, then from where the running program lies,
 * and falls back to a relative path when the program's own path cannot be read.
 */
#include "core/platform/QWCarbonReplacements.h"

#include <cstdlib>

namespace QWCarbonReplacements {

std::filesystem::path ResourceFolderOf(const std::filesystem::path& executable)
{
    // For /opt/k/bin/app the prefix is /opt/k, which makes the candidates /opt/k/Resources and
    // /opt/k/share/kestrane.
    const std::filesystem::path prefix = executable.parent_path().parent_path();
    const std::filesystem::path built = prefix / "Resources";
    const std::filesystem::path installed = prefix / "share" / "kestrane";
    std::error_code ec;
    // A folder that cannot be examined counts as absent instead of throwing; when both are absent,
    // the build-tree path is answered.
    if (!std::filesystem::is_directory(built, ec) && std::filesystem::is_directory(installed, ec))
        return installed;
    return built;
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
