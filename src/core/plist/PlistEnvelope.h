#pragma once
// What stands around the root dictionary of an XML property list: the
// prolog before its opening tag (an XML declaration, a document type,
// comments, processing instructions and the <plist> start tag), and what
// may follow its end. The root is found by its tag wherever the line layout
// puts it: on a line of its own, on the <plist> element's line, or in a file
// written on one line.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PlistEnvelope {

struct Root
{
    // The root's opening tag was found before any other element.
    bool found = false;
    // It is written empty, <dict/>.
    bool empty = false;
    // Where the text after the root's opening tag starts, and the number of
    // the line that holds it (the first line is 1).
    std::size_t after = 0;
    std::size_t line = 0;
    // The prolog as lines: the lines before the root's line as they stand,
    // then the root's line when it holds the root's tag alone (blanks
    // aside), else what stands before the tag on it (unless blank) and
    // "<dict>". So the prolog of a file in any layout ends with the root's
    // own line, as the writer lays it out.
    std::vector<std::string> headers;
    // The <plist> element was opened before the root.
    bool plistOpen = false;
};

// Finds the root dictionary's opening tag in `text`. Not found when the text
// holds no element, or when an element other than <plist> opens before a
// <dict> (a list whose top is no dictionary).
Root FindRoot(std::string_view text);

// Why the text after the root's end is no part of a well-formed list, or
// nothing when it is: only white space, NUL bytes, comments, processing
// instructions and, when the <plist> element was opened, its one closing
// tag may follow. `rest` starts on line `line`, the line of the root's end.
std::optional<std::string> AfterTheRoot(std::string_view rest, std::size_t line, bool plistOpen);

} // namespace PlistEnvelope
