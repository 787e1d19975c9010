#pragma once
// The value encodings of the companion product's binary document: 16- and
// 32-bit signed integers and IEEE 754 doubles, most significant byte first;
// booleans as one byte (1 true, 0 false); short texts as one length byte and
// that many bytes, with no encoding conversion.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Appends values to a byte string.
class BigEndianWriter
{
public:
    void Int16(std::int16_t value);
    void Int32(std::int32_t value);
    void Float64(double value);
    void Boolean(bool value);
    // At most 255 bytes: a longer text is cut before the UTF-8 character that
    // would cross that limit.
    void ShortText(std::string_view text);

    const std::string& bytes() const { return bytes_; }

private:
    void Unsigned(std::uint64_t value, int size);

    std::string bytes_;
};

// Reads values from a byte string. A value that runs past the end is not
// read: the answer is empty and the position stays where it was.
class BigEndianReader
{
public:
    explicit BigEndianReader(std::string_view bytes) : bytes_(bytes) {}

    std::optional<std::int16_t> Int16();
    std::optional<std::int32_t> Int32();
    std::optional<double> Float64();
    // Any byte but 0 reads as true.
    std::optional<bool> Boolean();
    std::optional<std::string> ShortText();

    // Bytes not read yet.
    std::size_t left() const { return bytes_.size() - position_; }

private:
    std::optional<std::uint64_t> Unsigned(int size);

    std::string_view bytes_;
    std::size_t position_ = 0;
};

// The longest start of `text` of at most `limit` bytes that ends on a UTF-8
// character boundary.
std::string_view Utf8Prefix(std::string_view text, std::size_t limit);
