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

// The element name of the tag `tag` ("<name ...>").
std::string_view NameOf(std::string_view tag)
{
    const std::size_t end = tag.find_first_of(" \t\r\n/>", 1);
    return tag.substr(1, end - 1);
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
    const std::string_view name = NameOf(tag);
    return !SameLetters(name, "dict") && !SameLetters(name, "array") &&
        !SameLetters(name, "plist");
}

// The end of `bytes` without the NUL bytes that pad a file after its last
// line, as some writers leave them: a tail of NUL bytes and blanks that holds
// a NUL.
std::size_t EndWithoutPadding(std::string_view bytes)
{
    std::size_t end = bytes.size();
    while (end > 0 && (bytes[end - 1] == '\0' || bytes[end - 1] == ' ' || bytes[end - 1] == '\t' ||
                       bytes[end - 1] == '\r' || bytes[end - 1] == '\n'))
        --end;
    return bytes.find('\0', end) == std::string_view::npos ? bytes.size() : end;
}

// The shift that holds at `at`: the last that starts at or before it.
template <typename Shifts>
auto ShiftAt(const Shifts& shifts, std::size_t at)
{
    const auto after = std::upper_bound(shifts.begin(), shifts.end(), at,
                                        [](std::size_t a, const auto& s) { return a < s.prepared; });
    return after == shifts.begin() ? shifts.end() : after - 1;
}

} // namespace

Prepared::Prepared(std::string_view bytes, bool lenient)
    : bytes_(bytes), lenient_(lenient), end_(lenient ? EndWithoutPadding(bytes) : bytes.size())
{
    if (!lenient_)
        asTheyStand_ = end_;
}

std::size_t Prepared::Original(std::size_t at) const
{
    const auto shift = ShiftAt(shifts_, at);
    return shift == shifts_.end() ? at : shift->original + (at - shift->prepared);
}

std::size_t Prepared::Changes(std::size_t at) const
{
    const auto shift = ShiftAt(shifts_, at);
    return shift == shifts_.end() ? 0 : shift->changes;
}

void Prepared::Forget(std::size_t at)
{
    // The shift that holds at `at` stays.
    while (shifts_.size() > 1 && shifts_[1].prepared <= at)
        shifts_.pop_front();
}

std::optional<LeftOut> Prepared::TakeLeftOut(std::size_t at)
{
    std::optional<LeftOut> first;
    for (; !leftOut_.empty() && leftOut_.front().at <= at; leftOut_.pop_front()) {
        if (!first)
            first = leftOut_.front();
    }
    return first;
}

void Prepared::Change(std::size_t at, std::string_view with, std::size_t& copied)
{
    piece_.append(bytes_.substr(copied, at - copied));
    piece_.append(with);
    copied = at + 1;
    const Shift shift {handedOut_ + piece_.size(), copied, ++changes_};
    // Characters left out one after another make one shift.
    if (!shifts_.empty() && shifts_.back().prepared == shift.prepared)
        shifts_.back() = shift;
    else
        shifts_.push_back(shift);
}

std::string_view Prepared::Next(std::size_t size)
{
    handedOut_ += handed_.size();
    handed_ = {};
    // A stretch of bytes that are all left out gives no piece: the text
    // goes on after it.
    while (handed_.empty() && next_ < end_)
        PrepareMore(std::max<std::size_t>(size, 1));
    return handed_;
}

void Prepared::PrepareMore(std::size_t size)
{
    const std::size_t from = next_;
    piece_.clear();
    std::size_t copied = from; // bytes_[copied, i) are still to copy
    std::size_t i = from;
    // The prepared bytes the piece holds so far.
    const auto made = [&] { return piece_.size() + (i - copied); };
    std::size_t limit = size;
    while (i < end_ && made() < limit) {
        if (i < asTheyStand_) {
            i = std::min(asTheyStand_, i + (limit - made()));
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(bytes_[i]);
        // A quoted value inside a tag is part of the tag, a ">" in it too.
        if (quote_ != 0) {
            if (c == quote_)
                quote_ = 0;
            ++i;
            continue;
        }
        // A comment, a CDATA section and a processing instruction hold
        // their text as it stands: nothing in them is changed, nor after an
        // unclosed one.
        if (c == '<') {
            const std::string_view here = bytes_.substr(i);
            std::string_view end;
            if (here.starts_with("<!--"))
                end = "-->";
            else if (here.starts_with("<![CDATA["))
                end = "]]>";
            else if (here.starts_with("<?"))
                end = "?>";
            if (!end.empty()) {
                const std::size_t closed = bytes_.find(end, i + 2);
                asTheyStand_ = closed == std::string_view::npos ? end_ : closed + end.size();
                inTag_ = false;
                continue;
            }
        }
        if (c == '<') {
            inTag_ = true;
            inText_ = false;
            tagStart_ = i;
        } else if (inTag_ && (c == '"' || c == '\'')) {
            quote_ = static_cast<char>(c);
        } else if (c == '>' && inTag_) {
            inTag_ = false;
            const std::string_view tag = bytes_.substr(tagStart_, i + 1 - tagStart_);
            inText_ = OpensText(tag);
            inKey_ = inText_ && SameLetters(NameOf(tag), "key");
            leftOutInText_ = false;
        } else if (inText_ && ((c == '&' && !BeginsReference(bytes_, i)) || (!inKey_ && IsLeftOut(c)))) {
            // A piece holds changes in its first kPiece bytes only: one that
            // already holds that much ends before its first change, and one
            // that holds a change ends there. However large a piece its
            // caller asks for, what it copies and what it remembers of its
            // changes stay small; and a change stands in a text, where the
            // parser holds no long token unfinished, so a piece so ended
            // costs the parser no second reading of one.
            if (made() >= kPiece)
                break;
            limit = std::min(limit, kPiece);
            Change(i, c == '&' ? "&amp;" : "", copied);
            if (c != '&' && !leftOutInText_) {
                leftOutInText_ = true;
                leftOut_.push_back({handedOut_ + piece_.size(), i, c});
            }
        }
        ++i;
    }
    next_ = i;
    // Without a change the piece is the file's own bytes.
    if (copied == from) {
        handed_ = bytes_.substr(from, i - from);
        return;
    }
    piece_.append(bytes_.substr(copied, i - copied));
    handed_ = piece_;
}

} // namespace PlistLegacyText
