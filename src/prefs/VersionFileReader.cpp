#include "prefs/VersionFileReader.h"

#include "core/plist/PlistCharacter.h"
#include "core/plist/PlistXmlReader.h"
#include "core/plist/plistDict.h"
#include "prefs/MacPADConstants.h"

#include <cstdio>
#include <optional>

namespace {

constexpr std::string_view kDeclarationStart = "<?xml";

// The first byte XML forbids (a control character other than tab, line feed
// and carriage return): the document reader leaves such a byte out of a
// text, as older documents hold them, but an answer that holds one is no
// version file. Nothing when there is none.
std::optional<unsigned char> ForbiddenByte(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && !PlistCharacter::IsKept(byte))
            return byte;
    }
    return std::nullopt;
}

std::string Hex(unsigned char byte)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

// The entry that answers `key` in the root; an empty view when it holds none.
plistDict::EntryView EntryOf(const plistDict& root, std::string_view key)
{
    return root.EntryAt(root.PositionOf(key));
}

std::string StringOf(const plistDict& root, std::string_view key)
{
    const plistDict::EntryView entry = EntryOf(root, key);
    return entry.type == plistDict::kString ? std::string(entry.value) : std::string();
}

std::vector<std::string> StringsOfArray(const plistDict& root, std::string_view key)
{
    std::vector<std::string> strings;
    const plistDict::EntryView entry = EntryOf(root, key);
    if (entry.type != plistDict::kArray || entry.node == nullptr)
        return strings;
    for (std::int32_t k = 0; k < entry.node->count(); ++k) {
        const plistDict::EntryView element = entry.node->EntryAt(k);
        if (element.type == plistDict::kString)
            strings.emplace_back(element.value);
    }
    return strings;
}

} // namespace

namespace VersionFileReader {

std::variant<Contents, Refusal> Read(std::string_view body)
{
    const std::size_t start = body.find(kDeclarationStart);
    if (start == std::string_view::npos)
        return Refusal {MacPADConstants::kNoVersionFile, "File was not valid XML"};
    const std::string_view text = body.substr(start);

    const std::string notWhole = "File was not a whole property list: ";
    if (const std::optional<unsigned char> byte = ForbiddenByte(text))
        return Refusal {MacPADConstants::kNoVersionFile,
                        notWhole + "it holds the byte " + Hex(*byte) + ", which XML does not allow"};
    plistDict root;
    PlistXmlReader reader(text);
    if (!reader.ReadDocument(root)) {
        if (reader.NoList())
            return Refusal {MacPADConstants::kNoVersionFile, "File held no dictionary"};
        return Refusal {MacPADConstants::kNoVersionFile, notWhole + reader.Failure()};
    }

    const plistDict::EntryView version = EntryOf(root, "productVersion");
    if (version.type.empty())
        return Refusal {MacPADConstants::kNoVersionInAnswer, "productVersion tag was not found"};
    if (version.type != plistDict::kString)
        return Refusal {MacPADConstants::kNoVersionInAnswer,
                        "string key after productVersion tag was not found"};

    Contents contents;
    contents.version = std::string(version.value);
    contents.releaseNotes = StringOf(root, "productReleaseNotes");
    contents.productPageURL = StringOf(root, "productPageURL");
    contents.fileSize = StringOf(root, "productFileSize");
    contents.downloadURLs = StringsOfArray(root, "productDownloadURL");
    return contents;
}

} // namespace VersionFileReader
