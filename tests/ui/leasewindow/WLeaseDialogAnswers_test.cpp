// A file dialog answers once, as the program shows it (the platform's file
// dialog, opened by Export and Save As): Return pressed twice before the
// program has handled the first, Escape then Return, or the dialog finishing
// again after its answer give one answer. The file is written once, or not
// at all, and nothing is asked about the file just written.
#include "OptionSheetScripts.h"

#include "core/platform/FileStamp.h"
#include "support/ReadDialog.h"
#include "support/RecordingAlertPresenter.h"
#include "support/TestFiles.h"
#include "ui/controls/MAlerts.h"
#include "ui/leasewindow/LeaseWindowDocument.h"

#include <QFileDialog>
#include <QTest>

#include <functional>

namespace {

namespace fs = std::filesystem;

// A key typed into the dialog's window, delivered as the window system
// delivers it: to the window's focus widget, also once the dialog has
// closed.
void Type(QDialog& dialog, Qt::Key key)
{
    QWidget* focused = dialog.focusWidget();
    QTest::keyClick(focused != nullptr ? focused : &dialog, key);
}

} // namespace

TEST(LeaseWindowDialogAnswers, AFileDialogAnswersOnce)
{
    const struct
    {
        const char* name;
        std::function<void(WLease&)> open; // returns with the dialog up
        const char* file;
    } commands[] = {
        {"Export", [](WLease& w) { EXPECT_TRUE(WLeaseInputProbe::Export(w)); }, "report.txt"},
        {"Save As", [](WLease& w) { WLeaseInputProbe::SaveChanges(w, true); }, "lease.qwkv"},
    };
    const struct
    {
        const char* name;
        Qt::Key first;
        std::function<void(QFileDialog&)> second; // before the event loop runs
        bool written;
    } answers[] = {
        {"Return, Return", Qt::Key_Return, [](QFileDialog& d) { Type(d, Qt::Key_Return); }, true},
        {"Escape, Return", Qt::Key_Escape, [](QFileDialog& d) { Type(d, Qt::Key_Return); }, false},
        {"Return, then finished again", Qt::Key_Return,
         [](QFileDialog& d) { static_cast<QDialog&>(d).done(QDialog::Accepted); }, true},
    };
    for (const auto& command : commands) {
        for (const auto& answer : answers) {
            SCOPED_TRACE(std::string(command.name) + ": " + answer.name);
            const ScreenFormats formats;
            const TestFiles::TempFolder folder;
            RecordingAlertPresenter alerts;
            const MAlerts::ScopedPresenter alertSeam {alerts};
            auto window = OptionSheetScripts::TypedLeaseWindow();
            window->show();
            window->windowDocument().SetDirty(true);

            command.open(*window);
            const QPointer<QFileDialog> dialog = window->findChild<QFileDialog*>();
            ASSERT_NE(dialog, nullptr);
            dialog->setDirectory(QString::fromStdString(folder.path().string()));
            dialog->selectFile(QString::fromLatin1(command.file));
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
            ASSERT_TRUE(WaitUntilReadable(dialog));

            const fs::path file = folder / command.file;
            Type(*dialog, answer.first);
            const std::optional<FileStamp> written = FileStamp::Of(file);
            ASSERT_NE(dialog, nullptr); // deleted from the event loop only
            answer.second(*dialog);

            EXPECT_EQ(written.has_value(), answer.written);
            EXPECT_EQ(FileStamp::Of(file), written);
            EXPECT_TRUE(alerts.alerts.empty());
            EXPECT_EQ(window->windowDocument().IsModified(),
                      !(answer.written && command.name == std::string("Save As")));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(dialog.isNull());
        }
    }
}
