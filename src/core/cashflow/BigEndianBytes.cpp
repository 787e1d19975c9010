/*
 * Turns numbers, booleans and short texts into bytes, most significant first, and back. The
 * integer and double methods on both sides go through Unsigned, which moves raw bits, while the
 * typed methods only reinterpret them. The reader checks the bytes left before it moves, so a
 * failed read can be followed by another from the same position.
 */
#include "core/cashflow/BigEndianBytes.h"

#include <bit>

namespace {

// The largest count that the single length byte can hold.
constexpr std::size_t kShortTextLimit = 255;

// Bytes after the first of a multi-byte UTF-8 character have the form 10xxxxxx.
bool IsUtf8Continuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string_view Utf8Prefix(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    // text[n] is the first byte left out; when it continues a character, that
    // character starts earlier and is left out whole.
    std::size_t n = limit;
    // For the bytes 61 C3 A9 and a limit of 2, A9 continues a character, so n drops to 1, where C3
    // starts it, and only 61 is kept.
    while (n > 0 && IsUtf8Continuation(text[n]))
        --n;
    return text.substr(0, n);
}

void BigEndianWriter::Unsigned(std::uint64_t value, int size)
{
    // With size 2 the shifts are 8 and 0, so 0x1234 is written as 12 34.
    for (int shift = 8 * (size - 1); shift >= 0; shift -= 8)
        bytes_.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void BigEndianWriter::Int16(std::int16_t value)
{
    // Negative values go out in two's complement: -2 becomes FF FE.
    Unsigned(static_cast<std::uint16_t>(value), 2);
}

void BigEndianWriter::Int32(std::int32_t value)
{
    Unsigned(static_cast<std::uint32_t>(value), 4);
}

void BigEndianWriter::Float64(double value)
{
    Unsigned(std::bit_cast<std::uint64_t>(value), 8);
}

void BigEndianWriter::Boolean(bool value)
{
    bytes_.push_back(value ? '\1' : '\0');
}

void BigEndianWriter::ShortText(std::string_view text)
{
    const std::string_view stored = Utf8Prefix(text, kShortTextLimit);
    // The length is that of the cut text, not of the one passed in, so it matches the bytes that
    // follow.
    bytes_.push_back(static_cast<char>(stored.size()));
    bytes_.append(stored);
}

std::optional<std::uint64_t> BigEndianReader::Unsigned(int size)
{
    if (left() < static_cast<std::size_t>(size))
        return std::nullopt;
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes_[position_++]);
    return value;
}

std::optional<std::int16_t> BigEndianReader::Int16()
{
    const auto bits = Unsigned(2);
    if (!bits)
        return std::nullopt;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(*bits));
}

std::optional<std::int32_t> BigEndianReader::Int32()
{
    const auto bits = Unsigned(4);
    if (!bits)
        return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*bits));
}

std::optional<double> BigEndianReader::Float64()
{
    const auto bits = Unsigned(8);
    if (!bits)
        return std::nullopt;
    return std::bit_cast<double>(*bits);
}

std::optional<bool> BigEndianReader::Boolean()
{
    const auto bits = Unsigned(1);
    if (!bits)
        return std::nullopt;
    return *bits != 0;
}

std::optional<std::string> BigEndianReader::ShortText()
{
    if (left() < 1)
        return std::nullopt;
    // Read as unsigned, or lengths above 127 could come out negative. The position does not move
    // until the whole text is known to be there.
    const auto length = static_cast<unsigned char>(bytes_[position_]);
    if (left() < 1 + static_cast<std::size_t>(length))
        return std::nullopt;
    std::string text(bytes_.substr(position_ + 1, length));
    position_ += 1 + length;
    return text;
}
