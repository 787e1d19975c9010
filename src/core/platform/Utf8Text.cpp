/*
 * Measures, decodes and encodes single UTF-8 characters; only the measuring checks that the bytes
 * are well formed. A caller walks a text by asking SequenceLength at a position, giving that many
 * bytes to CodePoint and moving on by the same length. At a length of 0 it has to choose its own
 * step, or it would stay where it is.
 */
#include "core/platform/Utf8Text.h"

namespace Utf8Text {
namespace {

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

} // namespace

std::size_t SequenceLength(std::string_view text, std::size_t i)
{
    // Past the end this reads 0, which is no continuation byte, so a sequence cut off by the end
    // of the text fails like a malformed one.
    const auto at = [&](std::size_t k) -> unsigned char {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
    };
    const unsigned char b0 = at(0);
    if (b0 < 0x80)
        return 1;
    // C0 and C1 could only spell points below 0x80, which have a one-byte form, so they fall
    // through to 0.
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return IsContinuation(at(1)) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        const unsigned char b1 = at(1);
        // After E0 a second byte below A0 would be overlong; after ED one above 9F would spell a
        // surrogate (D800 to DFFF).
        const bool firstOk = b0 == 0xE0 ? (b1 >= 0xA0 && b1 <= 0xBF)
            : b0 == 0xED                ? (b1 >= 0x80 && b1 <= 0x9F)
                                        : IsContinuation(b1);
        return firstOk && IsContinuation(at(2)) ? 3 : 0;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        const unsigned char b1 = at(1);
        // After F0 a second byte below 90 would be overlong; after F4 one above 8F would pass
        // 10FFFF.
        const bool firstOk = b0 == 0xF0 ? (b1 >= 0x90 && b1 <= 0xBF)
            : b0 == 0xF4                ? (b1 >= 0x80 && b1 <= 0x8F)
                                        : IsContinuation(b1);
        return firstOk && IsContinuation(at(2)) && IsContinuation(at(3)) ? 4 : 0;
    }
    return 0;
}

char32_t CodePoint(std::string_view sequence)
{
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    if (sequence.empty() || sequence.size() > 4)
        return 0;
    // The size selects the mask for the lead byte. For E2 82 AC: E2 & 0F is 2, then 2 << 6 | 02 is
    // 82, then 82 << 6 | 2C is 20AC.
    char32_t point = static_cast<unsigned char>(sequence[0]) & kLeadBits[sequence.size()];
    for (std::size_t k = 1; k < sequence.size(); ++k)
        point = (point << 6) | (static_cast<unsigned char>(sequence[k]) & 0x3F);
    return point;
}

void Append(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace Utf8Text
