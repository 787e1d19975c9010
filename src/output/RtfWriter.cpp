#include "output/RtfWriter.h"

#include <cstdint>

namespace RtfWriter {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of UTF-8 text; a byte that starts no valid sequence
// reads as U+FFFD and is passed over alone.
char32_t NextCodePoint(const std::string& text, std::size_t& at)
{
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t point = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
    } else {
        ++at;
        return kReplacement;
    }
    if (at + length > text.size()) {
        ++at;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(at + k);
        if ((next & 0xC0) != 0x80) {
            ++at;
            return kReplacement;
        }
        point = (point << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and points beyond Unicode are not text.
    const bool overlong = (length == 3 && point < 0x800) || (length == 4 && point < 0x10000);
    if (overlong || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
        ++at;
        return kReplacement;
    }
    at += length;
    return point;
}

// \uN? in a group of its own: N is the 16-bit unit as a signed number, "?"
// what a reader without Unicode shows.
void AppendUnit(std::string& rtf, std::uint16_t unit)
{
    rtf += "{\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?}";
}

void AppendText(std::string& rtf, const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const char32_t c = NextCodePoint(text, at);
        if (c == '\\' || c == '{' || c == '}') {
            rtf += '\\';
            rtf += static_cast<char>(c);
        } else if (c == '\t') {
            rtf += "\\tab ";
        } else if (c == '\r' || c == '\n') {
            // A CR LF pair is one line end.
            if (c == '\r' && at < text.size() && text[at] == '\n')
                ++at;
            rtf += "\\par\n";
        } else if (c < 0x20 || c == 0x7F) {
            // Other control characters have no place in a document.
        } else if (c < 0x80) {
            rtf += static_cast<char>(c);
        } else if (c < 0x10000) {
            AppendUnit(rtf, static_cast<std::uint16_t>(c));
        } else {
            const char32_t v = c - 0x10000;
            AppendUnit(rtf, static_cast<std::uint16_t>(0xD800 + (v >> 10)));
            AppendUnit(rtf, static_cast<std::uint16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
}

} // namespace

std::string Rtf(const StyledText& text)
{
    // The document starts in the first run's size (12 points when empty).
    bool bold = false;
    std::int32_t halfPoints = text.Runs().empty() ? 24 : text.Runs().front().size * 2;
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deftab1440\\uc1\n"
                      "{\\fonttbl{\\f0\\fswiss\\fcharset0 Lucida Grande;}}\n"
                      "\\pard\\plain\\f0\\fs" +
        std::to_string(halfPoints) + " ";
    for (const StyledText::Run& run : text.Runs()) {
        std::string controls;
        if (run.bold != bold)
            controls += run.bold ? "\\b" : "\\b0";
        const std::int32_t size = run.size * 2;
        if (size != halfPoints)
            controls += "\\fs" + std::to_string(size);
        bold = run.bold;
        halfPoints = size;
        if (!controls.empty())
            rtf += controls + " ";
        AppendText(rtf, run.text);
    }
    rtf += "}\n";
    return rtf;
}

} // namespace RtfWriter
