#include "app/OpenFileDialog.h"

#include "ui/controls/DocumentFolder.h"

#include <QFile>
#include <QFileDialog>

namespace OpenFileDialog {
namespace {

Handler& Installed()
{
    static Handler handler;
    return handler;
}

} // namespace

std::optional<std::filesystem::path> Ask(const QString& title, const QString& filter)
{
    if (const Handler& handler = Installed())
        return handler(title, filter);
    const QString chosen =
        QFileDialog::getOpenFileName(nullptr, title, DocumentFolder::Default(), filter);
    if (chosen.isEmpty())
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

Handler SetHandler(Handler handler)
{
    return std::exchange(Installed(), std::move(handler));
}

} // namespace OpenFileDialog
