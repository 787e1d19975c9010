#include "app/OpenFileDialog.h"

#include <QFile>
#include <QFileDialog>

#include <utility>

namespace OpenFileDialog {
namespace {

Handler& Installed()
{
    static Handler handler;
    return handler;
}

} // namespace

std::optional<std::filesystem::path> Ask(const QString& title, const QString& filter,
                                         const std::filesystem::path& folder)
{
    if (const Handler& handler = Installed())
        return handler(title, filter, folder);
    // Qt's own dialog, as every other file dialog of the program: the
    // desktop's may start in a folder of its choosing.
    const QString chosen =
        QFileDialog::getOpenFileName(nullptr, title, QFile::decodeName(folder.string().c_str()),
                                     filter, nullptr, QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return std::nullopt;
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

Handler SetHandler(Handler handler)
{
    return std::exchange(Installed(), std::move(handler));
}

} // namespace OpenFileDialog
