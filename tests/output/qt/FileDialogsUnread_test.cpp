// The export and companion save dialog, and the file dialog of the print
// dialog's "..." button, show a folder without reading any file in it: no
// file there can stop them.
#include "output/qt/QtPrintJobHost.h"
#include "output/qt/SaveDialog.h"
#include "support/FileDialogFolder.h"
#include "support/SettingsGuard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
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
    explicit FileHost(fs::path file) : QtPrintJobHost(nullptr, QStringLiteral("Offices"), file) {}
    using QtPrintJobHost::ExecPrintDialog;
};

} // namespace

TEST(FileDialogsUnread, TheSaveDialogListsAFolderWithoutReadingItsFiles)
{
    TestFiles::FileDialogFolder folder;
    SaveDialogRequest request;
    request.prompt = QStringLiteral("Export");
    request.folder = folder.Path();
    request.filters = {QStringLiteral("All files (*)")};
    bool answered = false;
    FileDialogPresenter().Ask(request, nullptr,
                              [&answered](std::optional<SaveDialogAnswer>) { answered = true; });
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(folder.ListedUnread(*dialog));
    dialog->reject();
    EXPECT_TRUE(answered);
}

// The button's dialog starts at the file in the field; the file chosen goes
// into the field, with the PDF printer chosen.
TEST(FileDialogsUnread, ThePrintDialogsFileButtonListsAFolderWithoutReadingItsFiles)
{
    SettingsGuard globals;
    TestFiles::FileDialogFolder folder;
    FileHost host(folder.path() / "Offices.qwkv");
    QString chosen;
    int printer = -1;
    int printers = 0;
    bool listed = false;
    QTimer::singleShot(0, [&] {
        const QPointer<QDialog> print = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(print);
        auto* list = print->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* button = print->findChild<QAbstractButton*>(QStringLiteral("fileBrowser"));
        auto* field = print->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_TRUE(list && button && field);
        list->setCurrentIndex(0);
        button->setEnabled(true);
        button->click();
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog != print.data()) {
            listed = folder.ListedUnread(*dialog);
            EXPECT_EQ(dialog->directory().absolutePath(), folder.Path());
            // The name typed over the one offered.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            name->setText(QStringLiteral("chosen.pdf"));
            static_cast<QDialog*>(dialog)->accept();
        }
        chosen = field->text();
        printer = list->currentIndex();
        printers = list->count();
        print->reject();
    });
    QPrinter device(QPrinter::HighResolution);
    EXPECT_FALSE(host.ExecPrintDialog(device));
    EXPECT_TRUE(listed);
    EXPECT_EQ(chosen.toStdString(), (folder.path() / "chosen.pdf").string());
    EXPECT_EQ(printer, printers - 1);
}
