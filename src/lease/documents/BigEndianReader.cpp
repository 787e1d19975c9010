/*
 * Decodes big-endian numbers, booleans and length-prefixed text from a byte view. Each read goes
 * through Take, which checks the length, moves the position and answers a pointer into the
 * caller's buffer, or null from the first failure on.
 */
#include "lease/documents/BigEndianReader.h"

#include <bit>
#include <cstring>

BigEndianReader::BigEndianReader(std::string_view bytes) : bytes_(bytes)
{
}

const unsigned char* BigEndianReader::Take(std::size_t count)
{
    // The position never passes the size, so this subtraction cannot wrap, whereas adding `count`
    // to the position could.
    if (!ok_ || bytes_.size() - position_ < count) {
        ok_ = false;
        return nullptr;
    }
    const auto* start = reinterpret_cast<const unsigned char*>(bytes_.data()) + position_;
    position_ += count;
    return start;
}

namespace {

std::uint64_t Unsigned(const unsigned char* p, std::size_t count)
{
    std::uint64_t n = 0;
    for (std::size_t i = 0; i < count; ++i)
        n = (n << 8) | p[i];
    return n;
}

} // namespace

std::int16_t BigEndianReader::ReadInt16()
{
    const unsigned char* p = Take(2);
    // The bytes FF FE make 65534 as an unsigned value, and the signed cast turns that into -2.
    return p ? static_cast<std::int16_t>(static_cast<std::uint16_t>(Unsigned(p, 2))) : 0;
}

std::int32_t BigEndianReader::ReadInt32()
{
    const unsigned char* p = Take(4);
    return p ? static_cast<std::int32_t>(static_cast<std::uint32_t>(Unsigned(p, 4))) : 0;
}

double BigEndianReader::ReadDouble()
{
    const unsigned char* p = Take(8);
    return p ? std::bit_cast<double>(Unsigned(p, 8)) : 0.0;
}

bool BigEndianReader::ReadBoolean()
{
    const unsigned char* p = Take(1);
    return p && *p != 0;
}

std::string BigEndianReader::ReadPString()
{
    const unsigned char* length = Take(1);
    if (!length)
        return {};
    const unsigned char* text = Take(*length);
    return text ? std::string(reinterpret_cast<const char*>(text), *length) : std::string();
}
