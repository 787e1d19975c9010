/*
 * Ties a window to its document through a child object that holds a file reference, so the
 * reference goes when the window does. Setting a file stores its reference and shows its path;
 * reading resolves the reference again and corrects the path shown where it differs. The modified
 * mark is Qt's own.
 */
#include "ui/shell/WindowManager.h"

#include "core/platform/FileManager.h"
#include "ui/shell/DirectChild.h"

namespace WindowManager {
namespace {

// The window's document reference, a child of the window.
class ProxyDocument : public QObject
{
public:
    explicit ProxyDocument(QWidget* window) : QObject(window) {}
    FileManager::FSRef reference;
};

ProxyDocument* ProxyOf(const QWidget* window)
{
    return DirectChild<ProxyDocument>(window);
}

} // namespace

std::optional<std::filesystem::path> DocumentFile(QWidget* window)
{
    const ProxyDocument* proxy = ProxyOf(window);
    if (!proxy)
        return std::nullopt;
    std::optional<std::filesystem::path> file =
        FileManager::GetFolderItemFromFSRef(proxy->reference);
    // A file that no longer resolves clears the path shown, but the proxy keeps its reference, so
    // the next call tries again.
    const QString shown = file ? QString::fromStdString(file->string()) : QString();
    if (window->windowFilePath() != shown)
        window->setWindowFilePath(shown);
    return file;
}

void SetDocumentFile(QWidget* window, const std::optional<std::filesystem::path>& file)
{
    if (!window)
        return;
    ProxyDocument* proxy = ProxyOf(window);
    if (!file) {
        // Deleting null does nothing, so a window without a document may be cleared too.
        delete proxy;
        window->setWindowFilePath(QString());
        return;
    }
    if (!proxy)
        proxy = new ProxyDocument(window); // owned by the window
    proxy->reference = FileManager::GetFSRefFromFolderItem(*file);
    window->setWindowFilePath(QString::fromStdString(proxy->reference.path.string()));
}

bool IsModified(const QWidget* window)
{
    return window && window->isWindowModified();
}

void SetIsModified(QWidget* window, bool modified)
{
    if (window)
        window->setWindowModified(modified);
}

} // namespace WindowManager
