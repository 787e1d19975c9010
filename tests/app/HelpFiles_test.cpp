// The help window reads only regular files: a page, its style sheet or a
// picture that is a named pipe would hold the whole program waiting for a
// writer.
#include "AppTestSupport.h"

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

} // namespace
