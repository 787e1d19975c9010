#include "ui/controls/FileDialogTypes.h"

#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QMimeDatabase>

namespace FileDialogTypes {
namespace {

class ByNameOnly final : public QFileIconProvider
{
public:
    ByNameOnly() { setOptions(DontUseCustomDirectoryIcons); }

    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        if (info.isDir())
            return icon(Folder);
        if (!info.isFile())
            return icon(File);
        return QIcon::fromTheme(ByName(info).iconName(), icon(File));
    }

    QString type(const QFileInfo& info) const override
    {
        // Only a file's type is told from its bytes; a folder's, a pipe's or
        // a device's is told from its kind.
        if (!info.isFile() || info.isRoot())
            return QFileIconProvider::type(info);
        const QMimeType type = ByName(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    QMimeType ByName(const QFileInfo& info) const
    {
        return types_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }

    QMimeDatabase types_;
};

} // namespace

void Install(QFileDialog& dialog)
{
    // Dialogs may outlive any one window, and Qt's model keeps asking the
    // provider from its own thread while a dialog closes: one provider
    // serves them all for the program's life.
    static auto* const provider = new ByNameOnly;
    dialog.setIconProvider(provider);
    dialog.setOption(QFileDialog::DontUseCustomDirectoryIcons);
}

} // namespace FileDialogTypes
