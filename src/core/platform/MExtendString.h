#pragma once
// File-name extensions of texts: "Lease" becomes "Lease.qwkv" for the save
// dialog, and a file counts as a lease document by the extension of its name.
#include <string>
#include <string_view>

namespace MExtendString {

// Whether the text has a period after its first character: ".profile" has no
// extension, "name." has the extension ".".
bool HasFileExtension(std::string_view text);

// "." and the text after the last period (".gz" of "archive.tar.gz"), or the
// empty text when the text has no extension.
std::string FileExtension(std::string_view text);

// The text unchanged when its extension already is `extension` (letter case
// ignored), otherwise the text with `extension` appended.
std::string AddExtension(std::string_view text, std::string_view extension);

} // namespace MExtendString
