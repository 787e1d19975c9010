#pragma once
// The lines of a property-list file that stand before its root's entries: the
// prolog (an XML declaration, a document type, comments, the <plist> start
// tag) and the root's own "<dict>" line, which the file keeps and writes back
// while they are clean (PlistHeader).
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace PlistProlog {

// The prolog of `text` as lines, the root's opening tag standing from `lt`
// (its "<") to `gt` (its ">"), written empty when `empty`: the lines before
// the root's line as they stand, then the root's line when it holds the
// root's tag alone (blanks aside), else what stands before the tag on it
// (unless blank) and "<dict>". So the prolog of a file in any layout ends
// with the root's own line, as the writer lays it out.
std::vector<std::string> Lines(std::string_view text, std::size_t lt, std::size_t gt, bool empty);

// The XML declaration line with its encoding named UTF-8, for a file read in
// another encoding that is written as UTF-8; any other line as it stands.
std::string DeclaringUtf8(std::string_view line);

} // namespace PlistProlog
