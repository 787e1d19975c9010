#include "core/plist/PlistXmlReader.h"

#include "core/plist/PlistBooleans.h"
#include "core/plist/PlistReadBudget.h"
#include "core/plist/PlistText.h"
#include "core/plist/plistDict.h"

#include <algorithm>
#include <optional>

namespace {

bool IsNameChar(char c, bool first)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    return letter || (!first && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
}

bool IsName(std::string_view text)
{
    if (text.empty())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsNameChar(text[i], i == 0))
            return false;
    }
    return true;
}

// Where the tag whose "<" stands at `lt` ends: the index of its ">", or npos
// when the line ends first (a tag cut off by its line, which is not read). A
// ">" inside a quoted attribute value, in double or single quotes, is the
// value's, not the tag's end (<note v="a>b">). A quote opens a value only
// after an "=", as in XML, so that a stray one elsewhere (<note it's>)
// changes nothing.
//
// An attribute quote that its line leaves open makes the tag run to the
// line's end: the answer is then the line's length, and the element is read.
// The quote never reaches past its line, so it cannot take the rest of the
// file with it. Dropping the element instead would be worse for a <dict> or
// <array>: its entries would go to its parent, and its closing tag would end
// the parent early, losing all the parent holds after it. The element's text,
// if it has one, starts on the next line and runs to its closing tag or the
// next tag of the structure, as any element's does.
std::size_t TagEnd(std::string_view line, std::size_t lt)
{
    bool valueNext = false; // an "=" came last, blanks aside
    for (std::size_t i = lt + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '>')
            return i;
        if (valueNext && (c == '"' || c == '\'')) {
            i = line.find(c, i + 1);
            if (i == std::string_view::npos)
                return line.size();
            valueNext = false;
        } else if (c == '=') {
            valueNext = true;
        } else if (c != ' ' && c != '\t') {
            valueNext = false;
        }
    }
    return std::string_view::npos;
}

// The type name an element gives its value: the system's own spelling of a
// known type, whatever its case; any other name (a foreign or newer writer's)
// as it stands, so that a save writes the element back the way it was read.
// The tag is a well-formed XML name (NextTag reads no other), so it is safe
// to write again.
std::string_view TypeName(std::string_view tag)
{
    for (const std::string_view known : {plistDict::kString, plistDict::kInteger, plistDict::kReal,
                                         plistDict::kBoolean, plistDict::kDate, plistDict::kData}) {
        if (PlistText::SameText(tag, known))
            return known;
    }
    return tag;
}

// A boolean is true or false, as the writer writes it; white space around
// the word is not part of it.
std::string BooleanText(std::string_view text)
{
    return PlistText::SameText(PlistText::TrimSpace(text), "true") ? "true" : "false";
}

// Whether the text of a value of this type is a number or a date, whose
// white space around it is layout, not part of it.
bool IsSpacedType(std::string_view type)
{
    return type == plistDict::kInteger || type == plistDict::kReal || type == plistDict::kDate;
}

} // namespace

PlistXmlReader::PlistXmlReader(PlistLineReader& lines)
    : lines_(lines), budget_(PlistReadBudget::For(lines.size()))
{}

bool PlistXmlReader::Spend(std::uint64_t cost)
{
    if (cost <= budget_) {
        budget_ -= cost;
        return true;
    }
    failure_ = "More entries than a file of this size may hold";
    return false;
}

bool PlistXmlReader::NextLine()
{
    if (lines_.AtEnd())
        return false;
    const std::string_view read = lines_.ReadLine();
    const std::string_view stripped = PlistText::LStripNonPrintingChars(read);
    indent_.assign(read.substr(0, read.size() - stripped.size()));
    line_ = std::string(stripped);
    lineEnd_ = std::string(lines_.LineEnd());
    ++linesRead_;
    pos_ = 0;
    closersIndexed_ = false;
    return true;
}

bool PlistXmlReader::SkipComment()
{
    for (;;) {
        const std::size_t end = line_.find("-->", pos_);
        if (end != std::string::npos) {
            pos_ = end + 3;
            return true;
        }
        if (!NextLine())
            return false;
    }
}

bool PlistXmlReader::NextTag(Tag& tag)
{
    for (;;) {
        const std::size_t lt = line_.find('<', pos_);
        if (lt == std::string::npos) {
            if (!NextLine())
                return false;
            continue;
        }
        if (line_.compare(lt, 4, "<!--") == 0) {
            pos_ = lt + 4;
            SkipComment();
            continue;
        }
        const std::size_t gt = TagEnd(line_, lt);
        if (gt == std::string::npos) {
            pos_ = line_.size(); // a tag that its line cuts off is not read
            continue;
        }
        // A tag whose attribute quote its line leaves open has no '>'.
        const bool open = gt == line_.size();
        std::string_view inner(line_.data() + lt + 1, gt - lt - 1);
        pos_ = open ? gt : gt + 1;
        if (inner.empty() || inner.front() == '?' || inner.front() == '!')
            continue;
        tag.closing = inner.front() == '/';
        if (tag.closing)
            inner.remove_prefix(1);
        // A '/' at the end of an open quote is the value's, not "/>".
        tag.empty = !tag.closing && !open && !inner.empty() && inner.back() == '/';
        if (tag.empty)
            inner.remove_suffix(1);
        tag.writtenOtherwise.clear();
        if (tag.empty) {
            if (std::optional<std::string> written = PlistBooleans::WrittenOtherwise(inner)) {
                tag.name = std::string(PlistText::TrimSpace(*written));
                tag.writtenOtherwise = std::move(*written);
                return true;
            }
        }
        const std::string_view name = inner.substr(0, inner.find_first_of(" \t/"));
        if (!IsName(name) || PlistText::SameText(name, "plist"))
            continue;
        tag.name = std::string(name);
        return true;
    }
}

std::size_t PlistXmlReader::CloserEnd(std::size_t lt, std::string_view name) const
{
    // line_[lt] is '<': is it "</name>", blanks allowed before the '>'?
    std::size_t i = lt + 1;
    if (i >= line_.size() || line_[i] != '/')
        return std::string::npos;
    ++i;
    if (!PlistText::StartsWithText(std::string_view(line_).substr(i), name))
        return std::string::npos;
    i += name.size();
    while (i < line_.size() && (line_[i] == ' ' || line_[i] == '\t'))
        ++i;
    if (i >= line_.size() || line_[i] != '>')
        return std::string::npos;
    return i + 1;
}

std::string_view PlistXmlReader::CloserName(std::size_t lt) const
{
    std::size_t end = lt + 2;
    while (end < line_.size() && IsNameChar(line_[end], end == lt + 2))
        ++end;
    return std::string_view(line_).substr(lt + 2, end - lt - 2);
}

std::size_t PlistXmlReader::CloserOnLine(std::string_view name)
{
    // The closing tags of the line are found once, and kept by name and
    // place, so that the values of a long line each find theirs without
    // going over the line again.
    const auto before = [this](std::size_t lt, std::pair<std::string_view, std::size_t> key) {
        const int order = PlistText::CompareText(CloserName(lt), key.first);
        return order < 0 || (order == 0 && lt < key.second);
    };
    if (!closersIndexed_) {
        closers_.clear();
        for (std::size_t lt = line_.find("</"); lt != std::string::npos;
             lt = line_.find("</", lt + 2)) {
            const std::string_view closerName = CloserName(lt);
            if (!closerName.empty() && CloserEnd(lt, closerName) != std::string::npos)
                closers_.push_back(lt);
        }
        std::stable_sort(closers_.begin(), closers_.end(), [this](std::size_t a, std::size_t b) {
            return PlistText::CompareText(CloserName(a), CloserName(b)) < 0;
        });
        closersIndexed_ = true;
    }
    const auto at = std::lower_bound(closers_.begin(), closers_.end(),
                                     std::pair<std::string_view, std::size_t>(name, pos_), before);
    if (at == closers_.end() || !PlistText::SameText(CloserName(*at), name))
        return std::string::npos;
    return *at;
}

bool PlistXmlReader::AtStructureTag() const
{
    // line_[pos_] is '<': does a key, dict, array or plist tag start here,
    // opening or closing, its name ended by a blank, a '/' or the '>'?
    std::size_t i = pos_ + 1;
    if (i < line_.size() && line_[i] == '/')
        ++i;
    const std::size_t start = i;
    while (i < line_.size() && IsNameChar(line_[i], i == start))
        ++i;
    if (i >= line_.size() || std::string_view(" \t/>").find(line_[i]) == std::string_view::npos)
        return false;
    const std::string_view name(line_.data() + start, i - start);
    for (const std::string_view structure : {std::string_view("key"), plistDict::kDict,
                                             plistDict::kArray, std::string_view("plist")}) {
        if (PlistText::SameText(name, structure))
            return true;
    }
    return false;
}

bool PlistXmlReader::ReadCdata(std::string& out, bool isData)
{
    for (;;) {
        const std::size_t end = line_.find("]]>", pos_);
        if (end != std::string::npos) {
            out.append(line_, pos_, end - pos_);
            pos_ = end + 3;
            return true;
        }
        out.append(line_, pos_);
        const std::string lineEnd = lineEnd_;
        if (!NextLine())
            return false;
        if (!isData)
            out += lineEnd + indent_;
    }
}

std::string PlistXmlReader::ReadText(std::string_view name, bool isData)
{
    // Character data is decoded piece by piece, between the sections that
    // are not: a CDATA section is its text as it stands, a comment is no
    // part of the value.
    std::string text;
    std::string raw;
    // Whether the text is all character data, none of it in a comment or a
    // CDATA section: then `raw` holds it as it stands in the file.
    bool plain = true;
    const auto decodeRaw = [&text, &raw]() {
        text += PlistText::DecodeXml(raw);
        raw.clear();
    };
    // The element's own closing tag on the line of its opening tag, when it
    // has one there: every "<" before it is text.
    std::size_t closer = CloserOnLine(name);
    for (;;) {
        const std::size_t lt = line_.find('<', pos_);
        if (lt == std::string::npos) {
            raw.append(line_, pos_);
            pos_ = line_.size();
            const std::string lineEnd = lineEnd_;
            if (!NextLine())
                break;
            // A text's lines keep their line ends and their leading white
            // space as they stand; data is one text over its lines.
            if (!isData)
                raw += lineEnd + indent_;
            closer = std::string::npos;
            continue;
        }
        raw.append(line_, pos_, lt - pos_);
        pos_ = lt;
        const bool comment = line_.compare(lt, 4, "<!--") == 0;
        if (comment || line_.compare(lt, 9, "<![CDATA[") == 0) {
            plain = false;
            decodeRaw();
            const std::size_t line = linesRead_;
            pos_ = lt + (comment ? 4 : 9);
            const bool ended = comment ? SkipComment() : ReadCdata(text, isData);
            if (!ended)
                break;
            // A closing tag inside the section was none; the element's own
            // is looked for again from where the section ends.
            if (closer != std::string::npos)
                closer = linesRead_ == line ? CloserOnLine(name) : std::string::npos;
            continue;
        }
        if (lt == closer) {
            pos_ = CloserEnd(lt, name);
            break;
        }
        if (closer == std::string::npos) {
            // A value that its line does not close ends at its closing tag
            // or at a tag of the list's structure, whichever comes first.
            const std::size_t end = CloserEnd(lt, name);
            if (end != std::string::npos) {
                pos_ = end;
                break;
            }
            if (AtStructureTag())
                break;
        }
        // A "<" that ends nothing is text: a bare one, or a tag of another
        // name, as a file made by hand may hold them ("Smith <Co>"), or any
        // tag before the element's own closing tag on its line ("Acme <Key
        // Account> lease", "a <dict/> b").
        raw += '<';
        ++pos_;
    }
    const std::string written = plain ? raw : std::string();
    decodeRaw();
    std::string clean = PlistText::CleanText(text);
    // A text that holds its tabs or line ends as themselves, and is
    // otherwise as the writer writes it, is written back in that layout.
    laidOut_ = plain && !isData && clean.find_first_of("\t\n\r") != std::string::npos &&
        written == PlistText::EscapeMarkup(clean);
    return clean;
}

bool PlistXmlReader::Store(plistDict& node, const std::string& key, std::string_view type,
                           std::string text, bool layoutAsRead)
{
    if (!Spend(PlistReadBudget::kEntryCost + key.size() + type.size() + text.size()))
        return false;
    node.AddReadValue(key, type, std::move(text), layoutAsRead);
    return true;
}

bool PlistXmlReader::ReadNode(plistDict& node, int depth)
{
    const std::string_view terminator = node.isArray() ? plistDict::kArray : plistDict::kDict;
    // The key of the next value of a dictionary. `pending` says it has had
    // no value yet; `second` holds a key read while one was pending, which
    // is the pending key's string value when another key or the end of the
    // dictionary follows it (as libplist reads it) and the key of the next
    // value when a value follows.
    std::string key;
    bool pending = false;
    std::optional<std::string> second;
    const auto keyAsValue = [&]() {
        const bool stored = !second || Store(node, key, plistDict::kString, std::move(*second));
        second.reset();
        return stored;
    };
    Tag tag;
    while (NextTag(tag)) {
        if (tag.closing) {
            if (PlistText::SameText(tag.name, terminator)) {
                closed_ = true;
                return keyAsValue();
            }
            continue; // a closing tag that closes nothing here
        }
        if (PlistText::SameText(tag.name, "key")) {
            std::string text = tag.empty ? std::string() : ReadText("key", false);
            if (node.isArray()) {
                // A key where an element stands is a string element.
                if (!Store(node, node.NextElementKey(), plistDict::kString, std::move(text)))
                    return false;
            } else if (second) {
                if (!keyAsValue())
                    return false;
                key = std::move(text);
            } else if (pending) {
                second = std::move(text);
            } else {
                key = std::move(text);
                pending = true;
            }
            continue;
        }
        if (second) {
            key = std::move(*second);
            second.reset();
        }
        pending = false;
        const std::string elementKey = node.isArray() ? node.NextElementKey() : key;
        const bool isDict = PlistText::SameText(tag.name, plistDict::kDict);
        if (isDict || PlistText::SameText(tag.name, plistDict::kArray)) {
            if (depth + 1 > kMaxDepth) {
                failure_ = "Nesting deeper than " + std::to_string(kMaxDepth) + " levels";
                return false;
            }
            if (!Spend(PlistReadBudget::kEntryCost + PlistReadBudget::kNodeCost +
                       elementKey.size()))
                return false;
            plistDict& child = node.AddReadNode(elementKey, !isDict);
            if (!tag.empty && !ReadNode(child, depth + 1))
                return false;
            continue;
        }
        std::string_view type = plistDict::kBoolean;
        std::string text;
        bool layoutAsRead = false;
        if (PlistText::SameText(tag.name, "true") || PlistText::SameText(tag.name, "false")) {
            text = tag.writtenOtherwise.empty() ? BooleanText(tag.name) : tag.writtenOtherwise;
            // Written open, it holds nothing but layout up to its closing
            // tag: skipped whole when that stands on its line, else left to
            // the walk of the tags, which passes over text.
            if (!tag.empty && CloserOnLine(tag.name) != std::string::npos)
                ReadText(tag.name, false);
        } else {
            type = TypeName(tag.name);
            if (!tag.empty) {
                text = ReadText(tag.name, type == plistDict::kData);
                layoutAsRead = laidOut_;
            }
            if (type == plistDict::kBoolean) {
                text = BooleanText(text);
                layoutAsRead = false;
            } else if (IsSpacedType(type)) {
                text = std::string(PlistText::TrimSpace(text));
                layoutAsRead = false;
            }
        }
        if (!Store(node, elementKey, type, std::move(text), layoutAsRead))
            return false;
    }
    closed_ = false;
    return keyAsValue();
}
