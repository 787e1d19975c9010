#pragma once
// A folder that no file dialog may read a file of, to show in one: a file
// whose bytes say PDF while its name says nothing, a named pipe (watched, so
// that a dialog that opened it fails the test rather than hangs it), a link
// to a character device, and a lease document. A dialog that reads no file
// lists the folder (its regular files at least: a dialog's filter may leave
// out what is no file) with a type for each entry told by name and kind,
// while the event loop runs on.
#include "support/FifoWatchdog.h"
#include "support/TestFiles.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QTest>

#include <gtest/gtest.h>

namespace TestFiles {

class FileDialogFolder
{
public:
    FileDialogFolder() : pipe_(folder_ / "pipe")
    {
        WriteFile(folder_ / "mystery", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n");
        WriteFile(folder_ / "lease.qwkv", "<?xml version=\"1.0\"?>\n<plist/>\n");
        std::filesystem::create_symlink("/dev/null", folder_ / "device");
    }

    const std::filesystem::path& path() const { return folder_.path(); }
    QString Path() const { return QFile::decodeName(folder_.path().c_str()); }

    // Whether `dialog`, showing the folder, lists its files, each entry
    // with a type, within a few seconds, having read none: the pipe was
    // never opened, and the file whose name says nothing is not typed by its
    // bytes.
    ::testing::AssertionResult ListedUnread(QFileDialog& dialog)
    {
        auto* model = dialog.findChild<QFileSystemModel*>();
        if (model == nullptr)
            return ::testing::AssertionFailure() << "the dialog has no file list";
        QMap<QString, QString> types;
        const bool listed = QTest::qWaitFor(
            [&] {
                types.clear();
                const QModelIndex folder = model->index(Path());
                for (int row = 0; row < model->rowCount(folder); ++row)
                    types.insert(model->index(row, 0, folder).data().toString(),
                                 model->index(row, 2, folder).data().toString());
                return types.contains(QStringLiteral("lease.qwkv")) &&
                    types.contains(QStringLiteral("mystery")) &&
                    !types.values().contains(QString());
            },
            5000);
        pipe_.Stop();
        if (!listed)
            return ::testing::AssertionFailure()
                << "listed: " << types.keys().join(QLatin1Char(' ')).toStdString();
        if (pipe_.fired())
            return ::testing::AssertionFailure() << "the named pipe was opened";
        const QString pdf =
            QMimeDatabase().mimeTypeForName(QStringLiteral("application/pdf")).comment();
        if (types.value(QStringLiteral("mystery")) == pdf)
            return ::testing::AssertionFailure() << "a file was typed by its bytes";
        return ::testing::AssertionSuccess();
    }

private:
    TempFolder folder_;
    FifoWatchdog pipe_;
};

} // namespace TestFiles
