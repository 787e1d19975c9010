/*
 * Tracks one lease window's file, modified flag and calculation guard, and reports changes through
 * signals. SetDocFile records a file as a path reference plus a stamp. FindOwnFile later compares
 * that stamp with what is on disk and keeps the path, follows the file to a new name or gives the
 * path up. HeldFile, IsAsLastReadOrWritten and SaveTarget read the recorded state without looking
 * at the disk, so they are as current as the last of those calls.
 */
#include "ui/leasewindow/LeaseWindowDocument.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/platform/QWFileRepresentation.h"
#include "core/plist/plist.h"

#include <QScopedValueRollback>

#include <utility>

// The one place where a lease window's model is made: the window is an edge
// of the application, so it reads the user's settings as they stand now and
// hands them to the model.
LeaseWindowDocument::LeaseWindowDocument(QObject* parent)
    : QObject(parent), model_(MGlobalsAndConstants::CurrentSettings()), writer_([] {
          static std::uint64_t documents = 0;
          return ++documents;
      }())
{}

// Defined here because the header only forward-declares plist and QWFileRepresentation, and
// unique_ptr needs the complete types to delete them.
LeaseWindowDocument::~LeaseWindowDocument() = default;

void LeaseWindowDocument::SetDirty(bool modified)
{
    if (modified == modified_)
        return;
    // Stored before the signals, so a slot that asks IsModified() gets the new value.
    modified_ = modified;
    emit modifiedChanged(modified_);
    emit changed();
}

// Scopes nest: an inner one finds true and restores true, so the outer filling stays covered.
LeaseWindowDocument::UpdateScope::UpdateScope(LeaseWindowDocument& document)
    : document_(document), previous_(document.doingupdate())
{
    document_.SetDoingUpdate(true);
}

LeaseWindowDocument::UpdateScope::~UpdateScope()
{
    document_.SetDoingUpdate(previous_);
}

bool LeaseWindowDocument::CalculateLease()
{
    return Calculate(&LeaseModel::CalculateLease);
}

bool LeaseWindowDocument::EventsChanged()
{
    return Calculate(&LeaseModel::EventsChanged);
}

bool LeaseWindowDocument::Calculate(void (LeaseModel::*pass)())
{
    // A slot of calculationStarting that asks for another pass ends here.
    if (calculating_)
        return false;
    {
        const QScopedValueRollback guard(calculating_, true);
        emit calculationStarting();
        (model_.*pass)();
    }
    // The guard is already released, so a slot of calculated may start a new pass.
    emit calculated();
    emit changed();
    return true;
}

void LeaseWindowDocument::NewDocumentTree()
{
    leaseplist_ = std::make_unique<plist>();
    emit changed();
}

std::int32_t LeaseWindowDocument::SetDocFile(const std::optional<std::filesystem::path>& file)
{
    return SetDocFile(file, std::nullopt);
}

std::int32_t LeaseWindowDocument::SetDocFile(const std::optional<std::filesystem::path>& file,
                                             const std::optional<FileStamp>& stamp)
{
    if (!document_)
        document_ = std::make_unique<QWFileRepresentation>();
    const std::int32_t result = document_->SetFile(file);
    // Without a file, the reference, stamp and let-go state stay as they were.
    if (file) {
        docRef_ = FileManager::GetFSRefFromFolderItem(*file);
        docStamp_ = stamp ? stamp : FileStamp::Of(docRef_.path);
        letGo_ = false;
        letGoSavePath_.clear();
    }
    emit changed();
    return result;
}

std::optional<std::filesystem::path> LeaseWindowDocument::FindOwnFile(
    const std::function<bool(const FileStamp&)>& anotherWindowsDocument)
{
    if (!GetDocFile() || !docStamp_ || letGo_)
        return std::nullopt;
    const std::optional<FileStamp> there = FileStamp::Of(docRef_.path);
    if (there && *there == *docStamp_)
        return std::nullopt;
    const bool another = there && anotherWindowsDocument(*there);
    if (there && !another)
        return std::nullopt;
    const std::optional<std::filesystem::path> found =
        FileManager::FindUnchanged(docRef_.path.parent_path(), *docStamp_);
    // Worked out before SetDocFile replaces docRef_, the path it compares with.
    const bool saved = leaseplist_ && !leaseplist_->savePath.empty() &&
        FileManager::GetFSRefFromFolderItem(leaseplist_->savePath).path == docRef_.path;
    if (found) {
        if (saved)
            leaseplist_->savePath = *found;
        // The old stamp is passed on, since it is what identified the file.
        SetDocFile(*found, docStamp_);
        return found;
    }
    // If the path is merely empty, nothing is given up and the next call searches again.
    if (another) {
        // Saving to the path would write over the other window's lease.
        if (saved)
            letGoSavePath_ = std::exchange(leaseplist_->savePath, {});
        letGo_ = true;
        emit changed();
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> LeaseWindowDocument::HeldFile() const
{
    if (!GetDocFile() || letGo_)
        return std::nullopt;
    return docRef_.path;
}

bool LeaseWindowDocument::IsAsLastReadOrWritten(const FileStamp& stamp) const
{
    return !letGo_ && docStamp_ && *docStamp_ == stamp;
}

std::optional<std::filesystem::path> LeaseWindowDocument::SaveTarget() const
{
    if (leaseplist_ && !leaseplist_->savePath.empty())
        return leaseplist_->savePath;
    if (letGo_ && !letGoSavePath_.empty())
        return letGoSavePath_;
    return std::nullopt;
}

std::optional<std::filesystem::path> LeaseWindowDocument::GetDocFile() const
{
    return document_ ? document_->GetFile() : std::nullopt;
}
