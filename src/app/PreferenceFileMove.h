#pragma once
// The preference file lives in the user's configuration folder. Earlier
// versions kept it in the user's data folder: the first start that finds no
// configuration folder of its own copies such a file over, so the user's
// settings carry on. The old file is never changed or removed.
#include <filesystem>

namespace PreferenceFileMove {

// Copies the preference file of folder `from` into folder `to` when `to` does
// not exist yet (not even as a broken link) and `from` has one that is a
// regular file.
// True when the copy was made; a failed read or write copies nothing and
// leaves both folders as they were.
bool CarryOver(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace PreferenceFileMove
