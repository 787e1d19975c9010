// New lease documents and opened ones.
#include "app/App.h"

#include "app/KestraneDocumentTypes.h"
#include "app/OpenFileDialog.h"
#include "app/UnbuiltShellOperations.h"
#include "core/cashflow/SettingsGlobals.h"
#include "core/platform/FileManager.h"
#include "core/plist/plist.h"
#include "lease/documents/LeaseBinaryDocument.h"
#include "lease/documents/LeaseDocument.h"
#include "lease/documents/MExtendFolderitem.h"
#include "lease/model/CFLeaseRecord.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/SystemBeep.h"
#include "ui/leasewindow/UnbuiltOperations.h"
#include "ui/leasewindow/WLease.h"
#include "ui/shell/MCarbonDeclares.h"
#include "ui/shell/Menu.h"
#include "ui/shell/RecentMenu.h"

#include <QFile>
#include <QMenuBar>
#include <QPointer>

#include <exception>

namespace {

namespace fs = std::filesystem;

// A new lease window with its own menu bar; null when it could not be made.
WLease* NewLeaseWindow()
{
    QPointer<QMenuBar> bar;
    try {
        bar = Menu::Shared().NewMenuBar();
        auto* window = new WLease(bar); // deletes itself when closed
        window->setAttribute(Qt::WA_DeleteOnClose);
        return window;
    } catch (const std::exception&) {
        if (bar && !bar->parent())
            delete bar.data();
        return nullptr;
    }
}

// The window's ShowMe for a new document. While the window reports that
// operation unbuilt, the shell stands in for it: it titles the window and
// shows it, so the application can be used meanwhile.
bool ShowNewDocument(WLease& window, const QString& title)
{
    const std::size_t before = UnbuiltOperations::TimesReached("ShowMe");
    const bool shown = window.ShowMe(title);
    if (UnbuiltOperations::TimesReached("ShowMe") == before)
        return shown;
    UnbuiltShellOperations::Reached("WLease.ShowMe(title)");
    window.setWindowTitle(title);
    window.show();
    return true;
}

// Whether the document's reader takes the file, read into a scratch record.
bool Readable(const fs::path& file)
{
    const SettingsSnapshot settings = MGlobalsAndConstants::CurrentSettings();
    CFLeaseRecord lease;
    if (MExtendFolderitem::IsDocumentBinary(file)) {
        std::int32_t version = 0;
        return LeaseBinaryDocument::ReadBinary(file, lease, version, settings);
    }
    plist document(file);
    return !document.error && LeaseDocument(lease, document.root()).GetLeaseValues(settings);
}

// The window's ShowMe for a document file. While the window reports that
// operation unbuilt, the shell stands in for it: the file must pass its
// reader, and the window takes the file and its name, though not yet its
// values.
bool ShowDocument(WLease& window, const fs::path& file)
{
    const std::size_t before = UnbuiltOperations::TimesReached("ShowMe");
    const bool shown = window.ShowMe(file);
    if (UnbuiltOperations::TimesReached("ShowMe") == before)
        return shown;
    UnbuiltShellOperations::Reached("WLease.ShowMe(file)");
    window.show();
    if (!Readable(file))
        return false;
    window.SetDocFile(file);
    MCarbonDeclares::CDSetProxyIcon(&window, file);
    return true;
}

} // namespace

void App::Event_NewDocument()
{
    MakeNewLeaseDocument();
}

void App::MakeNewLeaseDocument()
{
    WLease* window = NewLeaseWindow();
    if (!window) {
        MAlerts::Presenter().ShowMessage("Unable to create a new window.");
        return;
    }
    // A number once taken is not given back, even when the document fails.
    ++CreatedDocumentCount;
    const QString title = CreatedDocumentCount == 1
        ? QStringLiteral("untitled")
        : QStringLiteral("untitled %1").arg(CreatedDocumentCount);
    if (!ShowNewDocument(*window, title)) {
        MAlerts::Presenter().ShowMessage("Unable to create a new document.");
        window->close();
    }
}

void App::Event_OpenDocument(const fs::path& file)
{
    if (MExtendFolderitem::IsDocumentFile(file))
        OpenNewDocument(file);
}

void App::OpenNewDocument(const std::optional<fs::path>& given)
{
    std::optional<fs::path> file = given;
    if (!file) {
        file = OpenFileDialog::Ask(QStringLiteral("Select a file"), KestraneDocumentTypes::All());
        if (!file)
            return;
    }

    // Already open: that window comes forward; when several show the file,
    // the one furthest back.
    if (const std::optional<fs::path> wanted = FileManager::CanonicalPath(*file)) {
        WLease* open = nullptr;
        for (WLease* window : LeaseWindows()) {
            const std::optional<fs::path> shown = window->GetDocFile();
            if (shown && FileManager::CanonicalPath(*shown) == wanted)
                open = window;
        }
        if (open) {
            SystemBeep::Beep();
            MCarbonDeclares::CDSelectWindow(open);
            return;
        }
    }

    std::error_code ec;
    if (!MExtendFolderitem::IsDocumentBinary(*file) && !MExtendFolderitem::IsDocumentPlist(*file))
        return;
    // Only a file is read: a folder, a pipe or a device named like a lease
    // document is refused before anything opens it.
    if (!fs::is_regular_file(*file, ec)) {
        MAlerts::ShowFileAlert(0);
        return;
    }
    WLease* window = NewLeaseWindow();
    if (!window) {
        MAlerts::ShowFileAlert(1);
        return;
    }
    if (!ShowDocument(*window, *file)) {
        MAlerts::ShowFileAlert(0);
        window->close();
        return;
    }
    RecentMenu::AddRecentMenuItem(*file);
    RecentMenu::BuildRecentMenu();
}
