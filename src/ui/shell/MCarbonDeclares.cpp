#include "ui/shell/MCarbonDeclares.h"

#include "core/platform/FileManager.h"
#include "ui/controls/WindowTitle.h"
#include "ui/shell/WindowManager.h"
#include "ui/shell/WindowOrder.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QToolBar>

namespace MCarbonDeclares {

void CDSetControlOptimumSize(QWidget* control)
{
    if (!control)
        return;
    const QSize best = control->sizeHint();
    if (best.isValid())
        control->resize(best);
}

namespace {

// The frontmost shown dialog modal within `window` (an option sheet, or an
// alert over it), or null.
QWidget* ModalWithin(const QWidget* window)
{
    for (QWidget* shown : WindowOrder::Windows()) {
        if (shown == window || shown->windowModality() != Qt::WindowModal)
            continue;
        for (const QWidget* parent = shown->parentWidget(); parent; parent = parent->parentWidget()) {
            if (parent == window)
                return shown;
        }
    }
    return nullptr;
}

} // namespace

void CDSelectWindow(QWidget* window)
{
    if (!window)
        return;
    // Only the minimized state goes: a window that was zoomed comes back
    // zoomed.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
    WindowOrder::BringToFront(window);
    // The window takes no input under its sheet: the sheet comes forward
    // with it and has the keyboard focus, so that Escape still cancels it.
    if (QWidget* modal = ModalWithin(window)) {
        modal->raise();
        modal->activateWindow();
        WindowOrder::BringToFront(modal);
    }
}

void CDSmoothMovement(QWidget* window, int top, int left, int width, int height)
{
    if (!window)
        return;
    window->setGeometry(left, top, width, height);
    window->update();
}

void CDSetWindowToolBarWidget(QWidget* window, bool show)
{
    auto* main = qobject_cast<QMainWindow*>(window);
    if (!main)
        return;
    for (QToolBar* toolbar : main->findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        toolbar->toggleViewAction()->setVisible(show);
        toolbar->setMovable(show);
        if (!show)
            toolbar->show();
    }
}

void CDSetProxyIcon(QWidget* window, const QString& creator, const QString& type)
{
    if (!window)
        return;
    const bool lease = creator == QLatin1String("KvSe") && type == QLatin1String("KVdc");
    const QString themeName = lease ? QStringLiteral("application-x-kestrane-lease")
                                    : QStringLiteral("application-octet-stream");
    window->setWindowIcon(QIcon::fromTheme(themeName, QApplication::windowIcon()));
}

void CDSetProxyIcon(QWidget* window, const std::filesystem::path& file)
{
    if (!window)
        return;
    // The title goes first: once the window has a file path, a title equal
    // to the one Qt derives from that path would not be kept as the window's
    // own.
    const std::optional<std::filesystem::path> resolved =
        FileManager::GetFolderItemFromFSRef(FileManager::GetFSRefFromFolderItem(file));
    if (resolved)
        window->setWindowTitle(WindowTitle::WithModifiedMark(
            QString::fromStdString(resolved->filename().string())));
    WindowManager::SetDocumentFile(window, file);
}

} // namespace MCarbonDeclares
