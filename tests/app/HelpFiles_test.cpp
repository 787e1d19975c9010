// The help window reads only regular files: a page, its style sheet or a
// picture that is a named pipe would hold the whole program waiting for a
// writer.
#include "AppTestSupport.h"

#include "app/HelpBook.h"
#include "app/HelpWindow.h"
#include "support/FifoWatchdog.h"

#include <QPointer>
#include <QTextBrowser>

namespace {

namespace fs = std::filesystem;

TEST_F(AppTest, TheHelpWindowOpensNoNamedPipe)
{
    StartApp();
    TestFiles::TempFolder resources;
    const fs::path help = resources / "help";
    fs::create_directories(help);
    TestFiles::WriteFile(help / "index.html",
                         "<html><body><p><a name=\"stToc\">Start</a></p>"
                         "<img src=\"picture.png\"></body></html>");
    TestFiles::FifoWatchdog style(help / "help.css");
    TestFiles::FifoWatchdog picture(help / "picture.png");
    TestFiles::FifoWatchdog page(help / "pipe.html");
    ASSERT_TRUE(style.made() && picture.made() && page.made());
    const ScopedEnvironment book("KESTRANE_RESOURCES", resources.path().c_str());

    const QPointer<HelpWindow> window = HelpWindow::Instance();
    window->ShowAnchor(help / "index.html", QStringLiteral("stToc"));
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Start")));
    // A link to a page that is a pipe waits on nothing, and the window says
    // why there is no page; so it does for a page that is not there.
    window->ShowAnchor(help / "pipe.html", QStringLiteral("x"));
    EXPECT_EQ(window->Browser()->toPlainText(),
              QStringLiteral("The help page \"pipe.html\" cannot be shown: it is a named pipe."));
    window->ShowAnchor(help / "gone.html", QStringLiteral("x"));
    EXPECT_EQ(window->Browser()->toPlainText(),
              QStringLiteral("The help page \"gone.html\" cannot be shown: it does not exist."));
    for (TestFiles::FifoWatchdog* pipe : {&style, &picture, &page}) {
        pipe->Stop();
        EXPECT_FALSE(pipe->fired());
    }
    delete window;
}

// A page that is a named pipe when the book is registered cannot be read for
// its anchors; asked for an anchor no page read carries, the window shows
// why that page cannot be shown, as it does for a page that becomes a pipe
// later, rather than nothing at all.
TEST_F(AppTest, APageThatIsANamedPipeAtRegistrationIsNamedWhenItsAnchorIsAskedFor)
{
    StartApp();
    TestFiles::TempFolder resources;
    const fs::path help = resources / "help";
    fs::create_directories(help);
    TestFiles::WriteFile(help / "index.html",
                         "<html><body><p><a name=\"stToc\">Start</a></p></body></html>");
    TestFiles::FifoWatchdog page(help / "setup.html");
    ASSERT_TRUE(page.made());
    const ScopedEnvironment book("KESTRANE_RESOURCES", resources.path().c_str());
    ASSERT_TRUE(MCarbonDeclares::AppleHelpRegisterHelpBook());

    MCarbonDeclares::AppleHelpLookupAnchor(QStringLiteral("inToc"));
    const QPointer<HelpWindow> window = HelpWindow::Instance();
    EXPECT_EQ(window->Browser()->toPlainText(),
              QStringLiteral("The help page \"setup.html\" cannot be shown: it is a named pipe."));
    // An anchor a page read carries still opens that page.
    MCarbonDeclares::AppleHelpLookupAnchor(QStringLiteral("stToc"));
    EXPECT_TRUE(window->Browser()->toPlainText().contains(QStringLiteral("Start")));
    page.Stop();
    EXPECT_FALSE(page.fired());
    HelpBook::Unregister();
    delete window;
}

} // namespace
