#pragma once
// The Mac file type and creator codes that documents
// carry on their home platform. Files here are recognised by their content,
// so setting a code changes nothing on disk; the calls stay where a document
// is finished so that the order of the steps is kept, and a test can watch
// them through the observer.
#include <filesystem>
#include <functional>
#include <string_view>

namespace MacFileCodes {

// What was set: "creator" or "type", the file and the four-character code.
using Observer = std::function<void(std::string_view what, const std::filesystem::path& file,
                                    std::string_view code)>;

void SetMacCreator(const std::filesystem::path& file, std::string_view code);
void SetMacType(const std::filesystem::path& file, std::string_view code);

// Replaces the observer (none to stop watching); answers the one it replaced.
Observer SetObserver(Observer observer);

} // namespace MacFileCodes
