// New lease documents and opened ones.
#include "app/App.h"

#include "app/UnbuiltShellOperations.h"
#include "ui/controls/MAlerts.h"
#include "ui/leasewindow/UnbuiltOperations.h"
#include "ui/leasewindow/WLease.h"
#include "ui/shell/Menu.h"

#include <QMenuBar>
#include <QPointer>

#include <exception>

namespace {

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

} // namespace

void App::Event_NewDocument()
{
    MakeNewLeaseDocument();
}

void App::MakeNewLeaseDocument()
{
    WLease* window = nullptr;
    QPointer<QMenuBar> bar;
    try {
        bar = Menu::Shared().NewMenuBar();
        window = new WLease(bar); // deletes itself when closed
    } catch (const std::exception&) {
        if (bar && !bar->parent())
            delete bar.data();
        MAlerts::Presenter().ShowMessage("Unable to create a new window.");
        return;
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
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

void App::OpenNewDocument(const std::optional<std::filesystem::path>& /*file*/)
{
    UnbuiltShellOperations::Reached("App.OpenNewDocument");
}

void App::Event_OpenDocument(const std::filesystem::path& /*file*/)
{
    UnbuiltShellOperations::Reached("App.Event_OpenDocument");
}
