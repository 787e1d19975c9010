// A file dialog shows a folder without reading any file in it: no file can
// stop it, whatever it is (a named pipe, a device, a kernel file that never
// ends), and a file's type is told by its name.
#include "support/FileDialogFolder.h"
#include "ui/controls/PlatformChoicePresenter.h"

#include <QFileDialog>

#include <gtest/gtest.h>

TEST(FileDialogTypes, TheSaveDialogListsAFolderWithoutReadingItsFiles)
{
    TestFiles::FileDialogFolder folder;
    ChoicePresenter::FileRequest request;
    request.prompt = QStringLiteral("Save As");
    request.folder = folder.path();
    const std::unique_ptr<QFileDialog> dialog =
        PlatformChoicePresenter::BuildFileDialog(request, nullptr);
    dialog->show();
    EXPECT_TRUE(folder.ListedUnread(*dialog));
    dialog->reject();
}
