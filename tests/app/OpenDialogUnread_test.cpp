// The Open dialog shows a folder without reading any file in it: no file
// there (a named pipe, a device, a kernel file that never ends) can stop it.
#include "AppTestSupport.h"

#include "support/FileDialogFolder.h"

#include <QScopeGuard>

namespace {

class OpenDialogUnread : public AppTest
{
};

} // namespace

TEST_F(OpenDialogUnread, ListsAFolderWithoutReadingItsFiles)
{
    TestFiles::FileDialogFolder shown;
    MakeApp();
    const OpenFileDialog::Handler answering = OpenFileDialog::SetHandler({});
    const auto restore = qScopeGuard([&answering] { OpenFileDialog::SetHandler(answering); });
    bool listed = false;
    QTimer::singleShot(0, app.get(), [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        listed = shown.ListedUnread(*dialog);
        dialog->reject();
    });
    EXPECT_EQ(OpenFileDialog::Ask(QStringLiteral("Open"), QString(), shown.path()), std::nullopt);
    EXPECT_TRUE(listed);
}
