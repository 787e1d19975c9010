// The lease window's document: a new document or one opened from a file,
// Save and Save As, and the prompt to save changes before the window closes
// or the application quits. What touches no widget is the document object's;
// the dialogs go through the alert and choice presenters.
#include "ui/leasewindow/WLease.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/platform/FileKind.h"
#include "core/platform/MExtendString.h"
#include "core/plist/plist.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/documents/MExtendFolderitem.h"
#include "output/qt/DialogFolder.h"
#include "texts/FileAlertTexts.h"
#include "ui/controls/ChoicePresenter.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/ReplaceQuestion.h"
#include "ui/controls/WindowTitle.h"
#include "ui/leasewindow/HeldFiles.h"
#include "ui/leasewindow/LeaseDocumentAlerts.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/shell/MCarbonDeclares.h"

#include <QPointer>

#include <utility>

namespace {

QString DisplayName(const std::filesystem::path& file)
{
    return QString::fromStdString(file.filename().string());
}

// Brings the window to the front holding a document that starts unmodified,
// whatever the filling's own change handling marked.
bool PresentUnmodified(WLease& window)
{
    window.show();
    window.raise();
    window.activateWindow();
    window.windowDocument().SetDirty(false);
    return true;
}

// Why a window may not write `file`: it holds a lease document.
std::string HeldBy(const std::filesystem::path& file, bool ownDocument)
{
    const std::string name = "\"" + file.filename().string() + "\"";
    return ownDocument ? name + " is the lease document of this window."
                       : name + " is open in another window.";
}

// Two windows never own one file: each save would overwrite the other's.
// True, with the reason told, when another window holds `file`; `then`
// runs once the user has read it.
bool RefusesFileOfAnotherWindow(WLease& window, const std::filesystem::path& file,
                                AlertAnswer then = {})
{
    const WLease* holder = HeldFiles::WindowHolding(file, &window);
    if (holder == nullptr || holder == &window)
        return false;
    MAlerts::Presenter().ShowAlert(LeaseDocumentAlerts::SaveFailed(HeldBy(file, false)), &window,
                                   std::move(then));
    return true;
}

} // namespace

// ---- The window's title ---------------------------------------------------------------

QString WLease::DocumentTitle() const
{
    return WindowTitle::Name(windowTitle());
}

void WLease::SetDocumentTitle(const QString& title)
{
    setWindowTitle(WindowTitle::WithModifiedMark(title));
}

void WLease::ShowDocumentFile(const std::filesystem::path& file)
{
    // The title bar stands for the file, as a proxy icon does.
    setWindowFilePath(QString::fromStdString(file.string()));
    SetDocumentTitle(DisplayName(file));
}

void WLease::FollowDocumentFile()
{
    const std::optional<std::filesystem::path> renamed =
        document_->FindOwnFile([this](const FileStamp& stamp) {
            return HeldFiles::IsAnotherWindowsDocument(*this, stamp);
        });
    if (!renamed)
        return;
    // A legacy binary document's title names its file, but the title bar
    // does not stand for a file that is never written.
    if (windowFilePath().isEmpty())
        SetDocumentTitle(DisplayName(*renamed));
    else
        ShowDocumentFile(*renamed);
}

// ---- New and opened documents --------------------------------------------------------

bool WLease::ShowMe(const QString& title)
{
    SetDocumentTitle(title);
    SetTheme(1);
    SetDefaultValues();
    return PresentUnmodified(*this);
}

bool WLease::ShowMe(const std::filesystem::path& file)
{
    // The kind test reads only a regular file, so nothing waits on a pipe;
    // everything else goes to the XML reader, which refuses it.
    const bool binary = MExtendFolderitem::IsDocumentBinary(file);
    if (!(binary ? OpenBinary(file) : OpenPlist(file))) {
        // A refused document opens no window: the caller closes this one.
        hide();
        MAlerts::Presenter().ShowAlert(LeaseDocumentAlerts::OpenRefused(document_->fileError()),
                                       nullptr);
        return false;
    }
    return PresentUnmodified(*this);
}

bool WLease::OpenPlist(const std::filesystem::path& file)
{
    if (!ReadPlist(file))
        return false;
    ShowDocumentFile(file);
    return true;
}

bool WLease::ReadPlist(const std::filesystem::path& file)
{
    if (!document_->OpenPlist(file))
        return false;
    UpdateRead();
    SetDirty(false);
    return true;
}

bool WLease::OpenBinary(const std::filesystem::path& file)
{
    if (!ReadBinary(file))
        return false;
    // The title names the file; the file is never written, so the title bar
    // does not stand for it.
    SetDocumentTitle(DisplayName(file));
    return true;
}

bool WLease::ReadBinary(const std::filesystem::path& file)
{
    if (!document_->ReadBinary(file))
        return false;
    // The document made its tree from the lease read; the next save writes
    // the lease as the window shows it.
    UpdateRead();
    SetDirty(false);
    return true;
}

bool WLease::ReadBinary()
{
    const std::optional<std::filesystem::path> file = GetDocFile();
    return file && ReadBinary(*file);
}

void WLease::GetLeaseValues()
{
    plist* tree = document_->leaseplist();
    if (tree != nullptr)
        LeaseDocument(lease(), tree->root())
            .GetLeaseValues(MGlobalsAndConstants::CurrentSettings());
}

void WLease::SetLeaseValues()
{
    document_->SetLeaseValues();
}

// ---- Saving ------------------------------------------------------------------------------

bool WLease::RefusesSaveTarget(const std::function<void()>& done)
{
    // Every window first looks for its own document, which the user may have
    // renamed, replaced or swapped with another behind the windows' backs.
    // When the file this one would write is not its own but holds another
    // window's document, the save is refused and asks for a file, as for a
    // deleted document: the other window's lease is never written over.
    HeldFiles::FollowDocuments();
    const std::optional<std::filesystem::path> target = document_->SaveTarget();
    return target && !HeldFiles::Holds(*this, *target) &&
        RefusesFileOfAnotherWindow(*this, *target,
                                   [self = QPointer<WLease>(this), done](AlertButton) {
                                       if (self)
                                           self->AskSaveFile(done);
                                   });
}

void WLease::SaveChanges(bool saveAs, std::function<void()> done)
{
    SetLeaseValues();
    // Nor is the user asked about "another application" for a file another
    // window holds.
    if (!saveAs && (RefusesSaveTarget(done) || RefusesNoFileTarget(done)))
        return;
    const std::filesystem::path& savePath = document_->leaseplist()->savePath;
    std::error_code ec;
    // A document without a file to write to, whose file was moved or
    // deleted since, or whose file may not be written, is saved where the
    // user says.
    if (saveAs || savePath.empty() || !std::filesystem::exists(savePath, ec) || GetDocFileLocked())
        AskSaveFile(std::move(done));
    else
        Save(std::move(done));
}

bool WLease::RefusesNoFileTarget(const std::function<void()>& done)
{
    // Judged by the path's status, before anything opens it: neither the
    // question about another application's changes nor a write is offered
    // for what cannot be a document's file.
    const std::optional<std::filesystem::path> target = document_->SaveTarget();
    if (!target)
        return false;
    const FileKind::Kind kind = FileKind::Of(*target);
    if (kind == FileKind::Kind::Nothing || kind == FileKind::Kind::RegularFile)
        return false;
    MAlerts::Presenter().ShowAlert(FileAlertTexts::DocumentFileIsNoFile(*target, kind), this,
                                   [self = QPointer<WLease>(this), done](AlertButton) {
                                       if (self)
                                           self->AskSaveFile(done);
                                   });
    return true;
}

void WLease::AskSaveFile(std::function<void()> done)
{
    ChoicePresenter::FileRequest request;
    request.prompt = QStringLiteral("Save this document as");
    request.suggestedName =
        QString::fromStdString(MExtendString::AddExtension(DocumentTitle().toStdString(), ".qwkv"));
    request.folder = DialogFolder::ForDocument(GetDocFile());
    request.filters = {QStringLiteral("Lease documents (*.qwkv)"), QStringLiteral("All files (*)")};
    request.defaultSuffix = QStringLiteral("qwkv");
    AskSaveFile(request, std::move(done));
}

void WLease::AskSaveFile(const ChoicePresenter::FileRequest& request, std::function<void()> done)
{
    const auto finish = [done] {
        if (done)
            done();
    };
    Choices::Presenter().AskSaveFile(
        request, this,
        [self = QPointer<WLease>(this), request, finish,
         done](std::optional<std::filesystem::path> chosen) {
            if (!self)
                return;
            if (!chosen) {
                finish();
                return;
            }
            // The dialog adds the suffix only to a name without one:
            // "Smith.2024" would be written as a file no open recognises.
            if (!MExtendFolderitem::IsDocumentPlist(*chosen))
                *chosen += ".qwkv";
            DialogFolder::Remember(*chosen);
            if (RefusesFileOfAnotherWindow(*self, *chosen)) {
                finish();
                return;
            }
            // Asked only now, so that the question names the file written.
            const std::filesystem::path file = *chosen;
            ReplaceQuestion::AskMayReplace(
                file, self, [self, request, file, finish, done](bool mayReplace) {
                    if (!self)
                        return;
                    if (mayReplace) {
                        // Asked again just before writing: another window
                        // may have saved to the file while the question
                        // waited.
                        if (!RefusesFileOfAnotherWindow(*self, file))
                            self->Save(file);
                        finish();
                        return;
                    }
                    ChoicePresenter::FileRequest again = request;
                    again.suggestedName = QString::fromStdString(file.filename().string());
                    again.folder = file.parent_path();
                    self->AskSaveFile(again, done);
                });
        });
}

bool WLease::MayWriteCompanion(const std::filesystem::path& file,
                               LeaseDocumentAlerts::MadeFile made)
{
    const WLease* holder = HeldFiles::WindowHolding(file, this);
    if (holder == nullptr)
        return true;
    MAlerts::Presenter().ShowAlert(
        LeaseDocumentAlerts::MadeFileRefused(made, HeldBy(file, holder == this)), this);
    return false;
}

void WLease::Save(const std::filesystem::path& file)
{
    if (file.empty())
        return;
    if (!document_->SaveAs(file)) {
        MAlerts::Presenter().ShowAlert(LeaseDocumentAlerts::SaveFailed(document_->fileError()),
                                       this);
        return;
    }
    ShowDocumentFile(file);
}

void WLease::Save(std::function<void()> done)
{
    // Another program (another copy of Kestrane, say), or another window of
    // this one, wrote the file since it was read or saved here: its changes
    // are replaced only when the user says so, and the question says which.
    if (document_->ChangedByAnotherProgram()) {
        const std::filesystem::path& file = document_->leaseplist()->savePath;
        MAlerts::Presenter().ShowAlert(
            document_->ChangedByAnotherWindow() ? FileAlertTexts::ChangedByAnotherWindow(file)
                                                : FileAlertTexts::ChangedByAnotherApplication(file),
            this, [self = QPointer<WLease>(this), done](AlertButton button) {
                if (!self)
                    return;
                if (button == AlertButton::Action) {
                    self->WriteDocument(done);
                    return;
                }
                if (done)
                    done();
            });
        return;
    }
    WriteDocument(std::move(done));
}

void WLease::WriteDocument(std::function<void()> done)
{
    // Judged again just before the bytes are written: while a question was
    // up, another window's document may have come to be at the file (renamed
    // there outside the program).
    if (RefusesSaveTarget(done) || RefusesNoFileTarget(done))
        return;
    // Or the file was made read-only meanwhile: the document is saved where
    // the user says, as a plain Save of a read-only document is.
    if (GetDocFileLocked()) {
        AskSaveFile(std::move(done));
        return;
    }
    if (document_->Save()) {
        if (done)
            done();
        return;
    }
    // A folder the user may not write keeps the document from being saved
    // there at all: once the user has read why, the window asks for a file,
    // as for a read-only document. Nothing is lost meanwhile.
    const bool elsewhere = document_->SaveRefusedByFolder();
    MAlerts::Presenter().ShowAlert(LeaseDocumentAlerts::SaveFailed(document_->fileError()), this,
                                   [self = QPointer<WLease>(this), elsewhere, done](AlertButton) {
                                       if (self && elsewhere)
                                           self->AskSaveFile(done);
                                   });
    if (!elsewhere && done)
        done();
}

bool WLease::GetDocFileLocked()
{
    return document_->GetDocFileLocked();
}

// ---- Closing --------------------------------------------------------------------------

void WLease::Event_CancelClose(bool appQuitting, std::function<void(bool)> keep)
{
    if (!document_->IsModified()) {
        keep(false);
        return;
    }
    // The window the prompt asks about comes to the front first, also when
    // it was minimized.
    MCarbonDeclares::CDSelectWindow(this);
    AskSaveChanges(DocumentTitle(), appQuitting, std::move(keep));
}

void WLease::AskSaveChanges(const QString&, bool quitting, std::function<void(bool)> keep)
{
    MAlerts::Presenter().ShowAlert(
        LeaseDocumentAlerts::SaveChanges(quitting), this,
        [self = QPointer<WLease>(this), keep = std::move(keep)](AlertButton button) {
            if (!self)
                return;
            switch (button) {
            case AlertButton::Action:
                // A document with a file saves there; one without asks
                // where. The window stays when it is still modified: the
                // dialog was cancelled or the write failed.
                self->SaveChanges(!self->GetDocFile().has_value(), [self, keep] {
                    if (self)
                        keep(self->document_->IsModified());
                });
                return;
            case AlertButton::Alternate:
                keep(false);
                return;
            case AlertButton::Cancel:
            case AlertButton::None:
                break;
            }
            keep(true);
        });
}

void WLease::CloseAsking(bool quitting, std::function<void(bool)> closed)
{
    Event_CancelClose(quitting,
                      [self = QPointer<WLease>(this), closed = std::move(closed)](bool keep) {
                          const bool gone = self && !keep && self->CloseAnswered();
                          if (closed)
                              closed(gone);
                      });
}

bool WLease::CloseAnswered()
{
    // Answered within the close event itself (a presenter that answers at
    // once): that event closes the window.
    if (inCloseEvent_) {
        closeDecided_ = true;
        return true;
    }
    closeAnswered_ = true;
    const bool closed = close();
    closeAnswered_ = false;
    return closed;
}
