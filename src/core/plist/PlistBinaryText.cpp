/*
 * Finds the first fault in the bytes of one string object and returns it as a sentence, or an
 * empty string when there is none. Fault reads an ASCII string byte by byte and a UTF-16 string in
 * two-byte units, high byte first. PlistCharacter::IsKept decides which characters are forbidden;
 * the other helpers classify surrogates or word the message.
 */
#include "core/plist/PlistBinaryText.h"

#include "core/plist/PlistCharacter.h"

#include <cstdio>

namespace PlistBinaryText {
namespace {

// "0x80", "0xD800": a byte or a code unit in hexadecimal.
std::string Hex(unsigned value, int digits)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%0*X", digits, value);
    return text;
}

std::string Where(Encoding encoding, std::uint64_t offset)
{
    return std::string("the ") + (encoding == Encoding::Ascii ? "ASCII" : "UTF-16") +
        " string at offset " + std::to_string(offset);
}

std::string NulFault(Encoding encoding, std::uint64_t offset)
{
    return Where(encoding, offset) + " holds a NUL character, which no text may hold";
}

// A character no text may hold besides U+0000: a control character that XML
// does not allow (tab, line feed and carriage return it does), U+FFFE, U+FFFF.
bool IsForbidden(unsigned character)
{
    return !PlistCharacter::IsKept(character);
}

std::string ForbiddenFault(Encoding encoding, std::uint64_t offset, unsigned character)
{
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", character);
    return Where(encoding, offset) + " holds the character " + code + ", which no text may hold";
}

bool IsHighSurrogate(unsigned unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(unsigned unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace

std::string Fault(Encoding encoding, std::uint64_t offset, std::string_view text)
{
    if (encoding == Encoding::Ascii) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            // Tested before IsForbidden, which refuses 0 too, so that NUL gets its own wording.
            if (byte == 0)
                return NulFault(encoding, offset);
            if (byte > 0x7F)
                return Where(encoding, offset) + " holds the byte " + Hex(byte, 2) +
                    ", which is no ASCII character";
            if (IsForbidden(byte))
                return ForbiddenFault(encoding, offset, byte);
        }
        return {};
    }
    // Halving rounds down, so unitAt stays inside the text even when its length is odd.
    const std::size_t units = text.size() / 2;
    const auto unitAt = [text](std::size_t i) {
        return static_cast<unsigned>(static_cast<unsigned char>(text[2 * i]) << 8 |
                                     static_cast<unsigned char>(text[2 * i + 1]));
    };
    for (std::size_t i = 0; i < units; ++i) {
        const unsigned unit = unitAt(i);
        if (unit == 0)
            return NulFault(encoding, offset);
        // A pair such as D83D DE00 spells one character beyond U+FFFF, and IsKept accepts all of
        // those, so both units are skipped unchecked. The bound on i + 1 keeps a high surrogate in
        // last place from reading past the end.
        if (IsHighSurrogate(unit) && i + 1 < units && IsLowSurrogate(unitAt(i + 1))) {
            ++i;
            continue;
        }
        // Must precede IsForbidden, which would report a lone surrogate as a forbidden character.
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
            return Where(encoding, offset) + " holds the unpaired surrogate " + Hex(unit, 4);
        if (IsForbidden(unit))
            return ForbiddenFault(encoding, offset, unit);
    }
    return {};
}

} // namespace PlistBinaryText
