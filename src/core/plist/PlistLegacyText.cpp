#include "core/plist/PlistLegacyText.h"

#include <algorithm>

namespace PlistLegacyText {
namespace {

bool IsNameStart(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
}

bool IsNameChar(unsigned char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsHexDigit(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether the "&" at `at` begins an entity reference ("&name;") or a
// character reference ("&#65;", "&#x41;"); whether it names anything the
// parser knows is the parser's to judge.
bool BeginsReference(std::string_view text, std::size_t at)
{
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == '#') {
        ++i;
        const bool hex = i < text.size() && text[i] == 'x';
        if (hex)
            ++i;
        const std::size_t digits = i;
        while (i < text.size() && (hex ? IsHexDigit(text[i]) : (text[i] >= '0' && text[i] <= '9')))
            ++i;
        return i > digits && i < text.size() && text[i] == ';';
    }
    if (i >= text.size() || !IsNameStart(static_cast<unsigned char>(text[i])))
        return false;
    while (i < text.size() && IsNameChar(static_cast<unsigned char>(text[i])))
        ++i;
    return i < text.size() && text[i] == ';';
}

bool IsLeftOut(unsigned char c)
{
    return c != 0 && c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

bool SameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x | 0x20) == (y | 0x20);
           });
}

// Whether the tag `tag` ("<...>") opens an element that holds text: a start
// tag, not empty, of anything but a dictionary, an array or the <plist>
// element. The earlier writer's leniencies hold only there, where it wrote
// the user's texts; anywhere else the parser judges the bytes as they are.
bool OpensText(std::string_view tag)
{
    if (tag.size() < 3 || tag[1] == '/' || tag[1] == '!' || tag[1] == '?' ||
        tag[tag.size() - 2] == '/')
        return false;
    const std::size_t end = tag.find_first_of(" \t\r\n/>", 1);
    const std::string_view name = tag.substr(1, end - 1);
    return !SameLetters(name, "dict") && !SameLetters(name, "array") &&
        !SameLetters(name, "plist");
}

} // namespace

std::size_t Prepared::Original(std::size_t at) const
{
    const auto after = std::upper_bound(shifts_.begin(), shifts_.end(), at,
                                        [](std::size_t a, const Shift& s) { return a < s.prepared; });
    if (after == shifts_.begin())
        return at;
    const Shift& shift = *(after - 1);
    return shift.original + (at - shift.prepared);
}

bool Prepared::ChangedBetween(std::size_t from, std::size_t to) const
{
    // A change ends where a shift starts; one ending after `from` and at or
    // before `to` lies inside.
    const auto after = std::upper_bound(shifts_.begin(), shifts_.end(), from,
                                        [](std::size_t a, const Shift& s) { return a < s.prepared; });
    return after != shifts_.end() && after->prepared <= to;
}

Prepared Prepare(std::string_view bytes)
{
    Prepared prepared;
    prepared.original_ = bytes;
    bool inTag = false;
    std::size_t tagStart = 0;
    // Whether the bytes stand inside an element that holds text.
    bool inText = false;
    std::size_t copied = 0; // bytes[0, copied) are in text_
    const auto change = [&](std::size_t at, std::string_view with, std::size_t skip) {
        if (!prepared.changed_) {
            prepared.changed_ = true;
            prepared.text_.reserve(bytes.size() + 64);
        }
        prepared.text_.append(bytes.substr(copied, at - copied));
        prepared.text_.append(with);
        copied = at + skip;
        prepared.shifts_.push_back({prepared.text_.size(), copied});
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        // A comment, a CDATA section and a processing instruction hold
        // their text as it stands: nothing in them is changed.
        if (c == '<') {
            const std::string_view here = bytes.substr(i);
            std::string_view end;
            if (here.starts_with("<!--"))
                end = "-->";
            else if (here.starts_with("<![CDATA["))
                end = "]]>";
            else if (here.starts_with("<?"))
                end = "?>";
            if (!end.empty()) {
                const std::size_t closed = bytes.find(end, i + 2);
                if (closed == std::string_view::npos)
                    break;
                i = closed + end.size() - 1;
                inTag = false;
                continue;
            }
        }
        if (c == '<') {
            inTag = true;
            inText = false;
            tagStart = i;
        } else if (c == '>' && inTag) {
            inTag = false;
            inText = OpensText(bytes.substr(tagStart, i + 1 - tagStart));
        } else if (!inText) {
            continue;
        } else if (c == '&' && !BeginsReference(bytes, i)) {
            change(i, "&amp;", 1);
        } else if (IsLeftOut(c)) {
            change(i, {}, 1);
        }
    }
    if (prepared.changed_)
        prepared.text_.append(bytes.substr(copied));
    // NUL bytes that pad the file after its last line, as some writers leave
    // them, are no part of it.
    const std::string_view text = prepared.Text();
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == '\0' || text[end - 1] == ' ' || text[end - 1] == '\t' ||
                       text[end - 1] == '\r' || text[end - 1] == '\n'))
        --end;
    if (end < text.size() && text.find('\0', end) != std::string_view::npos) {
        if (!prepared.changed_) {
            prepared.changed_ = true;
            prepared.text_.assign(bytes);
        }
        prepared.text_.resize(end);
    }
    return prepared;
}

bool IsUtf16(std::string_view bytes)
{
    if (bytes.size() < 2)
        return false;
    const unsigned char a = static_cast<unsigned char>(bytes[0]);
    const unsigned char b = static_cast<unsigned char>(bytes[1]);
    return (a == 0xFE && b == 0xFF) || (a == 0xFF && b == 0xFE) || (a == 0 && b == '<') ||
        (a == '<' && b == 0);
}

} // namespace PlistLegacyText
