// Reading and writing a lease window's document: the XML lease document and
// the legacy binary one read into the lease, the lease copied into the tree,
// and the tree written to its file. Every write goes through the property
// list's safe save (a new file beside the target, renamed over it).
#include "ui/leasewindow/LeaseWindowDocument.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/platform/FileLock.h"
#include "core/platform/FileStamp.h"
#include "core/platform/QWFileRepresentation.h"
#include "core/platform/SystemReason.h"
#include "core/plist/plist.h"
#include "lease/documents/LeaseBinaryDocument.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/documents/LeaseDocumentFile.h"

#include <algorithm>
#include <vector>

namespace {

std::string Quoted(const std::filesystem::path& file)
{
    return "\"" + file.filename().string() + "\"";
}

// The lease documents this program's windows wrote in this run: for each
// window and each file it wrote, the stamp its latest write left. A file
// with one of these stamps is as that window wrote it, whatever it is called
// now.
struct Write
{
    std::uint64_t writer = 0;
    std::filesystem::path file;
    FileStamp stamp;
};

std::vector<Write>& Writes()
{
    static std::vector<Write> writes;
    return writes;
}

void NoteWrite(std::uint64_t writer, const std::filesystem::path& file, const FileStamp& stamp)
{
    std::vector<Write>& writes = Writes();
    const auto same = std::find_if(writes.begin(), writes.end(), [&](const Write& write) {
        return write.writer == writer && write.file == file;
    });
    if (same != writes.end())
        same->stamp = stamp;
    else
        writes.push_back({writer, file, stamp});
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
    // The stamps of the file as read, from the file the bytes came from: a
    // file another program put in its place since is asked about at the
    // next save.
    savedStamp_ = leaseplist_->stamp;
    SetDocFile(file, savedStamp_);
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
    FileStamp read;
    if (!LeaseBinaryDocument::ReadBinary(file, model_.lease, bindocversion, &reason, &read)) {
        // Only a document of a version this reader knows reaches it, so a
        // refusal is damage, never a newer version's document.
        fileError_ = Quoted(file) + " cannot be read: " + reason + ".";
        emit changed();
        return false;
    }
    // The lease is written as an XML document only, to a file of its own:
    // the tree starts anew and has no save location.
    NewDocumentTree();
    SetLeaseValues();
    SetDocFile(file, read);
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
    SetDocFile(file, savedStamp_);
    return true;
}

bool LeaseWindowDocument::Save()
{
    fileError_.clear();
    refusedByFolder_ = false;
    if (!leaseplist_)
        NewDocumentTree();
    const std::filesystem::path target = leaseplist_->savePath;
    if (!leaseplist_->Save()) {
        // A folder the user may not write is the cause to name, not the
        // document, which may well be writable.
        fileError_ = leaseplist_->folderRefusal.empty()
            ? SystemReason::Appended("The document could not be saved as " + Quoted(target),
                                     leaseplist_->errorMessage)
            : Quoted(target) + " cannot be saved: " + leaseplist_->folderRefusal;
        fileError_ += ".";
        refusedByFolder_ = !leaseplist_->folderRefusal.empty();
        emit changed();
        return false;
    }
    // The stamp of the file written, taken from it before it took the
    // target's place: a file another program renamed over it since differs.
    savedStamp_ = leaseplist_->stamp;
    if (savedStamp_)
        NoteWrite(writer_, target, *savedStamp_);
    // The write replaced the file by rename: its reference is made anew.
    if (GetDocFile() == target) {
        docRef_ = FileManager::GetFSRefFromFolderItem(target);
        docStamp_ = savedStamp_;
    }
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

bool LeaseWindowDocument::ChangedByAnotherWindow() const
{
    if (!ChangedByAnotherProgram())
        return false;
    const std::optional<FileStamp> now = FileStamp::Of(leaseplist_->savePath);
    const std::vector<Write>& writes = Writes();
    return now && std::any_of(writes.begin(), writes.end(), [&](const Write& write) {
               return write.writer != writer_ && write.stamp == *now;
           });
}

bool LeaseWindowDocument::GetDocFileLocked() const
{
    const std::optional<std::filesystem::path> file = GetDocFile();
    return file && FileLock::IsLocked(*file);
}
