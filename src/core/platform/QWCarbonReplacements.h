#pragma once
// Where the application finds the files it ships with.
#include <filesystem>

namespace QWCarbonReplacements {

// The application's resources folder: the environment's KESTRANE_RESOURCES
// when set and not empty, otherwise the resources folder of the running
// program (ResourceFolderOf). The folder may not exist; callers test that.
std::filesystem::path QWBundleResourceFolder();

// The resources folder for a program at `executable`: <its folder>/../Resources
// in a build tree; in an installed tree, where that folder does not exist but
// <its folder>/../share/kestrane does, that one.
std::filesystem::path ResourceFolderOf(const std::filesystem::path& executable);

} // namespace QWCarbonReplacements
