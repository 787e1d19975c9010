#include "app/PreferenceFileMove.h"

#include "core/platform/RegularFile.h"
#include "core/platform/SafeFileWriter.h"
#include "core/plist/PlistReadBudget.h"
#include "prefs/MPreferences.h"

#include <string>
#include <system_error>

namespace PreferenceFileMove {

bool CarryOver(const std::filesystem::path& from, const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path source = from / MPreferences::kPreferencesFileName;
    // Only into a configuration folder not made yet: once this version has
    // kept its settings there, a user who removes the file to start afresh
    // does not get the old settings back.
    if (from.empty() || fs::exists(fs::symlink_status(to, ec)))
        return false;
    // Only a regular file is read, and no more than a preference file can
    // be: a pipe or a device is refused before it is opened.
    std::string content;
    if (RegularFile::ReadWhole(source, PlistReadBudget::kLargestFile, content) !=
        RegularFile::Outcome::Read)
        return false;
    fs::create_directories(to, ec);
    return SafeFileWriter::Write(to / MPreferences::kPreferencesFileName, content).ok;
}

} // namespace PreferenceFileMove
