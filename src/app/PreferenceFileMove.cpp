#include "app/PreferenceFileMove.h"

#include "core/platform/SafeFileWriter.h"
#include "prefs/MPreferences.h"

#include <fstream>
#include <iterator>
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
    if (from.empty() || fs::exists(fs::symlink_status(to, ec)) ||
        !fs::is_regular_file(source, ec))
        return false;
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return false;
    const std::string content {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return false;
    fs::create_directories(to, ec);
    return SafeFileWriter::Write(to / MPreferences::kPreferencesFileName, content).ok;
}

} // namespace PreferenceFileMove
