#pragma once
// Tests on document files. A legacy binary lease document carries no type
// or creator code on this platform, so it is told by its content; this is
// the one place that decides which reader a lease file goes to.
#include <filesystem>

namespace MExtendFolderitem {

// Whether the file is a legacy binary lease document: its first four bytes,
// big-endian, are the version 100, 150 or 190, and it is neither an XML text
// nor a binary property list. Every other file, also one that cannot be
// read, answers false and goes to the XML reader.
bool IsDocumentBinary(const std::filesystem::path& file);

} // namespace MExtendFolderitem
