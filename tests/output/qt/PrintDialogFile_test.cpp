// The print dialog's file: printing to a PDF file offers the document's
// name in the folder of the document's file, and a new document's in the
// folder last used.
#include "core/cashflow/SaveAsInitialDirectory.h"
#include "output/qt/QtPrintJobHost.h"
#include "support/SettingsGuard.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class FileHost : public QtPrintJobHost
{
public:
    FileHost(const QString& name, std::optional<fs::path> file)
        : QtPrintJobHost(nullptr, name, std::move(file))
    {}
    using QtPrintJobHost::ExecPrintDialog;
};

// The file the print dialog offers as it opens; the dialog is cancelled.
QString OfferedFile(FileHost& host)
{
    QString offered = QStringLiteral("(no dialog)");
    QTimer::singleShot(0, [&offered] {
        const QPointer<QDialog> print = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!print)
            return;
        if (const auto* field = print->findChild<QLineEdit*>(QStringLiteral("filename")))
            offered = field->text();
        print->reject();
    });
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_FALSE(host.ExecPrintDialog(printer));
    return offered;
}

QString Native(const fs::path& path)
{
    return QFile::decodeName(path.c_str());
}

} // namespace

TEST(PrintDialogFile, APdfFileStartsInTheDocumentsFolder)
{
    SettingsGuard globals;
    TestFiles::TempFolder folder;
    fs::create_directories(folder.path() / "project");
    fs::create_directories(folder.path() / "used");
    MGlobalsAndConstants::gSaveAsInitialDirectory = folder.path() / "used";
    const struct
    {
        const char* what;
        QString name;
        std::optional<fs::path> file;
        fs::path offered;
    } cases[] = {
        {"a saved document", QStringLiteral("Offices.qwkv"), folder.path() / "project/Offices.qwkv",
         folder.path() / "project/Offices.pdf"},
        {"a new document", QStringLiteral("untitled 2"), std::nullopt,
         folder.path() / "used/untitled 2.pdf"},
        {"a document whose folder went away", QStringLiteral("Gone.qwkv"),
         folder.path() / "gone/Gone.qwkv", folder.path() / "used/Gone.pdf"},
        // Only the lease document's suffix goes: a dot of the name's own stays,
        // as in the name the export offers.
        {"a name with a dot of its own", QStringLiteral("Smith.2024"),
         folder.path() / "project/Smith.2024", folder.path() / "project/Smith.2024.pdf"},
        {"a name with a dot before its suffix", QStringLiteral("Smith.2024.qwkv"),
         folder.path() / "project/Smith.2024.qwkv", folder.path() / "project/Smith.2024.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileHost host(c.name, c.file);
        EXPECT_EQ(OfferedFile(host), Native(c.offered));
    }
}
