#pragma once
// Tests on document files. A legacy binary lease document carries no type
// or creator code on this platform, so it is told by its content; this is
// the one place that decides which reader a lease file goes to.
#include <filesystem>

namespace MExtendFolderitem {

// Whether the file is a legacy binary lease document: its first four bytes,
// big-endian, are the version 100, 150 or 190, and it is neither an XML text
// nor a binary property list. Every other file, also one that cannot be
// read or is not a regular file (a pipe is never opened), answers false and
// goes to the XML reader.
bool IsDocumentBinary(const std::filesystem::path& file);

// Whether the file's name ends in the XML lease document's extension,
// ".qwkv" in any letter case. A name that is nothing but the extension has
// none.
bool IsDocumentPlist(const std::filesystem::path& file);

// Either of the two; the content is tested first.
bool IsDocumentFile(const std::filesystem::path& file);

} // namespace MExtendFolderitem
