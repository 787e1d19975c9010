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
    const fs::path target = to / MPreferences::kPreferencesFileName;
    if (from.empty() || fs::exists(fs::symlink_status(target, ec)) ||
        !fs::is_regular_file(source, ec))
        return false;
    std::ifstream in(source, std::ios::binary);
    if (!in)
        return false;
    const std::string content {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad())
        return false;
    fs::create_directories(to, ec);
    return SafeFileWriter::Write(target, content).ok;
}

} // namespace PreferenceFileMove
