// New lease documents and opened ones.
#include "app/App.h"

#include "app/KestraneDocumentTypes.h"
#include "app/OpenFileDialog.h"
#include "lease/documents/LeaseDocumentFile.h"
#include "lease/documents/MExtendFolderitem.h"
#include "output/qt/DialogFolder.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/SystemBeep.h"
#include "ui/leasewindow/HeldFiles.h"
#include "ui/leasewindow/LeaseDocumentAlerts.h"
#include "ui/leasewindow/LeaseWindowDocument.h"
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
        // A document saved, under its own name or a new one, is one of the
        // recent documents.
        QObject::connect(&window->windowDocument(), &LeaseWindowDocument::saved, window,
                         [](const QString& file) {
                             RecentMenu::AddRecentMenuItem(fs::path(file.toStdString()));
                             RecentMenu::BuildRecentMenu();
                         });
        return window;
    } catch (const std::exception&) {
        if (bar && !bar->parent())
            delete bar.data();
        return nullptr;
    }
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
    if (!window->ShowMe(title)) {
        MAlerts::Presenter().ShowMessage("Unable to create a new document.");
        window->close();
    }
}

void App::Event_OpenDocument(const fs::path& file)
{
    OpenNewDocument(file);
}

void App::OpenNewDocument(const std::optional<fs::path>& given)
{
    std::optional<fs::path> file = given;
    // A name given relative to the working folder (on the command line)
    // is held as the whole path, so that the window's file has a folder.
    if (file) {
        std::error_code ec;
        if (fs::path whole = fs::absolute(*file, ec); !ec)
            file = std::move(whole);
    }
    if (!file) {
        const std::vector<WLease*> windows = LeaseWindows();
        const std::optional<fs::path> front =
            windows.empty() ? std::nullopt : windows.front()->GetDocFile();
        file = OpenFileDialog::Ask(QStringLiteral("Select a file"), KestraneDocumentTypes::All(),
                                   DialogFolder::ForOpen(front));
        if (!file)
            return;
        DialogFolder::Remember(*file);
    }

    // Already open: that window comes forward, also when its document was
    // renamed while it was behind; when several hold the file, the one
    // furthest back.
    if (WLease* open = HeldFiles::WindowHolding(*file)) {
        SystemBeep::Beep();
        MCarbonDeclares::CDSelectWindow(open);
        return;
    }

    std::error_code ec;
    const bool regular = fs::is_regular_file(*file, ec);
    if (!MExtendFolderitem::IsDocumentFile(*file)) {
        // A file the user named is never passed over in silence; one the
        // kind test could not read may be a lease document the user may not
        // read.
        if (regular)
            MAlerts::Presenter().ShowAlert(
                LeaseDocumentAlerts::OpenRefused(LeaseDocumentFile::Unopenable(*file).value_or(
                    "\"" + file->filename().string() + "\" is not a lease document.")),
                nullptr);
        return;
    }
    // Only a file is read: what is missing, a folder, a pipe or a device
    // named like a lease document is refused before anything opens it, and
    // the alert says which.
    if (const std::optional<std::string> why = LeaseDocumentFile::Unopenable(*file)) {
        MAlerts::Presenter().ShowAlert(LeaseDocumentAlerts::OpenRefused(*why), nullptr);
        return;
    }
    WLease* window = NewLeaseWindow();
    if (!window) {
        MAlerts::ShowFileAlert(1);
        return;
    }
    // A refused document is reported by the window, which names the file.
    if (!window->ShowMe(*file)) {
        window->close();
        return;
    }
    RecentMenu::AddRecentMenuItem(*file);
    RecentMenu::BuildRecentMenu();
    // A document opened at launch or from Open Recent is one the user
    // chose as much as one chosen in the Open dialog: its folder is the one
    // the next dialog starts in.
    DialogFolder::Remember(*file);
}
