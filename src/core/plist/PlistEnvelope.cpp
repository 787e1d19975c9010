#include "core/plist/PlistEnvelope.h"

#include "core/plist/PlistLineReader.h"
#include "core/plist/PlistText.h"

namespace PlistEnvelope {
namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsBlankText(std::string_view text)
{
    for (const char c : text) {
        if (!IsBlank(c))
            return false;
    }
    return true;
}

// Whether the element at `lt` ("<" then its name) is named `name`: the name
// ends at a blank, a "/" or the ">".
bool Names(std::string_view text, std::size_t lt, std::string_view name)
{
    const std::size_t end = lt + 1 + name.size();
    return PlistText::StartsWithText(text.substr(lt + 1), name) && end < text.size() &&
        (IsBlank(text[end]) || text[end] == '/' || text[end] == '>');
}

// Where the quote at `at` closes, on its own line; npos when its line ends
// first. A quote never closed on its line ends there, as the body's reader
// takes it, so that it cannot take the rest of the file with it.
std::size_t QuoteEnd(std::string_view text, std::size_t at)
{
    const std::size_t end = text.find_first_of(std::string{text[at], '\r', '\n'}, at + 1);
    return end != std::string_view::npos && text[end] == text[at] ? end : std::string_view::npos;
}

// Where the tag at `lt` ends: the index of its ">", skipping quoted
// attribute values; npos when the text ends first. A quote that its line
// leaves open ends the tag at that line's end.
std::size_t TagEnd(std::string_view text, std::size_t lt)
{
    for (std::size_t i = lt + 1; i < text.size(); ++i) {
        if (text[i] == '>')
            return i;
        if (text[i] == '"' || text[i] == '\'') {
            const std::size_t end = QuoteEnd(text, i);
            if (end == std::string_view::npos) {
                const std::size_t lineEnd = text.find_first_of("\r\n", i);
                return lineEnd == std::string_view::npos ? lineEnd : lineEnd - 1;
            }
            i = end;
        }
    }
    return std::string_view::npos;
}

// Where a declaration at `lt` ("<!DOCTYPE ...>") ends: past the ">" that
// closes it, an internal subset in brackets and quoted texts skipped; a
// quote its line leaves open ends it there, and the text's end when it
// never ends.
std::size_t DeclarationEnd(std::string_view text, std::size_t lt)
{
    int depth = 0;
    for (std::size_t i = lt + 2; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"' || c == '\'') {
            const std::size_t end = QuoteEnd(text, i);
            if (end == std::string_view::npos) {
                const std::size_t lineEnd = text.find_first_of("\r\n", i);
                return lineEnd == std::string_view::npos ? text.size() : lineEnd;
            }
            i = end;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (c == '>' && depth <= 0) {
            return i + 1;
        }
    }
    return text.size();
}

// The number of the line that holds `at` (the first line is 1); a line ends
// at a carriage return, a line feed or the pair of both.
std::size_t LineOf(std::string_view text, std::size_t at)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

// The prolog's lines, the root's tag standing from `lt` to `gt`.
std::vector<std::string> Headers(std::string_view text, std::size_t lt, std::size_t gt, bool empty)
{
    const std::size_t lineStart = [&]() {
        const std::size_t end = text.substr(0, lt).find_last_of("\r\n");
        return end == std::string_view::npos ? 0 : end + 1;
    }();
    std::vector<std::string> headers;
    PlistLineReader lines(text.substr(0, lineStart));
    while (!lines.AtEnd())
        headers.emplace_back(lines.ReadLine());
    std::size_t lineEnd = text.find_first_of("\r\n", gt);
    if (lineEnd == std::string_view::npos)
        lineEnd = text.size();
    const std::string_view before = text.substr(lineStart, lt - lineStart);
    const std::string_view tag = text.substr(lt, gt + 1 - lt);
    const bool alone = IsBlankText(before) && IsBlankText(text.substr(gt + 1, lineEnd - gt - 1)) &&
        tag.find_first_of("\r\n") == std::string_view::npos;
    if (alone && !empty) {
        headers.emplace_back(text.substr(lineStart, lineEnd - lineStart));
        return headers;
    }
    if (!IsBlankText(before))
        headers.emplace_back(before);
    headers.emplace_back("<dict>");
    return headers;
}

} // namespace

Root FindRoot(std::string_view text)
{
    Root root;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos)
            return root;
        const std::string_view rest = text.substr(lt);
        if (rest.substr(0, 4) == "<!--") {
            // A comment never ended does not take the file with it.
            const std::size_t end = text.find("-->", lt + 4);
            pos = end == std::string_view::npos ? lt + 4 : end + 3;
            continue;
        }
        if (rest.substr(0, 2) == "<?") {
            const std::size_t end = text.find("?>", lt + 2);
            pos = end == std::string_view::npos ? lt + 2 : end + 2;
            continue;
        }
        if (rest.substr(0, 2) == "<!") {
            pos = DeclarationEnd(text, lt);
            continue;
        }
        const bool plistTag = Names(text, lt, "plist");
        if (!plistTag && !Names(text, lt, "dict"))
            return root; // another element: the top is no dictionary
        const std::size_t gt = TagEnd(text, lt);
        if (gt == std::string_view::npos)
            return root;
        const bool empty = text[gt - 1] == '/';
        if (plistTag) {
            root.plistOpen = root.plistOpen || !empty;
            pos = gt + 1;
            continue;
        }
        root.found = true;
        root.empty = empty;
        root.after = gt + 1;
        root.line = LineOf(text, gt);
        root.headers = Headers(text, lt, gt, empty);
        return root;
    }
}

std::optional<std::string> AfterTheRoot(std::string_view rest, std::size_t line, bool plistOpen)
{
    bool plistClosed = false;
    std::size_t pos = 0;
    std::size_t counted = 0; // rest is counted in lines up to here
    const auto lineAt = [&](std::size_t at) {
        line += LineOf(rest.substr(counted), at - counted) - 1;
        counted = at;
        return line;
    };
    for (;;) {
        while (pos < rest.size() && (IsBlank(rest[pos]) || rest[pos] == '\0'))
            ++pos;
        if (pos >= rest.size())
            return std::nullopt;
        const std::string_view here = rest.substr(pos);
        // A comment or processing instruction never ended runs to the end.
        if (here.substr(0, 4) == "<!--") {
            const std::size_t end = rest.find("-->", pos + 4);
            pos = end == std::string_view::npos ? rest.size() : end + 3;
            continue;
        }
        if (here.substr(0, 2) == "<?") {
            const std::size_t end = rest.find("?>", pos + 2);
            pos = end == std::string_view::npos ? rest.size() : end + 2;
            continue;
        }
        if (plistOpen && !plistClosed && here.substr(0, 2) == "</" &&
            PlistText::StartsWithText(here.substr(2), "plist")) {
            std::size_t end = pos + 7;
            while (end < rest.size() && IsBlank(rest[end]))
                ++end;
            if (end < rest.size() && rest[end] == '>') {
                plistClosed = true;
                pos = end + 1;
                continue;
            }
        }
        // What a reason quotes: up to the tag's end, on its line, briefly.
        constexpr std::size_t kLongest = 40;
        std::size_t end = here.find_first_of("\r\n");
        const std::size_t gt = here.find('>');
        if (gt != std::string_view::npos && gt < end)
            end = gt + 1;
        std::string quoted = PlistText::CleanText(here.substr(0, std::min(end, kLongest)));
        const std::size_t rootEnd = line;
        return "the root dictionary ends on line " + std::to_string(rootEnd) + ", and \"" +
            quoted + "\" follows it on line " + std::to_string(lineAt(pos));
    }
}

} // namespace PlistEnvelope
