/*
 * Tells lease documents by a file's first eight bytes or by its name. The content test rules out
 * XML texts and binary property lists before it looks for a version number; the name test never
 * opens the file.
 */
#include "lease/documents/MExtendFolderitem.h"

#include "core/platform/AsciiText.h"
#include "core/platform/MExtendString.h"
#include "core/plist/PlistBinary.h"
#include "core/platform/RegularFile.h"
#include "lease/documents/BigEndianFieldReader.h"
#include "lease/documents/LeaseBinaryDocument.h"

#include <string>

namespace MExtendFolderitem {
namespace {

// Enough to tell an XML text, a binary property list and the version field.
constexpr std::uintmax_t kBytesTested = 8;

// An XML text starts with "<", maybe after a byte-order mark or blanks.
bool LooksLikeXml(std::string_view bytes)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // substr stops at the end of the bytes, so a start shorter than the mark just compares
    // unequal.
    if (bytes.substr(0, bom.size()) == bom)
        bytes.remove_prefix(bom.size());
    const std::size_t first = bytes.find_first_not_of(" \t\r\n");
    // Eight blanks would hide a later "<", but read as a version they give 0x20202020, which is
    // not a supported one.
    return first != std::string_view::npos && bytes[first] == '<';
}

bool StartsAsLegacyDocument(std::string_view firstBytes)
{
    if (LooksLikeXml(firstBytes) || PlistBinary::IsBinary(firstBytes))
        return false;
    BigEndianFieldReader header(firstBytes);
    const std::int32_t version = header.ReadInt32();
    return header.ok() && LeaseBinaryDocument::IsSupportedVersion(version);
}

} // namespace

bool IsDocumentBinary(const std::filesystem::path& file)
{
    std::string bytes;
    return RegularFile::ReadStart(file, kBytesTested, bytes) == RegularFile::Outcome::Read &&
        StartsAsLegacyDocument(bytes);
}

bool IsDocumentPlist(const std::filesystem::path& file)
{
    return AsciiText::SameText(MExtendString::FileExtension(file.filename().string()), ".qwkv");
}

bool IsDocumentFile(const std::filesystem::path& file)
{
    return IsDocumentBinary(file) || IsDocumentPlist(file);
}

} // namespace MExtendFolderitem
