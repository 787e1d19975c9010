#pragma once
// The reasons, in plain words, that the XML parser's refusals of a property
// list are given with: each names the line and what is wrong there, as a
// person looking at the file would put it.
#include <cstddef>
#include <string>
#include <string_view>

namespace PlistXmlFailure {

// The encodings whose bytes the parser reads as they are, as a file
// declares them: bytes that are no text of it are named in its name.
enum class Declared { Utf8, UsAscii };

// The reason for the parser's error `code` (an XML_Error) at offset `at` of
// the file's bytes `text`, in the encoding `declared`, on line `line`.
std::string Reason(int code, std::string_view text, std::size_t at, std::size_t line,
                   Declared declared = Declared::Utf8);

// What stands at `at` in `text`, on its line and up to a tag's end, quoted
// and no longer than a reason may quote.
std::string Quoted(std::string_view text, std::size_t at);

// The tag that the parser's position `at` stands in or just after the "<"
// of, as written ("</string>"), briefly and unquoted.
std::string Tag(std::string_view text, std::size_t at);

// The number of the line of `text` that holds the offset `at`, as XML
// counts lines: the first is 1, and a carriage return, a line feed or both
// end one.
std::size_t LineOf(std::string_view text, std::size_t at);

// The reason for a character that XML does not allow, `code` (a control
// character, U+FFFE or U+FFFF), standing on line `line`.
std::string Disallowed(std::size_t line, unsigned code);

// The reason for what stands at `at`, on line `line`, after the end of the
// root element.
std::string AfterTheEnd(std::string_view text, std::size_t at, std::size_t line,
                        Declared declared = Declared::Utf8);

} // namespace PlistXmlFailure
