// The window and file wrappers: a window's document, its modified mark, its
// close box, its size.
#include "ui/shell/MCarbonDeclares.h"
#include "ui/shell/WindowManager.h"

#include "support/TestFiles.h"

#include <QDialog>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using TestFiles::TempFolder;
using TestFiles::WriteFile;

TEST(WindowManager, TheDocumentFollowsARenameAndIsGoneWithItsFile)
{
    const TempFolder folder;
    const fs::path file = folder.path() / "Lease.qwkv";
    WriteFile(file, "x");
    QMainWindow window;
    EXPECT_EQ(WindowManager::DocumentFile(&window), std::nullopt);

    // Setting the document also gives the window its title, the file name followed by Qt's
    // placeholder for the modified mark, and its file path.
    MCarbonDeclares::CDSetProxyIcon(&window, file);
    EXPECT_EQ(WindowManager::DocumentFile(&window), file);
    EXPECT_EQ(window.windowTitle(), "Lease.qwkv[*]");
    EXPECT_EQ(window.windowFilePath(), QString::fromStdString(file.string()));

    // The file is renamed without telling the window, and no event loop runs before the check, so
    // the new name has to be found when the document is asked for. The title is not part of this:
    // it still reads "Lease.qwkv[*]" at the end of the test.
    fs::rename(file, folder.path() / "Renamed.qwkv");
    EXPECT_EQ(WindowManager::DocumentFile(&window), folder.path() / "Renamed.qwkv");
    EXPECT_TRUE(window.windowFilePath().endsWith("Renamed.qwkv"));

    fs::remove(folder.path() / "Renamed.qwkv");
    EXPECT_EQ(WindowManager::DocumentFile(&window), std::nullopt);
    // A document that resolves to nothing leaves the title alone.
    MCarbonDeclares::CDSetProxyIcon(&window, folder.path() / "Missing.qwkv");
    EXPECT_EQ(window.windowTitle(), "Lease.qwkv[*]");
}

TEST(WindowManager, NothingRemovesTheDocument)
{
    const TempFolder folder;
    WriteFile(folder.path() / "a.qwkv", "x");
    QMainWindow window;
    WindowManager::SetDocumentFile(&window, folder.path() / "a.qwkv");
    // Setting no document clears the window's file path as well, although the file itself is still
    // on disk.
    WindowManager::SetDocumentFile(&window, std::nullopt);
    EXPECT_EQ(WindowManager::DocumentFile(&window), std::nullopt);
    EXPECT_TRUE(window.windowFilePath().isEmpty());
    WindowManager::SetDocumentFile(nullptr, folder.path() / "a.qwkv"); // nothing happens
}

TEST(WindowManager, TheModifiedMark)
{
    QMainWindow window;
    window.setWindowTitle("untitled[*]");
    EXPECT_FALSE(WindowManager::IsModified(&window));
    WindowManager::SetIsModified(&window, true);
    EXPECT_TRUE(WindowManager::IsModified(&window));
    // No window counts as unmodified, so a caller need not check for one first.
    EXPECT_FALSE(WindowManager::IsModified(nullptr));
}

TEST(MCarbonDeclares, AButtonTakesTheWidthOfItsCaption)
{
    QWidget window;
    auto* button = new QPushButton("Close", &window); // owned by the window
    // Starts far smaller than the caption needs, so the button has to grow. Only its size may
    // change: the position is checked to be the same.
    button->setGeometry(10, 20, 5, 5);
    MCarbonDeclares::CDSetControlOptimumSize(button);
    const int narrow = button->width();
    EXPECT_EQ(button->pos(), QPoint(10, 20));
    button->setText("Cancel the whole thing");
    MCarbonDeclares::CDSetControlOptimumSize(button);
    EXPECT_GT(button->width(), narrow);
    // The size is exactly what Qt recommends for the caption, in height as well as width.
    EXPECT_EQ(button->size(), button->sizeHint());
}

TEST(MCarbonDeclares, AMovementEndsAtItsPlaceAtOnce)
{
    QDialog sheet;
    sheet.setGeometry(50, 60, 300, 158);
    sheet.show();
    // The place is given with the top first and then the left, the other way round from
    // setGeometry: 60, 50 here is the point x 50, y 60. Width and height follow in the usual
    // order, so only the height changes, from 158 to 258. The geometry is read right after the
    // call, with no time for an animation to run.
    MCarbonDeclares::CDSmoothMovement(&sheet, 60, 50, 300, 258);
    EXPECT_EQ(sheet.geometry(), QRect(50, 60, 300, 258));
}

TEST(MCarbonDeclares, WithoutTheToolbarButtonTheToolbarsStay)
{
    QMainWindow window;
    QToolBar* toolbar = window.addToolBar("Panes");
    window.show();
    MCarbonDeclares::CDSetWindowToolBarWidget(&window, false);
    // A toolbar's toggle action is what Qt's own context menu offers for hiding it. With that
    // action invisible and the toolbar fixed in place, the user cannot put it away, yet the
    // toolbar itself stays on screen.
    EXPECT_FALSE(toolbar->toggleViewAction()->isVisible());
    EXPECT_FALSE(toolbar->isMovable());
    EXPECT_TRUE(toolbar->isVisible());
    MCarbonDeclares::CDSetWindowToolBarWidget(&window, true);
    EXPECT_TRUE(toolbar->toggleViewAction()->isVisible());
}

TEST(MCarbonDeclares, SelectingBringsAMinimizedWindowBack)
{
    QMainWindow window;
    window.showMinimized();
    MCarbonDeclares::CDSelectWindow(&window);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
    // Selecting no window is allowed and must simply return.
    MCarbonDeclares::CDSelectWindow(nullptr);
}

TEST(MCarbonDeclares, AZoomedWindowComesBackZoomed)
{
    QMainWindow window;
    window.showMaximized();
    window.showMinimized();
    // Makes sure that the minimized window still counts as maximized. Without that the last check
    // would say nothing about what selecting does.
    ASSERT_TRUE(window.isMaximized());
    MCarbonDeclares::CDSelectWindow(&window);
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isMaximized());
}

} // namespace
