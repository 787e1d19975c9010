#include "core/plist/PlistXmlFailure.h"

#include "core/platform/Utf8Text.h"
#include "core/plist/PlistText.h"

#include <expat.h>

#include <cstdio>
#include <optional>

namespace PlistXmlFailure {
namespace {

std::string OnLine(std::size_t line)
{
    return " on line " + std::to_string(line);
}

// The length of the character at `at` in the encoding `declared`; 0 when
// the bytes there are no text of it.
std::size_t CharacterLength(std::string_view text, std::size_t at, Declared declared)
{
    if (declared == Declared::UsAscii)
        return static_cast<unsigned char>(text[at]) < 0x80 ? 1 : 0;
    return Utf8Text::SequenceLength(text, at);
}

// The bytes from `at` on that are no text of the encoding `declared`, named
// in hexadecimal ("ED A0 80", a surrogate written in UTF-8), rather than
// quoted as the replacement characters a viewer shows for them: as many in
// a row as stand there, up to a few.
std::string NoText(std::string_view text, std::size_t at, std::size_t line, Declared declared)
{
    constexpr std::size_t kMostNamed = 8;
    std::string bytes;
    std::size_t i = at;
    for (; i < text.size() && i < at + kMostNamed && CharacterLength(text, i, declared) == 0;
         ++i) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%s%02X", i > at ? " " : "",
                      static_cast<unsigned>(static_cast<unsigned char>(text[i])));
        bytes += hex;
    }
    const bool one = i == at + 1;
    const std::string encoding = declared == Declared::UsAscii ? "US-ASCII" : "UTF-8";
    return "line " + std::to_string(line) + (one ? " holds the byte " : " holds the bytes ") +
        bytes + (one ? ", which is no " : ", which are no ") + encoding + " text";
}

// Why the characters at `at` or close after it on its line are no XML
// text, when they are not: bytes that are no text of the encoding
// `declared` (in UTF-8 a surrogate or an overlong form among them), or a
// character XML does not allow (a control character other than tab, line
// feed and carriage return, U+FFFE, U+FFFF). The parser names the token
// they break, not always the character. Empty when the line holds neither
// from `at` on.
std::string CharacterFault(std::string_view text, std::size_t at, std::size_t line,
                           Declared declared)
{
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    // A character XML does not allow is named only where the parser stopped,
    // before the next tag: one further on the line may be a value's control
    // character that the earlier writer's leniency leaves out, never the
    // cause. Bytes that are no text are never left out.
    const std::size_t token = std::min(text.find_first_of("<>", at + 1), end);
    for (std::size_t i = at; i < end;) {
        const std::size_t length = CharacterLength(text.substr(0, end), i, declared);
        if (length == 0)
            return NoText(text.substr(0, end), i, line, declared);
        const std::string_view character = text.substr(i, length);
        const auto first = static_cast<unsigned char>(character[0]);
        // NUL has a reason of its own.
        const unsigned refused = character == "\xEF\xBF\xBE" ? 0xFFFE
            : character == "\xEF\xBF\xBF"                    ? 0xFFFF
            : first < 0x20 && first != '\t'                  ? first
                                                             : 0;
        if (refused != 0 && i < token)
            return Disallowed(line, refused);
        i += length;
    }
    return {};
}

// Where the "&" stands that begins the reference the parser stopped in at
// `at`: a name or a number that no ";" ends, or that ends in a character
// no reference holds ("&co</string>", "& b", "&#1a;"). npos when `at`
// stands in no reference. Such an "&" reaches the parser only where the
// earlier writer's leniency does not hold (a file in UTF-16, a tag).
std::size_t OpenReference(std::string_view text, std::size_t at)
{
    const auto inReference = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '#' || c == '_' || c == ':' || c == '-' || c == '.' || c >= 0x80;
    };
    std::size_t i = std::min(at, text.size());
    while (i > 0 && inReference(static_cast<unsigned char>(text[i - 1])))
        --i;
    return i > 0 && text[i - 1] == '&' ? i - 1 : std::string_view::npos;
}

// Where the section that opens with `open` and closes with `close`, and
// that opened before `before`, opened when it is still open at `at`.
std::optional<std::size_t> OpenSection(std::string_view text, std::size_t before, std::size_t at,
                                       std::string_view open, std::string_view close)
{
    const std::size_t opened = text.substr(0, std::min(before, text.size())).rfind(open);
    if (opened == std::string_view::npos)
        return std::nullopt;
    const std::size_t closed = text.find(close, opened + open.size());
    if (closed != std::string_view::npos && closed < at)
        return std::nullopt;
    return opened;
}

// Where the comment that `at` stands in opened: a comment never closed takes
// what follows it, up to the first "--" it may not hold or the file's end.
std::optional<std::size_t> OpenComment(std::string_view text, std::size_t at)
{
    return OpenSection(text, at, at, "<!--", "-->");
}

// Where the CDATA section that the parser found unclosed at `at` (its start,
// or the file's end) opened.
std::optional<std::size_t> OpenCdata(std::string_view text, std::size_t at)
{
    return OpenSection(text, at + 1, at, "<![CDATA[", "]]>");
}

std::string Unclosed(std::string_view text, std::size_t at, std::size_t line)
{
    const std::string_view here = text.substr(std::min(at, text.size()));
    std::string what = "the tag " + Quoted(text, at);
    if (here.starts_with("<!--"))
        what = "the comment";
    else if (here.starts_with("<![CDATA["))
        what = "the CDATA section";
    else if (here.starts_with("<?"))
        what = "the processing instruction";
    else if (here.starts_with("<!"))
        what = "the declaration";
    return what + " opened" + OnLine(line) + " is not closed";
}

// Where the tag that `at` stands in starts: the "<" before it with no ">"
// between, a tag laid out over lines included; npos when `at` stands in no
// tag.
std::size_t TagStart(std::string_view text, std::size_t at)
{
    constexpr std::size_t kLongestTag = 4096;
    const std::size_t from = at > kLongestTag ? at - kLongestTag : 0;
    // The "<" itself may be where the parser stands.
    const std::size_t end = std::min(at, text.size());
    const std::string_view before =
        text.substr(from, end - from + (end < text.size() && text[end] == '<' ? 1 : 0));
    const std::size_t lt = before.rfind('<');
    if (lt == std::string_view::npos)
        return lt;
    return before.find('>', lt) == std::string_view::npos ? from + lt : std::string_view::npos;
}

std::string InvalidToken(std::string_view text, std::size_t at, std::size_t line,
                         Declared declared)
{
    const std::string_view here = text.substr(std::min(at, text.size()));
    if (here.find('\0') < here.find_first_of("<>\r\n"))
        return "line " + std::to_string(line) + " holds a NUL byte, which no text may hold";
    if (std::string fault = CharacterFault(text, at, line, declared); !fault.empty())
        return fault;
    if (OpenReference(text, at) != std::string_view::npos)
        return "the \"&\"" + OnLine(line) + " begins no entity or character reference";
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    if ((here.starts_with("<") && here.size() > 1 && blank(here[1])) ||
        (at > 0 && at < text.size() && text[at - 1] == '<' && blank(text[at])))
        return "the \"<\"" + OnLine(line) + " is followed by a blank, so it begins no tag";
    if (const std::size_t lt = TagStart(text, at); lt != std::string_view::npos)
        return "the tag " + Quoted(text, lt) + OnLine(line) + " is not well-formed";
    return "line " + std::to_string(line) + " holds a character that XML does not allow there (" +
        Quoted(text, at) + ")";
}

} // namespace

std::string Disallowed(std::size_t line, unsigned code)
{
    char name[12];
    std::snprintf(name, sizeof name, "U+%04X", code);
    return "line " + std::to_string(line) + " holds the character " + name +
        ", which XML does not allow";
}

std::size_t LineOf(std::string_view text, std::size_t at)
{
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')))
            ++line;
    }
    return line;
}

std::string Quoted(std::string_view text, std::size_t at)
{
    constexpr std::size_t kLongest = 40;
    const std::string_view here = text.substr(std::min(at, text.size()));
    std::size_t end = std::min(here.find_first_of("\r\n"), here.size());
    const std::size_t gt = here.find('>');
    if (gt < end)
        end = gt + 1;
    std::string quoted = PlistText::CleanText(here.substr(0, std::min(end, kLongest)));
    if (end > kLongest)
        quoted += "...";
    return "\"" + quoted + "\"";
}

std::string Tag(std::string_view text, std::size_t at)
{
    const std::size_t lt = TagStart(text, at);
    const std::string quoted = Quoted(text, lt == std::string_view::npos ? at : lt);
    return quoted.substr(1, quoted.size() - 2);
}

std::string AfterTheEnd(std::string_view text, std::size_t at, std::size_t line,
                        Declared declared)
{
    const std::size_t lt = TagStart(text, at);
    std::size_t from = lt == std::string_view::npos ? at : lt;
    from = std::min(text.find_first_not_of(" \t\r\n", from), text.size());
    // Bytes that are no text are named as bytes there too, not quoted.
    if (std::string fault = CharacterFault(text, from, line, declared); !fault.empty())
        return fault;
    return Quoted(text, from) + OnLine(line) + " stands after the end of the property list";
}

std::string Reason(int code, std::string_view text, std::size_t at, std::size_t line,
                   Declared declared)
{
    const std::string_view here = text.substr(std::min(at, text.size()));
    switch (static_cast<XML_Error>(code)) {
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
        // The parser names the file's end, not where the section opened.
        if (const std::optional<std::size_t> cdata = OpenCdata(text, at))
            return "the CDATA section opened on line " + std::to_string(LineOf(text, *cdata)) +
                " is not closed";
        [[fallthrough]];
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_INVALID_TOKEN:
        if (const std::optional<std::size_t> comment = OpenComment(text, at)) {
            const std::size_t opened = LineOf(text, *comment);
            if (code != XML_ERROR_INVALID_TOKEN || opened != line)
                return "the comment opened on line " + std::to_string(opened) + " is not closed";
        }
        if (code == XML_ERROR_INVALID_TOKEN)
            return InvalidToken(text, at, line, declared);
        return Unclosed(text, at, line);
    case XML_ERROR_PARTIAL_CHAR:
        return "the file ends" + OnLine(line) + " in the middle of a character";
    case XML_ERROR_BAD_CHAR_REF: {
        const std::size_t semicolon = here.find(';');
        const std::string reference(here.substr(0, semicolon == std::string_view::npos ? 0 : semicolon + 1));
        return "the character reference \"" + PlistText::CleanText(reference) + "\"" + OnLine(line) +
            " names a character that XML does not allow";
    }
    case XML_ERROR_UNDEFINED_ENTITY:
    case XML_ERROR_ENTITY_DECLARED_IN_PE:
        return "the entity " + Quoted(text.substr(0, text.find(';', at) + 1), at) + OnLine(line) +
            " is not defined";
    case XML_ERROR_UNKNOWN_ENCODING:
        return "the file declares an encoding that Kestrane does not read";
    case XML_ERROR_INCORRECT_ENCODING:
        return "the file's bytes are not in the encoding it declares";
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
        return AfterTheEnd(text, at, line, declared);
    case XML_ERROR_MISPLACED_XML_PI:
        return "the XML declaration" + OnLine(line) + " does not stand at the start of the file";
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
        return "the tag \"" + Tag(text, at) + "\"" + OnLine(line) + " holds an attribute twice";
    case XML_ERROR_NO_ELEMENTS:
        return "the file ends" + OnLine(line) + " before its property list is closed";
    default:
        return "line " + std::to_string(line) + " is not well-formed XML (" +
            XML_ErrorString(static_cast<XML_Error>(code)) + ")";
    }
}

} // namespace PlistXmlFailure
