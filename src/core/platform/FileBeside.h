#pragma once
// A new, empty file in the folder of a file that is about to be written,
// under a hidden name no other file there has: where a write puts the new
// content (or keeps the old) before the file itself changes.
#include <filesystem>
#include <sys/types.h>

namespace FileBeside {

// Creates the file, open for reading and writing, with the permission bits
// `mode` (less the user's mask), and names it in `created`; -1 with errno
// set when none can be made.
int Create(const std::filesystem::path& destination, std::filesystem::path& created,
           mode_t mode = 0666);

} // namespace FileBeside
