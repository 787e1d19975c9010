#include "lease/documents/LeaseDocumentFile.h"

#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/model/CFLeaseRecord.h"

namespace LeaseDocumentFile {

bool OpenPlist(const std::filesystem::path& file, CFLeaseRecord& lease,
               const SettingsSnapshot& defaults, std::unique_ptr<plist>& document,
               std::string& error)
{
    auto loaded = std::make_unique<plist>(file);
    if (loaded->error) {
        error = loaded->errorMessage;
        return false;
    }
    if (!loaded->EndsProperly()) {
        error = file.string() + " ends before its closing tag";
        return false;
    }
    if (!LeaseDocument(lease, loaded->root()).GetLeaseValues(defaults)) {
        error = file.string() + " holds step payments that no lease can have";
        return false;
    }
    document = std::move(loaded);
    return true;
}

} // namespace LeaseDocumentFile
