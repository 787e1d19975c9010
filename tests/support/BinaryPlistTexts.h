#pragma once
// A reading of the texts of a binary property list made apart from the
// reader under test: every string object the references reach from the top,
// decoded as the format says (ASCII bytes, big-endian UTF-16 with its
// surrogates in pairs). The tests and the binary fuzz target hold every key
// and string the reader reads to it: none may be a text the bytes do not
// spell, with a U+FFFD made up or a character dropped.
#include "core/plist/plistDict.h"

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace BinaryPlistTexts {

struct Reading
{
    bool followed = false;       // the trailer, the offsets and the references lie in the bytes
    bool broken = false;         // a string is no text of its encoding
    // A string holds a character no text of a tree holds: U+0000, a control
    // character other than tab, line feed and carriage return, U+FFFE or
    // U+FFFF.
    bool forbidden = false;
    std::set<std::string> texts; // every string reached, in UTF-8
};

namespace Detail {

inline bool Forbidden(std::uint32_t point)
{
    return (point < 0x20 && point != '\t' && point != '\n' && point != '\r') || point == 0xFFFE ||
        point == 0xFFFF;
}

inline std::uint64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

inline void AppendUtf8(std::string& out, std::uint32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | point >> 6);
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | point >> 12);
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | point >> 18);
        out += static_cast<char>(0x80 | (point >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (point >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Decodes the string at `at` (its bytes), adding its text to `reading`.
inline void DecodeText(std::string_view text, bool utf16, Reading& reading)
{
    std::string out;
    if (!utf16) {
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            reading.broken |= byte > 0x7F;
            reading.forbidden |= Forbidden(byte);
            out += c;
        }
    } else {
        for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
            const auto unit = static_cast<std::uint32_t>(BigEndian(text, i, 2));
            reading.forbidden |= Forbidden(unit);
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < text.size()) {
                const auto next = static_cast<std::uint32_t>(BigEndian(text, i + 2, 2));
                if (next >= 0xDC00 && next <= 0xDFFF) {
                    AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
                    i += 2;
                    continue;
                }
            }
            if (unit >= 0xD800 && unit <= 0xDFFF) {
                reading.broken = true;
                continue;
            }
            AppendUtf8(out, unit);
        }
    }
    reading.texts.insert(out);
}

} // namespace Detail

inline Reading Read(std::string_view bytes)
{
    using Detail::BigEndian;
    Reading reading;
    const std::size_t n = bytes.size();
    if (n < 8 + 32)
        return reading;
    const std::size_t offsetSize = static_cast<unsigned char>(bytes[n - 26]);
    const std::size_t refSize = static_cast<unsigned char>(bytes[n - 25]);
    const std::uint64_t objects = BigEndian(bytes, n - 24, 8);
    const std::uint64_t top = BigEndian(bytes, n - 16, 8);
    const std::uint64_t table = BigEndian(bytes, n - 8, 8);
    if (offsetSize < 1 || offsetSize > 8 || refSize < 1 || refSize > 8 || table < 8 ||
        table > n - 32 || objects > (n - 32 - table) / offsetSize || top >= objects)
        return reading;

    std::vector<std::uint64_t> pending {top};
    std::unordered_set<std::uint64_t> seen;
    while (!pending.empty()) {
        const std::uint64_t object = pending.back();
        pending.pop_back();
        if (!seen.insert(object).second)
            continue;
        const std::uint64_t offset =
            BigEndian(bytes, static_cast<std::size_t>(table + object * offsetSize), offsetSize);
        if (offset < 8 || offset >= table)
            return reading;
        std::size_t at = static_cast<std::size_t>(offset);
        const unsigned kind = static_cast<unsigned char>(bytes[at]) >> 4;
        const bool counted =
            kind == 0x4 || kind == 0x5 || kind == 0x6 || kind == 0xA || kind == 0xC || kind == 0xD;
        if (!counted)
            continue;
        std::uint64_t count = static_cast<unsigned char>(bytes[at]) & 0x0F;
        ++at;
        if (count == 0x0F) {
            if (at >= table || (static_cast<unsigned char>(bytes[at]) >> 4) != 0x1)
                return reading;
            const std::size_t size = std::size_t {1} << (bytes[at] & 0x0F);
            if (size > 8 || at + 1 + size > table)
                return reading;
            count = BigEndian(bytes, at + 1, size);
            at += 1 + size;
        }
        const std::uint64_t room = table - at;
        if (kind == 0x5 || kind == 0x6) {
            if (count > room / (kind == 0x6 ? 2 : 1))
                return reading;
            const std::size_t size = static_cast<std::size_t>(kind == 0x6 ? count * 2 : count);
            Detail::DecodeText(bytes.substr(at, size), kind == 0x6, reading);
            continue;
        }
        if (kind == 0x4)
            continue;
        const std::uint64_t refs = kind == 0xD ? count * 2 : count;
        if (count > room / refSize || refs > room / refSize)
            return reading;
        for (std::uint64_t k = 0; k < refs; ++k) {
            const std::uint64_t ref =
                BigEndian(bytes, at + static_cast<std::size_t>(k * refSize), refSize);
            if (ref >= objects)
                return reading;
            pending.push_back(ref);
        }
    }
    reading.followed = true;
    return reading;
}

// The first key or string below `node` that is none of the texts of
// `reading`; empty when every one is.
inline std::string TextNotSpelled(const Reading& reading, const plistDict& node)
{
    const std::set<std::string>& held = reading.texts;
    std::vector<const plistDict*> pending {&node};
    while (!pending.empty()) {
        const plistDict* at = pending.back();
        pending.pop_back();
        for (std::int32_t i = 0; i < at->count(); ++i) {
            const plistDict::EntryView entry = at->EntryAt(i);
            if (!at->isArray() && held.count(std::string(entry.key)) == 0)
                return "the key \"" + std::string(entry.key) + "\"";
            if (entry.node != nullptr)
                pending.push_back(entry.node);
            else if (entry.type == plistDict::kString && held.count(std::string(entry.value)) == 0)
                return "the string \"" + std::string(entry.value) + "\"";
        }
    }
    return {};
}

} // namespace BinaryPlistTexts
