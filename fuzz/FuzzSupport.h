#pragma once
// What the fuzz targets share: a scratch file to hand an input to a reader
// that takes a path, the check that stops a run when a reader and its writer
// disagree, and the file reads of the round trips.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <unistd.h>

namespace FuzzSupport {

namespace fs = std::filesystem;

// Stops the run with a message when a property that every input must keep
// does not hold; the fuzzer keeps the input as a crash.
inline void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

// A folder of this process for its scratch files, in memory where the
// system has a memory file system, removed at exit.
inline const fs::path& TempFolder()
{
    static const fs::path folder = [] {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "kestrane-fuzz-XXXXXX").string();
        const fs::path made = ::mkdtemp(pattern.data());
        static const struct Remover
        {
            fs::path path;
            ~Remover()
            {
                std::error_code ignored;
                fs::remove_all(path, ignored);
            }
        } remover {made};
        return made;
    }();
    return folder;
}

// The file `name` in the scratch folder holding `bytes`. The old file is
// removed first: truncating a file flushes it to the disk on some file
// systems, a new one does not.
inline fs::path ScratchFile(const std::string& name, std::string_view bytes)
{
    const fs::path file = TempFolder() / name;
    std::error_code ec;
    fs::remove(file, ec);
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    Require(static_cast<bool>(out), "the scratch file is written");
    return file;
}

inline std::string ReadFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace FuzzSupport
