/*
 * Swaps the eight bytes of each date in a binary list between its seconds and its index in a
 * vector. On reading, WithPlaces puts the indices into a copy, and SecondsAt looks up the index
 * libplist reports. On writing, PutSeconds finds the dates in libplist's output through the offset
 * table and overwrites their indices. The vector must keep its order between the two steps.
 */
#include "core/plist/PlistBinaryDates.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace PlistBinaryDates {
namespace {

using PlistBinaryShape::BigEndian;

constexpr unsigned char kDateMarker = 0x33;
constexpr std::size_t kTrailerSize = 32;

// Writes the eight bytes of `value`, big-endian, after the marker at `at`.
void PutDouble(std::string& bytes, std::size_t at, double value)
{
    std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    // Runs from the lowest byte at at + 8 down to at + 1, leaving the marker untouched.
    for (std::size_t i = 8; i > 0; --i, bits >>= 8)
        bytes[at + i] = static_cast<char>(bits & 0xFF);
}

} // namespace

std::string WithPlaces(std::string_view bytes,
                       const std::vector<PlistBinaryShape::Tree::Date>& dates)
{
    std::string placed(bytes);
    for (std::size_t n = 0; n < dates.size(); ++n)
        PutDouble(placed, dates[n].offset, static_cast<double>(n));
    return placed;
}

std::optional<double> SecondsAt(const std::vector<PlistBinaryShape::Tree::Date>& dates,
                                std::int32_t place)
{
    if (place < 0 || static_cast<std::size_t>(place) >= dates.size())
        return std::nullopt;
    return dates[static_cast<std::size_t>(place)].seconds;
}

bool PutSeconds(std::string& bytes, const std::vector<double>& seconds)
{
    if (bytes.size() < kTrailerSize)
        return false;
    const std::size_t trailer = bytes.size() - kTrailerSize;
    const std::size_t offsetSize = static_cast<unsigned char>(bytes[trailer + 6]);
    const std::uint64_t objects = BigEndian(bytes, trailer + 8, 8);
    const std::uint64_t table = BigEndian(bytes, trailer + 24, 8);
    // Dividing the room left for the table avoids the overflow that objects * offsetSize could
    // have; table is checked first so that the subtraction cannot wrap.
    if (offsetSize < 1 || offsetSize > 8 || table > trailer ||
        objects > (trailer - table) / offsetSize)
        return false;
    std::vector<bool> put(seconds.size(), false);
    for (std::uint64_t object = 0; object < objects; ++object) {
        const std::uint64_t at =
            BigEndian(bytes, static_cast<std::size_t>(table + object * offsetSize), offsetSize);
        if (at + 9 > table || static_cast<unsigned char>(bytes[at]) != kDateMarker)
            continue;
        const double place = std::bit_cast<double>(BigEndian(bytes, at + 1, 8));
        // Written as a negation so that a NaN, which fails both comparisons, is refused too.
        if (!(place >= 0 && place < static_cast<double>(seconds.size())))
            return false;
        const auto n = static_cast<std::size_t>(place);
        if (put[n])
            return false;
        put[n] = true;
        PutDouble(bytes, static_cast<std::size_t>(at), seconds[n]);
    }
    // A date that was never found in the list leaves its flag false and fails the call.
    return std::find(put.begin(), put.end(), false) == put.end();
}

} // namespace PlistBinaryDates
