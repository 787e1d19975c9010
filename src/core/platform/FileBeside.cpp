/*
 * Tries random names in the target's folder until an exclusive open succeeds. The open itself
 * decides whether a name is taken, so no separate check can go stale before the file is made.
 */
#include "core/platform/FileBeside.h"

#include "core/platform/WriteCalls.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <random>
#include <string>
#include <unistd.h>

namespace FileBeside {
namespace {

// Room left in a file name for the new file's prefix and suffix.
constexpr std::size_t kMaxBaseLength = 200;
constexpr int kNameAttempts = 32;

std::string RandomSuffix()
{
    static std::mt19937_64 generator {std::random_device {}() ^
                                      static_cast<std::uint64_t>(::getpid())};
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix;
    std::uint64_t bits = generator();
    for (int i = 0; i < 12; ++i) {
        suffix += digits[bits % 36];
        bits /= 36;
    }
    return suffix;
}

} // namespace

int Create(const std::filesystem::path& destination, std::filesystem::path& created, mode_t mode)
{
    // The cut keeps the whole name at 1 + 200 + 1 + 12 + 4 = 218 bytes at most, below the usual
    // Linux limit of 255.
    const std::string base = destination.filename().string().substr(0, kMaxBaseLength);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        created = destination.parent_path() / ("." + base + "-" + RandomSuffix() + ".tmp");
        const int fd =
            WriteCalls::Create(created.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        // Only a taken name earns another try; other errors return at once with errno intact.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

} // namespace FileBeside
