// The print dialog's file: printing to a PDF file offers the document's
// name in the folder of the document's file, and a new document's in the
// folder last used; a file that is no regular file is refused before the
// dialog's own check opens it.
#include "core/cashflow/SaveAsInitialDirectory.h"
#include "output/qt/QtPrintJobHost.h"
#include "support/FifoWatchdog.h"
#include "support/ReadDialog.h"
#include "support/RecordingAlertPresenter.h"
#include "support/SettingsGuard.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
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

// What became of Print pressed with `file` in the dialog's file field, the
// PDF printer chosen: whether the dialog was still up afterwards, and
// whether it was accepted in the end (a dialog still up is cancelled).
struct PrintPressed
{
    bool stayedUp = false;
    bool accepted = false;
};

PrintPressed PressPrint(FileHost& host, QPrinter& printer, const fs::path& file)
{
    PrintPressed pressed;
    QTimer::singleShot(0, [&pressed, &file] {
        const QPointer<QDialog> print = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!print)
            return;
        if (auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1); // Print to File (PDF)
        auto* field = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = print->findChild<QDialogButtonBox*>();
        if (!field || !buttons)
            return;
        field->setText(Native(file));
        // A question of the dialog's own (a file that exists) is answered
        // No, so that the test goes on whatever comes up.
        QTimer others;
        others.setInterval(0);
        QObject::connect(&others, &QTimer::timeout, [print] {
            auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (other && other != print)
                other->reject();
        });
        others.start();
        buttons->button(QDialogButtonBox::Ok)->click();
        pressed.stayedUp = print && print->isVisible();
        if (pressed.stayedUp)
            print->reject();
    });
    pressed.accepted = host.ExecPrintDialog(printer);
    return pressed;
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

// The dialog's own check opens the file for appending, which would wait on a
// named pipe for ever and hold every window. Such a file, and a folder, are
// refused with their reason before that check, without being opened; the
// dialog stays up, and a regular file still goes through the check.
TEST(PrintDialogFile, AFileThatIsNoRegularFileIsRefusedWithoutBeingOpened)
{
    SettingsGuard globals;
    TestFiles::TempFolder folder;
    RecordingAlertPresenter alerts;
    const MAlerts::ScopedPresenter seam(alerts);
    TestFiles::FifoWatchdog pipe(folder / "p.pdf");
    ASSERT_TRUE(pipe.made());
    fs::create_directory(folder / "reports.pdf");
    FileHost host(QStringLiteral("Lease"), std::nullopt);

    const std::pair<fs::path, std::string> refused[] = {
        {folder / "p.pdf", (folder / "p.pdf").string() + " is not a regular file"},
        {folder / "reports.pdf", (folder / "reports.pdf").string() + " is a folder"},
    };
    for (const auto& [file, reason] : refused) {
        SCOPED_TRACE(file);
        alerts.alerts.clear();
        QPrinter printer(QPrinter::HighResolution);
        const PrintPressed pressed = PressPrint(host, printer, file);
        EXPECT_TRUE(pressed.stayedUp);
        EXPECT_FALSE(pressed.accepted);
        ASSERT_EQ(alerts.alerts.size(), 1u);
        EXPECT_EQ(alerts.alerts[0].alert.explanation,
                  reason + ". Choose another file for the PDF.");
    }
    pipe.Stop();
    EXPECT_FALSE(pipe.fired()) << "the print dialog waited on the named pipe";
    EXPECT_TRUE(fs::is_fifo(folder / "p.pdf"));

    // A new file passes the judgement and the dialog's own check.
    alerts.alerts.clear();
    QPrinter printer(QPrinter::HighResolution);
    const PrintPressed pressed = PressPrint(host, printer, folder / "new.pdf");
    EXPECT_FALSE(pressed.stayedUp);
    EXPECT_TRUE(pressed.accepted);
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), Native(folder / "new.pdf"));
}

// The dialog's own question before replacing a file is one of Qt's making;
// it waits to be read as every question of ours does, so that a Return
// typed ahead for the Print button does not answer it.
TEST(PrintDialogFile, TheQuestionBeforeReplacingAFileWaitsToBeRead)
{
    SettingsGuard globals;
    TestFiles::TempFolder folder;
    RecordingAlertPresenter alerts;
    const MAlerts::ScopedPresenter seam(alerts);
    const fs::path old = folder / "old.pdf";
    TestFiles::WriteFile(old, "kept");
    FileHost host(QStringLiteral("Lease"), std::nullopt);

    bool sentEarly = false;
    bool tookTheEarlyKey = false;
    bool answeredOnceRead = false;
    QTimer::singleShot(0, [&] {
        const QPointer<QDialog> print = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(print);
        if (auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers")))
            printers->setCurrentIndex(printers->count() - 1); // Print to File (PDF)
        auto* field = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = print->findChild<QDialogButtonBox*>();
        ASSERT_TRUE(field && buttons);
        field->setText(Native(old));
        QPointer<QMessageBox> question;
        QElapsedTimer sincePrint;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            QWidget* keys = box->focusWidget() != nullptr ? box->focusWidget() : box;
            if (question != box) {
                question = box;
                // Only a key within the moment tells: a machine that stalled
                // longer than that since Print was pressed judges the later
                // key only. (Readable would not do: a box with no guard is
                // readable at once.)
                if (sincePrint.elapsed() >= DialogAnswer::kReadMilliseconds)
                    return;
                sentEarly = true;
                QTest::keyClick(keys, Qt::Key_Return);
                tookTheEarlyKey = !box->isVisible();
            } else if (DialogAnswer::Readable(*box)) {
                QTest::keyClick(keys, Qt::Key_Return); // No, the default
                answeredOnceRead = !box->isVisible();
            }
        });
        watch.start();
        sincePrint.start();
        buttons->button(QDialogButtonBox::Ok)->click();
        watch.stop();
        if (print)
            print->reject();
    });
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_FALSE(host.ExecPrintDialog(printer));
    if (sentEarly) {
        EXPECT_FALSE(tookTheEarlyKey);
    }
    EXPECT_TRUE(answeredOnceRead);
    EXPECT_EQ(TestFiles::ReadFile(old), "kept");
}
