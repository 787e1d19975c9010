#include "lease/documents/LeaseDocumentFile.h"

#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"

#include <string_view>

namespace LeaseDocumentFile {
namespace {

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
    if (!loaded->EndsProperly()) {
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
