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

PlistXmlReader::PlistXmlReader(PlistLineReader& lines, std::size_t linesBefore)
    : lines_(lines), linesRead_(linesBefore), budget_(PlistReadBudget::For(lines.size()))
{
    // The first line is the one that holds the node's opening tag, or its
    // rest after the tag: a node opened on it is opened on that line.
    NextLine();
}

bool PlistXmlReader::Refuse(std::string reason)
{
    failure_ = std::move(reason);
    malformed_ = true;
    return false;
}

std::string PlistXmlReader::Quoted(std::size_t lt) const
{
    // Up to the tag's end, and no longer than a reason may quote.
    constexpr std::size_t kLongest = 40;
    const std::size_t gt = line_.find('>', lt);
    const std::size_t end = gt == std::string::npos ? line_.size() : gt + 1;
    std::string text = PlistText::CleanText(std::string_view(line_).substr(lt, end - lt));
    if (text.size() > kLongest)
        text = PlistText::CleanText(std::string_view(text).substr(0, kLongest)) + "...";
    return "\"" + text + "\"";
}

std::string PlistXmlReader::Rest() const
{
    std::string rest = line_.substr(std::min(pos_, line_.size()));
    if (!lines_.AtEnd()) {
        rest += '\n';
        rest += lines_.Rest();
    }
    return rest;
}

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
    return true;
}

bool PlistXmlReader::StartsName(std::size_t lt) const
{
    std::size_t i = lt + 1;
    if (i < line_.size() && line_[i] == '/')
        ++i;
    return i < line_.size() && IsNameChar(line_[i], true);
}

bool PlistXmlReader::CloserCutOff(std::size_t lt, std::string_view name) const
{
    // "</name" and blanks, up to the line's end.
    const std::string_view rest = std::string_view(line_).substr(lt);
    if (rest.size() < name.size() + 2 || rest.substr(0, 2) != "</" ||
        !PlistText::StartsWithText(rest.substr(2), name))
        return false;
    return rest.find_first_not_of(" \t", name.size() + 2) == std::string_view::npos;
}

bool PlistXmlReader::JoinNextLine(std::size_t lt)
{
    if (line_.size() - lt > kLongestTag || lines_.AtEnd())
        return false;
    line_ += ' ';
    line_ += lines_.ReadLine();
    ++linesRead_;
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
            // A tag laid out over lines is read whole; a "<" that starts no
            // name, or a tag longer than any, is passed over.
            if (StartsName(lt) && JoinNextLine(lt))
                continue;
            pos_ = line_.size();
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
        if (!IsName(name))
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

std::optional<std::string> PlistXmlReader::ReadText(std::string_view name, bool isData)
{
    // Character data is decoded piece by piece, between the sections that
    // are not: a CDATA section is its text as it stands, a comment is no
    // part of the value.
    const std::size_t opened = linesRead_;
    std::string text;
    std::string raw;
    // Whether the text is all character data, none of it in a comment or a
    // CDATA section: then `raw` holds it as it stands in the file.
    bool plain = true;
    const auto decodeRaw = [&text, &raw]() {
        text += PlistText::DecodeXml(raw);
        raw.clear();
    };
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
            continue;
        }
        raw.append(line_, pos_, lt - pos_);
        pos_ = lt;
        const bool comment = line_.compare(lt, 4, "<!--") == 0;
        if (comment || line_.compare(lt, 9, "<![CDATA[") == 0) {
            plain = false;
            decodeRaw();
            pos_ = lt + (comment ? 4 : 9);
            const bool ended = comment ? SkipComment() : ReadCdata(text, isData);
            if (!ended)
                break;
            continue;
        }
        const std::size_t end = CloserEnd(lt, name);
        if (end == std::string::npos && CloserCutOff(lt, name) && JoinNextLine(lt))
            continue;
        if (end == std::string::npos) {
            // Markup, or a bare "<", before the element's own closing tag:
            // the element is not closed where it should be, and reading its
            // text on would take what follows (a key, a dictionary's end)
            // into it.
            Refuse("the <" + std::string(name) + "> opened on line " + std::to_string(opened) +
                   " is not closed before " + Quoted(lt) + " on line " +
                   std::to_string(linesRead_));
            return std::nullopt;
        }
        pos_ = end;
        break;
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
    const std::size_t opened = linesRead_;
    const auto where = [this]() { return " on line " + std::to_string(linesRead_); };
    // The key of the next value of a dictionary, and the line it stands on
    // while it has had no value yet.
    std::string key;
    std::optional<std::size_t> pending;
    const auto keyWithoutValue = [this, &key, &pending]() {
        return Refuse("the key \"" + key + "\" on line " + std::to_string(*pending) +
                      " has no value");
    };
    Tag tag;
    while (NextTag(tag)) {
        if (tag.closing) {
            if (!PlistText::SameText(tag.name, terminator))
                return Refuse("the closing tag </" + tag.name + ">" + where() +
                              " does not close the <" + std::string(terminator) +
                              "> opened on line " + std::to_string(opened));
            if (pending)
                return keyWithoutValue();
            closed_ = true;
            return true;
        }
        if (PlistText::SameText(tag.name, "plist"))
            return Refuse("a <plist> element stands" + where() + ", inside the <" +
                          std::string(terminator) + "> opened on line " + std::to_string(opened));
        if (PlistText::SameText(tag.name, "key")) {
            const std::size_t line = linesRead_;
            std::optional<std::string> text =
                tag.empty ? std::string() : ReadText("key", false);
            if (!text)
                return false;
            if (node.isArray()) {
                // A key where an element stands is a string element.
                if (!Store(node, node.NextElementKey(), plistDict::kString, std::move(*text)))
                    return false;
                continue;
            }
            if (pending)
                return keyWithoutValue();
            key = std::move(*text);
            pending = line;
            continue;
        }
        if (!node.isArray() && !pending)
            return Refuse("the <" + tag.name + ">" + where() + " has no key");
        pending.reset();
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
            // tag.
            if (!tag.empty && !ReadText(tag.name, false))
                return false;
        } else {
            type = TypeName(tag.name);
            if (!tag.empty) {
                std::optional<std::string> read = ReadText(tag.name, type == plistDict::kData);
                if (!read)
                    return false;
                text = std::move(*read);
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
    return true;
}
