#pragma once
// Big-endian numbers at given offsets of a block of bytes, as the Mac
// resource formats hold them. A number that would run past the end of the
// bytes is not read: the answer is empty.
#include <cstdint>
#include <optional>
#include <string_view>

namespace ResourceBytes {

// The unsigned number of `size` bytes (1 to 4) at `offset`.
inline std::optional<std::uint32_t> UnsignedAt(std::string_view bytes, std::uint64_t offset,
                                               int size)
{
    if (offset > bytes.size() || bytes.size() - offset < static_cast<std::uint64_t>(size))
        return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

inline std::optional<std::int16_t> Int16At(std::string_view bytes, std::uint64_t offset)
{
    const auto value = UnsignedAt(bytes, offset, 2);
    if (!value)
        return std::nullopt;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(*value));
}

inline std::optional<std::int32_t> Int32At(std::string_view bytes, std::uint64_t offset)
{
    const auto value = UnsignedAt(bytes, offset, 4);
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// The `length` bytes at `offset`, when they all lie within the block.
inline std::optional<std::string_view> SpanAt(std::string_view bytes, std::uint64_t offset,
                                              std::uint64_t length)
{
    if (offset > bytes.size() || bytes.size() - offset < length)
        return std::nullopt;
    return bytes.substr(offset, length);
}

} // namespace ResourceBytes
