#include "ui/controls/MLocalizedStrings.h"

#include "core/plist/plist.h"

#include <cstdlib>
#include <memory>

namespace MLocalizedStrings {
namespace {

std::unique_ptr<plist> gLocalizedStrings;

// The application's resources folder: KESTRANE_RESOURCES when set, else the
// folder "Resources" beside the folder that holds the executable.
std::filesystem::path ResourcesFolder()
{
    if (const char* overridden = std::getenv("KESTRANE_RESOURCES"); overridden && *overridden)
        return overridden;
    std::error_code ignored;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return executable.parent_path().parent_path() / "Resources";
}

} // namespace

const plist* localizedStrings()
{
    return gLocalizedStrings.get();
}

void ReadLocalizedStrings()
{
    ReadLocalizedStrings(ResourcesFolder());
}

void ReadLocalizedStrings(const std::filesystem::path& resourcesFolder)
{
    gLocalizedStrings = std::make_unique<plist>(resourcesFolder / "LocalizedStrings.plist");
}

} // namespace MLocalizedStrings
