#include "core/plist/PlistHeader.h"

#include "core/plist/PlistText.h"

#include <string_view>

namespace PlistHeader {
namespace {

// Far more than any header; a longer one is not written back.
constexpr std::size_t kLongestHeader = 16 * 1024;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

bool IsNameChar(char c, bool first)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
    return letter || (!first && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
}

// A cursor over the header text with the few productions a clean header has.
class Scanner
{
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }

    // Blanks and comments; false on a comment that is not well formed.
    bool SkipMisc()
    {
        for (;;) {
            SkipBlanks();
            if (!Take("<!--"))
                return true;
            const std::size_t end = text_.find("--", pos_);
            if (end == std::string_view::npos || text_.substr(end, 3) != "-->")
                return false;
            pos_ = end + 3;
        }
    }

    // <?xml version="1.0" encoding="UTF-8" standalone="yes"?>, the last two
    // optional; only at the very start of the text.
    bool Declaration()
    {
        if (!Take("<?xml") || !Blanks())
            return false;
        std::string_view value;
        if (!Attribute("version", value) || value != "1.0")
            return false;
        bool blanks = Blanks();
        if (blanks && Ahead("encoding")) {
            if (!Attribute("encoding", value) || !PlistText::SameText(value, "UTF-8"))
                return false;
            blanks = Blanks();
        }
        if (blanks && Ahead("standalone")) {
            if (!Attribute("standalone", value) || (value != "yes" && value != "no"))
                return false;
            Blanks();
        }
        return Take("?>");
    }

    // <!DOCTYPE plist PUBLIC "id" "address"> or <!DOCTYPE plist SYSTEM "address">.
    bool DocumentType()
    {
        if (!Take("<!DOCTYPE") || !Blanks() || !Take("plist") || !Blanks())
            return false;
        std::string_view literal;
        if (Take("PUBLIC")) {
            if (!Blanks() || !Quoted(literal) || !Blanks() || !Quoted(literal))
                return false;
        } else if (!Take("SYSTEM") || !Blanks() || !Quoted(literal)) {
            return false;
        }
        Blanks();
        return Take(">");
    }

    // <plist version="1.0">: attributes, each name once.
    bool PlistTag()
    {
        if (!Take("<plist"))
            return false;
        std::vector<std::string_view> names;
        while (Blanks()) {
            if (Take(">"))
                return true;
            const std::string_view name = Name();
            std::string_view value;
            if (name.empty() || !Value(value))
                return false;
            for (const std::string_view seen : names) {
                if (seen == name)
                    return false;
            }
            names.push_back(name);
        }
        return Take(">");
    }

    bool Ahead(std::string_view text) const { return text_.substr(pos_, text.size()) == text; }

    bool Take(std::string_view text)
    {
        if (!Ahead(text))
            return false;
        pos_ += text.size();
        return true;
    }

private:
    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(text_[pos_]))
            ++pos_;
    }

    // At least one blank.
    bool Blanks()
    {
        const std::size_t start = pos_;
        SkipBlanks();
        return pos_ > start;
    }

    std::string_view Name()
    {
        const std::size_t start = pos_;
        while (!AtEnd() && IsNameChar(text_[pos_], pos_ == start))
            ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // name = "value" or name = 'value'; the value holds no "<" or "&".
    bool Attribute(std::string_view name, std::string_view& value)
    {
        return Take(name) && Value(value);
    }

    // = "value" after an attribute's name.
    bool Value(std::string_view& value)
    {
        SkipBlanks();
        if (!Take("="))
            return false;
        SkipBlanks();
        if (!Quoted(value))
            return false;
        return value.find_first_of("<&") == std::string_view::npos;
    }

    // A text in double or single quotes with no markup in it.
    bool Quoted(std::string_view& value)
    {
        if (AtEnd() || (text_[pos_] != '"' && text_[pos_] != '\''))
            return false;
        const char quote = text_[pos_++];
        const std::size_t end = text_.find(quote, pos_);
        if (end == std::string_view::npos)
            return false;
        value = text_.substr(pos_, end - pos_);
        pos_ = end + 1;
        return value.find_first_of("<>[]") == std::string_view::npos;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

bool IsClean(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return false;
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Tabs are blanks; every other control character, and every byte that
        // is not UTF-8, is something the writer would not write.
        if (line.find_first_of("\r\n") != std::string::npos || PlistText::CleanText(line) != line)
            return false;
        text += line;
        text += '\n';
        if (text.size() > kLongestHeader)
            return false;
    }
    // The root's line comes last and alone.
    std::string_view last = lines.back();
    while (!last.empty() && IsBlank(last.front()))
        last.remove_prefix(1);
    while (!last.empty() && IsBlank(last.back()))
        last.remove_suffix(1);
    if (last != "<dict>")
        return false;
    const std::string_view before(text.data(), text.size() - lines.back().size() - 1);

    Scanner scan(before);
    if (scan.Ahead("<?xml") && !scan.Declaration())
        return false;
    if (!scan.SkipMisc())
        return false;
    if (scan.Ahead("<!DOCTYPE") && (!scan.DocumentType() || !scan.SkipMisc()))
        return false;
    return scan.PlistTag() && scan.SkipMisc() && scan.AtEnd();
}

} // namespace PlistHeader
