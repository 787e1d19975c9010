/*
 * Recognises UTF-16 by its first bytes and converts it to UTF-8 in one pass, counting lines so
 * that a failure can name its place. Is must have accepted the bytes before ToUtf8 runs, since
 * ToUtf8 reads the first two without a size check. After a failure the output still holds what was
 * converted up to there.
 */
#include "core/plist/PlistUtf16.h"

#include "core/platform/Utf8Text.h"

#include <cstdint>
#include <cstdio>

namespace PlistUtf16 {
namespace {

bool IsFirst(unsigned char c)
{
    return c == '<' || c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsHigh(std::uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLow(std::uint32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

std::string Hex(std::uint32_t unit)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(unit));
    return buffer;
}

} // namespace

bool Is(std::string_view bytes)
{
    if (bytes.size() < 2)
        return false;
    const auto at = [&](std::size_t i) {
        // Past the end this yields 0xFF, which never passes for the zero byte the tests below look
        // for.
        return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0xFFu;
    };
    if ((at(0) == 0xFE && at(1) == 0xFF) || (at(0) == 0xFF && at(1) == 0xFE))
        return true;
    return (at(0) == 0 && IsFirst(at(1)) && at(2) == 0) ||
        (IsFirst(at(0)) && at(1) == 0 && at(3) == 0);
}

bool ToUtf8(std::string_view bytes, std::string& text, std::string& failure)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    // Without a mark, the zero byte of the first character tells the order: 00 3C is a big-endian
    // "<", 3C 00 a little-endian one.
    bool bigEndian = byte(0) == 0 || byte(0) == 0xFE;
    std::size_t i = 0;
    if ((byte(0) == 0xFE && byte(1) == 0xFF) || (byte(0) == 0xFF && byte(1) == 0xFE))
        i = 2;
    const auto unitAt = [&](std::size_t k) {
        return bigEndian ? (byte(k) << 8) | byte(k + 1) : (byte(k + 1) << 8) | byte(k);
    };
    text.clear();
    text.reserve(bytes.size());
    // Lines as XML counts them: a carriage return, a line feed, or both.
    std::size_t line = 1;
    std::uint32_t last = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        std::uint32_t c = unitAt(i);
        // A line feed right after a carriage return adds nothing, so CR LF counts as one line end.
        if (c == '\n' ? last != '\r' : c == '\r')
            ++line;
        last = c;
        if (IsHigh(c) && i + 3 < bytes.size() && IsLow(unitAt(i + 2))) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00);
            // Skips the low half, which would otherwise be refused as unpaired on the next round.
            i += 2;
        } else if (IsHigh(c) || IsLow(c)) {
            failure = "line " + std::to_string(line) + " holds an unpaired UTF-16 surrogate (" + Hex(c) +
                "), which is no character";
            return false;
        }
        Utf8Text::Append(text, c);
    }
    // One byte is left over when the size is odd, half of a unit.
    if (i < bytes.size()) {
        failure = "the file ends on line " + std::to_string(line) + " in the middle of a character";
        return false;
    }
    return true;
}

} // namespace PlistUtf16
