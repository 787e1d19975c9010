// Reading and writing a lease window's document: the XML lease document and
// the legacy binary one read into the lease, the lease copied into the tree,
// and the tree written to its file. Every write goes through the property
// list's safe save (a new file beside the target, renamed over it).
#include "ui/leasewindow/LeaseWindowDocument.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/platform/FileLock.h"
#include "core/platform/FileStamp.h"
#include "core/platform/QWFileRepresentation.h"
#include "core/plist/plist.h"
#include "lease/documents/LeaseBinaryDocument.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/documents/LeaseDocumentFile.h"
#include "texts/FileAlertTexts.h"

namespace {

std::string Quoted(const std::filesystem::path& file)
{
    return "\"" + file.filename().string() + "\"";
}

} // namespace

bool LeaseWindowDocument::OpenPlist(const std::filesystem::path& file)
{
    std::unique_ptr<plist> read;
    if (!LeaseDocumentFile::OpenPlist(file, model_.lease, MGlobalsAndConstants::CurrentSettings(),
                                      read, fileError_)) {
        emit changed();
        return false;
    }
    bindocversion = 0;
    leaseplist_ = std::move(read);
    SetDocFile(file);
    savedStamp_ = FileStamp::Of(file);
    return true;
}

bool LeaseWindowDocument::ReadBinary(const std::filesystem::path& file)
{
    fileError_.clear();
    if (const std::optional<std::string> why = LeaseDocumentFile::Unopenable(file)) {
        fileError_ = *why;
        emit changed();
        return false;
    }
    std::string reason;
    if (!LeaseBinaryDocument::ReadBinary(file, model_.lease, bindocversion, &reason)) {
        fileError_ =
            FileAlertTexts::RefusedByReader(Quoted(file) + " cannot be read: " + reason + ".");
        emit changed();
        return false;
    }
    // The lease is written as an XML document only, to a file of its own:
    // the tree starts anew and has no save location.
    NewDocumentTree();
    SetLeaseValues();
    SetDocFile(file);
    return true;
}

void LeaseWindowDocument::SetLeaseValues()
{
    if (!leaseplist_)
        NewDocumentTree();
    LeaseDocument(model_.lease, leaseplist_->root()).SetLeaseValues();
    emit changed();
}

bool LeaseWindowDocument::SaveAs(const std::filesystem::path& file)
{
    if (!leaseplist_)
        NewDocumentTree();
    const std::filesystem::path previous = leaseplist_->savePath;
    leaseplist_->savePath = file;
    if (!Save()) {
        leaseplist_->savePath = previous;
        return false;
    }
    // The file written is the document's from now on, so that the shell
    // never opens it in a second window.
    SetDocFile(file);
    return true;
}

bool LeaseWindowDocument::Save()
{
    fileError_.clear();
    if (!leaseplist_)
        NewDocumentTree();
    const std::filesystem::path target = leaseplist_->savePath;
    if (!leaseplist_->Save()) {
        fileError_ = "The document could not be saved as " + Quoted(target) + ": " +
            leaseplist_->errorMessage + ".";
        emit changed();
        return false;
    }
    savedStamp_ = FileStamp::Of(target);
    // The write replaced the file by rename: its reference is made anew.
    if (GetDocFile() == target)
        docRef_ = FileManager::GetFSRefFromFolderItem(target);
    SetDirty(false);
    emit changed();
    emit saved(QString::fromStdString(target.string()));
    return true;
}

bool LeaseWindowDocument::ChangedByAnotherProgram() const
{
    if (!leaseplist_ || !savedStamp_)
        return false;
    const std::optional<FileStamp> now = FileStamp::Of(leaseplist_->savePath);
    return now && *now != *savedStamp_;
}

bool LeaseWindowDocument::GetDocFileLocked() const
{
    const std::optional<std::filesystem::path> file = GetDocFile();
    return file && FileLock::IsLocked(*file);
}
