// The lease window's document: a new document or one opened from a file,
// Save and Save As, and the prompt to save changes before the window closes
// or the application quits. What touches no widget is the document object's;
// the dialogs go through the alert and choice presenters.
#include "ui/leasewindow/WLease.h"

#include "core/cashflow/SettingsGlobals.h"
#include "core/platform/FileManager.h"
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
#include "ui/leasewindow/LeaseDocumentAlerts.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/shell/MCarbonDeclares.h"

#include <QApplication>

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

// The lease window that holds `file` as its document, or null; `self`
// is looked at last, so that another window holding it is found first.
const WLease* WindowHolding(const WLease& self, const std::filesystem::path& file)
{
    const std::optional<std::filesystem::path> wanted = FileManager::CanonicalPath(file);
    if (!wanted)
        return nullptr;
    const auto holds = [&wanted](const WLease& window) {
        const std::optional<std::filesystem::path> held = window.GetDocFile();
        return held && FileManager::CanonicalPath(*held) == wanted;
    };
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const auto* other = qobject_cast<const WLease*>(widget);
        if (other != nullptr && other != &self && holds(*other))
            return other;
    }
    return holds(self) ? &self : nullptr;
}

void RefuseHeldFile(const std::filesystem::path& file, bool ownDocument, WLease* window)
{
    const std::string name = "\"" + file.filename().string() + "\"";
    MAlerts::Presenter().ShowAlert(LeaseDocumentAlerts::SaveFailed(
                                       ownDocument ? name + " is the lease document of this window."
                                                   : name + " is open in another window."),
                                   window);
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

void WLease::SaveChanges(bool saveAs)
{
    SetLeaseValues();
    const std::filesystem::path& savePath = document_->leaseplist()->savePath;
    std::error_code ec;
    // A document without a file to write to, whose file was moved or
    // deleted since, or whose file may not be written, is saved where the
    // user says.
    if (saveAs || savePath.empty() || !std::filesystem::exists(savePath, ec) || GetDocFileLocked())
        AskSaveFile();
    else
        Save();
}

void WLease::AskSaveFile()
{
    ChoicePresenter::FileRequest request;
    request.prompt = QStringLiteral("Save this document as");
    request.suggestedName =
        QString::fromStdString(MExtendString::AddExtension(DocumentTitle().toStdString(), ".qwkv"));
    request.folder = DialogFolder::ForDocument(GetDocFile());
    request.filters = {QStringLiteral("Lease documents (*.qwkv)"), QStringLiteral("All files (*)")};
    request.defaultSuffix = QStringLiteral("qwkv");
    for (;;) {
        std::optional<std::filesystem::path> chosen =
            Choices::Presenter().AskSaveFile(request, this);
        if (!chosen)
            return;
        // The dialog adds the suffix only to a name without one: "Smith.2024"
        // would be written as a file no open recognises.
        if (!MExtendFolderitem::IsDocumentPlist(*chosen))
            *chosen += ".qwkv";
        DialogFolder::Remember(*chosen);
        // Two windows never own one file: each save would overwrite the other's.
        const WLease* holder = WindowHolding(*this, *chosen);
        if (holder != nullptr && holder != this) {
            RefuseHeldFile(*chosen, false, this);
            return;
        }
        // Asked only now, so that the question names the file written.
        if (ReplaceQuestion::MayReplace(*chosen, this)) {
            Save(*chosen);
            return;
        }
        request.suggestedName = QString::fromStdString(chosen->filename().string());
        request.folder = chosen->parent_path();
    }
}

bool WLease::MayWriteCompanion(const std::filesystem::path& file)
{
    const WLease* holder = WindowHolding(*this, file);
    if (holder == nullptr)
        return true;
    RefuseHeldFile(file, holder == this, this);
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

void WLease::Save()
{
    // Another program (another copy of Kestrane, say) wrote the file since it
    // was read or saved here: its changes are replaced only when the user says so.
    if (document_->ChangedByAnotherProgram()) {
        const std::filesystem::path& file = document_->leaseplist()->savePath;
        if (MAlerts::Presenter().ShowAlert(FileAlertTexts::ChangedByAnotherApplication(file),
                                           this) != AlertButton::Action)
            return;
    }
    if (!document_->Save())
        MAlerts::Presenter().ShowAlert(LeaseDocumentAlerts::SaveFailed(document_->fileError()),
                                       this);
}

bool WLease::GetDocFileLocked()
{
    return document_->GetDocFileLocked();
}

// ---- Closing --------------------------------------------------------------------------

bool WLease::Event_CancelClose(bool appQuitting)
{
    if (!document_->IsModified())
        return false;
    // The window the prompt asks about comes to the front first, also when
    // it was minimized.
    MCarbonDeclares::CDSelectWindow(this);
    return AskSaveChanges(DocumentTitle(), appQuitting);
}

bool WLease::AskSaveChanges(const QString&, bool quitting)
{
    switch (MAlerts::Presenter().ShowAlert(LeaseDocumentAlerts::SaveChanges(quitting), this)) {
    case AlertButton::Action:
        // A document with a file saves there; one without asks where. The
        // window stays when it is still modified: the dialog was cancelled or
        // the write failed.
        SaveChanges(!GetDocFile().has_value());
        return document_->IsModified();
    case AlertButton::Alternate:
        return false;
    case AlertButton::Cancel:
    case AlertButton::None:
        break;
    }
    return true;
}
