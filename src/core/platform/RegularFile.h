#pragma once
// Reads a file that is a regular file, and nothing else. A pipe, a device or a
// folder is refused before it is opened (opening a pipe waits for a writer,
// reading a device may never end), and the file is opened without waiting, so
// that a path swapped for a pipe in between is refused as well. Every reader
// of a document goes through here.
#include <cstdint>
#include <filesystem>
#include <string>

namespace RegularFile {

enum class Outcome {
    Read,       // the bytes were read
    Missing,    // nothing at the path
    NotRegular, // a folder, pipe, device or socket
    Unreadable, // it may not be opened or reading it failed
    TooLarge,   // ReadWhole only: the file is longer than the limit
};

// The whole file into `bytes`; TooLarge when it holds more than `limit` bytes.
Outcome ReadWhole(const std::filesystem::path& file, std::uintmax_t limit, std::string& bytes);

// The first `limit` bytes of the file (all of a shorter one) into `bytes`.
Outcome ReadStart(const std::filesystem::path& file, std::uintmax_t limit, std::string& bytes);

} // namespace RegularFile
