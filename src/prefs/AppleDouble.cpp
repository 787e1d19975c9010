/*
 * Checks the magic number, then walks the entry table to the resource fork, handing back a view
 * that owns nothing, so the caller's bytes must outlive it.
 */
#include "prefs/AppleDouble.h"

#include "prefs/ResourceBytes.h"

#include <cstdint>

namespace AppleDouble {
namespace {

using namespace ResourceBytes;

constexpr std::uint32_t kAppleSingleMagic = 0x00051600;
constexpr std::uint32_t kAppleDoubleMagic = 0x00051607;
constexpr std::uint64_t kEntryCountOffset = 24;
constexpr std::uint64_t kFirstEntry = 26;
constexpr std::uint64_t kEntrySize = 12;
constexpr std::uint32_t kResourceForkId = 2;

} // namespace

bool IsAppleDouble(std::string_view bytes)
{
    const auto magic = UnsignedAt(bytes, 0, 4);
    return magic && (*magic == kAppleSingleMagic || *magic == kAppleDoubleMagic);
}

std::optional<std::string_view> ResourceFork(std::string_view bytes)
{
    const auto entries = UnsignedAt(bytes, kEntryCountOffset, 2);
    // Proving the whole table present here lets the loop dereference its reads unchecked: two
    // entries take 24 bytes from offset 26, so the input must hold at least 50.
    if (!IsAppleDouble(bytes) || !entries || !SpanAt(bytes, kFirstEntry, *entries * kEntrySize))
        return std::nullopt;
    for (std::uint32_t i = 0; i < *entries; ++i) {
        const std::uint64_t entry = kFirstEntry + i * kEntrySize;
        if (*UnsignedAt(bytes, entry, 4) != kResourceForkId)
            continue;
        // The first entry with the id decides; later duplicates are not looked at.
        return SpanAt(bytes, *UnsignedAt(bytes, entry + 4, 4), *UnsignedAt(bytes, entry + 8, 4));
    }
    return std::string_view();
}

} // namespace AppleDouble
