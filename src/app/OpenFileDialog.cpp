#include "app/OpenFileDialog.h"

#include "ui/controls/DialogAnswer.h"
#include "ui/controls/FileDialogTypes.h"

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
    // desktop's may start in a folder of its choosing, and would take a
    // held key.
    QFileDialog dialog(nullptr, title, QFile::decodeName(folder.string().c_str()), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    FileDialogTypes::Install(dialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    DialogAnswer::WaitsToBeRead(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().constFirst();
    return std::filesystem::path(QFile::encodeName(chosen).toStdString());
}

Handler SetHandler(Handler handler)
{
    return std::exchange(Installed(), std::move(handler));
}

} // namespace OpenFileDialog
