#pragma once
// Where the application finds the files it ships with.
#include <filesystem>

namespace QWCarbonReplacements {

// The application's resources folder: the environment's KESTRANE_RESOURCES
// when set and not empty, otherwise the folder "Resources" beside the folder
// of the running program. The folder may not exist; callers test that.
std::filesystem::path QWBundleResourceFolder();

// The resources folder for a program at `executable`: <its folder>/../Resources.
std::filesystem::path ResourceFolderOf(const std::filesystem::path& executable);

} // namespace QWCarbonReplacements
