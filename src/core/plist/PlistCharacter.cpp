/*
 * Judges a code point by its range alone: 0x7F and U+FFFD pass, 0x1F, 0xD800 and 0x110000 do not.
 */
#include "core/plist/PlistCharacter.h"

namespace PlistCharacter {

bool IsKept(char32_t codePoint)
{
    if (codePoint < 0x20)
        return codePoint == U'\t' || codePoint == U'\n' || codePoint == U'\r';
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF)
        return false;
    return codePoint != 0xFFFE && codePoint != 0xFFFF && codePoint <= 0x10FFFF;
}

} // namespace PlistCharacter
