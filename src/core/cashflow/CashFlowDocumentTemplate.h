#pragma once
// The tree every cash flow's companion XML document starts from: the file
// "DefaultDocumentValues.qwpd" in the application's resources folder. It is
// read once per process; each cash flow gets its own copy of it.
#include <filesystem>
#include <memory>

class plist;

namespace CashFlowDocumentTemplate {

inline constexpr const char* kFileName = "DefaultDocumentValues.qwpd";

// The application's resources folder: $KESTRANE_RESOURCES when it is set,
// else the folder "Resources" beside the folder of the running executable.
// Whether it exists is not tested.
std::filesystem::path ResourcesFolder();

// A new tree holding the template's entries, read from the resources folder
// on first use. When the template could not be read the tree is empty and
// carries the error of that read.
std::unique_ptr<plist> NewDocument();

// The same from the given template file, read anew.
std::unique_ptr<plist> NewDocumentFrom(const std::filesystem::path& templateFile);

} // namespace CashFlowDocumentTemplate
