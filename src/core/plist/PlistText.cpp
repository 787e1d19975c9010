/*
 * Converts texts between their plain form and XML character data, and trims them. CleanText is the
 * base of both escaping functions, which share Escaped and differ only in how tabs and line ends
 * come out. DecodeXml goes the other way, handing each possible reference to DecodeReference and
 * copying whatever that rejects. The trimming functions return views into the caller's text, so
 * that text must outlive them.
 */
#include "core/plist/PlistText.h"

#include "core/platform/Utf8Text.h"
#include "core/plist/PlistCharacter.h"

#include <cstdint>

namespace PlistText {
namespace {

// The character an entity or character reference stands for; false when
// `name` (the text between "&" and ";") is none.
bool DecodeReference(std::string_view name, std::string& out)
{
    // Appends to `out` only on success, so the caller can still copy the "&" literally after a
    // false.
    static constexpr struct
    {
        std::string_view name;
        char c;
    } kEntities[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''},
    };
    for (const auto& e : kEntities) {
        if (SameText(name, e.name)) {
            out += e.c;
            return true;
        }
    }
    if (name.size() < 2 || name[0] != '#')
        return false;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    // "#" alone fails the size test above and "#x" leaves no digits here; neither is a reference.
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty())
        return false;
    std::uint32_t cp = 0;
    for (const char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        // For "#x41" this gives 4, then 4 * 16 + 1 = 65, the letter "A".
        cp = cp * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
        // Checked after every digit, so a long run of digits is refused before the 32-bit value
        // can wrap around.
        if (cp > 0x10FFFF)
            return false;
    }
    // Zero and the surrogates D800 to DFFF are no characters to store, so such a reference stays
    // in the text as written.
    if (cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF))
        return false;
    Utf8Text::Append(out, cp);
    return true;
}

} // namespace

std::string CleanText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t len = Utf8Text::SequenceLength(text, i);
        if (len == 0) {
            out += "\xEF\xBF\xBD"; // U+FFFD for a byte that is not UTF-8
            // Only one byte is skipped, so a valid character right after a broken one is still
            // recognised.
            ++i;
            continue;
        }
        const std::string_view character = text.substr(i, len);
        i += len;
        if (PlistCharacter::IsKept(Utf8Text::CodePoint(character)))
            out += character;
    }
    return out;
}

namespace {

// CleanText with "&", "<" and ">" as entities, and the layout characters
// (tab, line feed, carriage return) as character references or as they are.
std::string Escaped(std::string_view text, bool layoutAsIs)
{
    const std::string clean = CleanText(text);
    std::string out;
    out.reserve(clean.size());
    // Going byte by byte is enough: the bytes of a multi-byte UTF-8 character are all 0x80 or
    // above and match no case.
    for (const char c : clean) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '\t':
            out += layoutAsIs ? "\t" : "&#9;";
            break;
        case '\n':
            out += layoutAsIs ? "\n" : "&#10;";
            break;
        case '\r':
            out += layoutAsIs ? "\r" : "&#13;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

std::string EscapeXml(std::string_view text)
{
    return Escaped(text, false);
}

std::string EscapeMarkup(std::string_view text)
{
    return Escaped(text, true);
}

std::string DecodeXml(std::string_view text)
{
    constexpr std::size_t kLongestReference = 10; // "&#x10FFFF;" less the "&"
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '&') {
            // The ";" is looked for only as far as a reference can reach, so
            // a text full of bare "&" is read in one pass.
            const std::string_view reach = text.substr(i + 1, kLongestReference);
            const std::size_t length = reach.find(';');
            if (length != std::string_view::npos && DecodeReference(reach.substr(0, length), out)) {
                // Steps over the name, the "&" and the ";": for "&amp;" the length is 3 and i
                // moves by 5.
                i += length + 2;
                continue;
            }
        }
        // Decoded characters are never scanned again, so "&amp;lt;" becomes "&lt;" and not "<".
        out += text[i++];
    }
    return out;
}

std::string_view TrimSpace(std::string_view text)
{
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    // The last search cannot fail, because a character other than white space was found above.
    return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

std::string_view LStripNonPrintingChars(std::string_view text)
{
    std::size_t i = 0;
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative and be
    // stripped as control characters.
    while (i < text.size() && static_cast<unsigned char>(text[i]) < 32)
        ++i;
    return text.substr(i);
}

} // namespace PlistText
