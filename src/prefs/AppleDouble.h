#pragma once
// The resource fork of a Mac file that was copied to a file system without
// forks. Such a copy keeps the fork in an AppleDouble file beside the data
// ("._" and the file's name), or data and fork together in one AppleSingle
// file: a header with a magic number, a version, 16 filler bytes and the
// number of entries, then per entry its id, offset and length (id 2 is the
// resource fork). All numbers are big-endian.
#include <optional>
#include <string_view>

namespace AppleDouble {

// Whether the bytes begin with the magic number of either form.
bool IsAppleDouble(std::string_view bytes);

// The resource-fork entry of an AppleDouble or AppleSingle file: an empty
// view when there is none; nothing when the entries run outside the bytes.
std::optional<std::string_view> ResourceFork(std::string_view bytes);

} // namespace AppleDouble
