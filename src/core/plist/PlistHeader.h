#pragma once
// The header of an XML property-list file: the lines before the root's
// entries. A file keeps the header it was read with only while that header is
// clean, since whatever it holds is written back as it stands.
#include <string>
#include <vector>

namespace PlistHeader {

// Whether the lines form a clean header: in this order an optional XML
// declaration of version 1.0 and of the UTF-8 encoding (the encoding that is
// written), an optional document type of "plist" without internal subset, the
// <plist> start tag, and the root's "<dict>" as the last line, with only
// blanks and comments between them. The texts must be UTF-8 without control
// characters, as everything written is.
bool IsClean(const std::vector<std::string>& lines);

} // namespace PlistHeader
