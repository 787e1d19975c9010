#pragma once
// Reads a file that is a regular file, and nothing else. A pipe, a device or a
// folder is refused before it is opened (opening a pipe waits for a writer,
// reading a device may never end), and the file is opened without waiting, so
// that a path swapped for a pipe in between is refused as well. Every reader
// of a document goes through here.
#include "core/platform/FileStamp.h"

#include <cstdint>
#include <filesystem>
#include <functional>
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
// When `stamp` is given and the bytes were read, it holds the stamp of the
// file they came from, taken from the open file before its first byte was
// read: a file put in its place later, or written while it was read, has
// another stamp.
Outcome ReadWhole(const std::filesystem::path& file, std::uintmax_t limit, std::string& bytes,
                  FileStamp* stamp = nullptr);

// The first `limit` bytes of the file (all of a shorter one) into `bytes`.
Outcome ReadStart(const std::filesystem::path& file, std::uintmax_t limit, std::string& bytes,
                  FileStamp* stamp = nullptr);

// Runs `step` after every read of a file has taken its last byte, while it
// lives: how a test has another program write between a read and what the
// reader does next. Outside tests nothing runs there.
class ScopedAfterRead
{
public:
    explicit ScopedAfterRead(std::function<void()> step);
    ~ScopedAfterRead();
    ScopedAfterRead(const ScopedAfterRead&) = delete;
    ScopedAfterRead& operator=(const ScopedAfterRead&) = delete;

private:
    std::function<void()> previous_;
};

} // namespace RegularFile
