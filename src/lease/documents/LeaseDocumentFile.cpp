#include "lease/documents/LeaseDocumentFile.h"

#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"

#include <fstream>
#include <string_view>

namespace LeaseDocumentFile {
namespace {

// How much of the file's end is looked at for the closing tag: room for the
// tag and any blank lines a writer may have left after it.
constexpr std::streamoff kTailBytes = 512;

// Whether the text ends with "</plist>", blanks after it aside. The reader of
// the property list stops quietly at the end of the text, so this is the one
// sign that nothing was cut.
bool ClosesThePropertyList(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const std::streamoff length = in ? static_cast<std::streamoff>(in.tellg()) : 0;
    if (length <= 0)
        return false;
    const std::streamoff from = length > kTailBytes ? length - kTailBytes : 0;
    std::string end(static_cast<std::size_t>(length - from), ' ');
    if (!in.seekg(from) || !in.read(end.data(), static_cast<std::streamsize>(end.size())))
        return false;
    const std::size_t last = end.find_last_not_of(" \t\r\n");
    return last != std::string::npos &&
        std::string_view(end).substr(0, last + 1).ends_with("</plist>");
}

std::string Named(const std::filesystem::path& file, std::string_view what)
{
    return "\"" + file.filename().string() + "\" " + std::string(what);
}

} // namespace

bool IsRegularFile(const std::filesystem::path& file)
{
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

bool OpenPlist(const std::filesystem::path& file, CFLeaseRecord& lease,
               const SettingsSnapshot& defaults, std::unique_ptr<plist>& document,
               std::string& error)
{
    std::error_code ec;
    if (file.empty() || !std::filesystem::exists(file, ec)) {
        error = Named(file, "does not exist.");
        return false;
    }
    if (!IsRegularFile(file)) {
        error = Named(file, "is not a document file.");
        return false;
    }
    auto loaded = std::make_unique<plist>(file);
    if (loaded->error) {
        error = Named(file, "is not a lease document: ") + loaded->errorMessage + ".";
        return false;
    }
    if (!loaded->isBinary && !ClosesThePropertyList(file)) {
        error = Named(file, "ends before its last line.");
        return false;
    }
    LeaseDocument reader(lease, loaded->root());
    if (!reader.GetLeaseValues(defaults)) {
        error = Named(file, "cannot be read: ") + reader.errorString() + ".";
        return false;
    }
    document = std::move(loaded);
    error.clear();
    return true;
}

} // namespace LeaseDocumentFile
