/*
 * Takes a path through a row of checks and ends with either a filled lease record and its document
 * tree, or one sentence for the user. OpenPlist asks Unopenable first, then parses the file, then
 * has a LeaseDocument read the tree into the record; a stage runs only when the one before it
 * passed. The tree is handed to the caller last.
 */
#include "lease/documents/LeaseDocumentFile.h"

#include "core/platform/FileKind.h"
#include "core/plist/plist.h"
#include "lease/documents/DocumentVersion.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/documents/LeaseDocumentKeys.h"
#include "lease/model/DocumentSlots.h"
#include "texts/FileAlertTexts.h"

#include <string_view>

#include <unistd.h>

namespace LeaseDocumentFile {
namespace {

// Quotes the last part of the path only: for "/a/b/x.plist" the text starts with "x.plist" in
// quotes.
std::string Named(const std::filesystem::path& file, std::string_view what)
{
    return "\"" + file.filename().string() + "\" " + std::string(what);
}

} // namespace

bool IsRegularFile(const std::filesystem::path& file)
{
    // With an error code passed, a failing look-up answers false instead of throwing.
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

std::optional<std::string> Unopenable(const std::filesystem::path& file)
{
    std::error_code ec;
    // A path whose status cannot be had at all, as inside a folder closed to the user, also ends
    // here, since exists() then answers false.
    if (file.empty() || !std::filesystem::exists(file, ec))
        return FileAlertTexts::DoesNotExist(file);
    // Asked before the regular-file test, which a folder fails too, so that a folder gets its own
    // message.
    if (std::filesystem::is_directory(file, ec))
        return FileAlertTexts::IsAFolder(file);
    if (!IsRegularFile(file))
        return FileAlertTexts::IsNoDocumentFile(file, FileKind::Of(file));
    if (::access(file.c_str(), R_OK) != 0)
        return FileAlertTexts::MayNotBeRead(file);
    return std::nullopt;
}

bool OpenPlist(const std::filesystem::path& file, CFLeaseRecord& lease,
               const SettingsSnapshot& defaults, std::unique_ptr<plist>& document,
               std::string& error)
{
    if (const std::optional<std::string> why = Unopenable(file)) {
        error = *why;
        return false;
    }
    auto loaded = std::make_unique<plist>(file);
    // Built on the first call and reused by later ones.
    static const std::vector<std::string> values =
        SlotKinds::PathsOfValues(DocumentSlots::kLeaseSlots);
    loaded->RefuseLeftOutIn(values);
    if (loaded->error) {
        // The file changed between the look and the read, was refused for
        // its size, or is a damaged property list: say so, not that it is
        // no document.
        if (loaded->tooLarge)
            error = FileAlertTexts::LargerThanADocument(file);
        else if (loaded->malformed)
            error = FileAlertTexts::Damaged(file, loaded->errorMessage);
        else if (const std::optional<std::string> why = Unopenable(file))
            error = *why;
        else
            error = Named(file, "is not a lease document: ") + loaded->errorMessage + ".";
        return false;
    }
    if (!loaded->EndsProperly()) {
        error = Named(file, "ends before its last line.");
        return false;
    }
    // The reader works on the tree that is handed over below, so defaults it stores for absent
    // keys are in the caller's document too.
    LeaseDocument reader(lease, loaded->root());
    if (!reader.GetLeaseValues(defaults)) {
        // Only a document of a newer version may be one this program does
        // not understand.
        const std::string reason = Named(file, "cannot be read: ") + reader.errorString() + ".";
        const plistDict& root = loaded->root();
        // A negative position means the root has no version key; the comparison then gets an empty
        // text.
        const std::int32_t at = root.PositionOf(LeaseDocumentKeys::kDocVersion);
        const std::string_view version = at < 0 ? std::string_view() : root.EntryAt(at).value;
        error = DocumentVersion::IsNewer(version, LeaseDocument::kFormatVersion)
            ? FileAlertTexts::RefusedByReader(reason)
            : reason;
        return false;
    }
    // Moved only after the last check; a document the caller held until now is destroyed here.
    document = std::move(loaded);
    error.clear();
    return true;
}

} // namespace LeaseDocumentFile
