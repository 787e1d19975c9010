/*
 * Builds the single help window around a HelpBrowser and steers it to pages of the book. Instance
 * creates the window on demand, and ShowAnchor turns a page's path and an anchor into a URL that
 * the browser loads. The browser's own history drives Back and Forward. Instance and Open share
 * one guarded pointer, which turns null by itself when the closed window is destroyed.
 */
#include "app/HelpWindow.h"

#include "app/CloseCommand.h"
#include "app/EscapeCloses.h"
#include "app/HelpBook.h"
#include "app/HelpBrowser.h"
#include "core/platform/RegularFile.h"
#include "ui/shell/Menu.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>

namespace {

constexpr std::uintmax_t kLargestStyleSheet = 1 << 16;

QPointer<HelpWindow>& TheWindow()
{
    static QPointer<HelpWindow> window;
    return window;
}

QUrl PageUrl(const std::filesystem::path& page)
{
    return QUrl::fromLocalFile(QFile::decodeName(page.c_str()));
}

} // namespace

// Neither this nor the constructor calls show(), so a new window comes back still hidden.
HelpWindow* HelpWindow::Instance()
{
    QPointer<HelpWindow>& window = TheWindow();
    if (!window)
        window = new HelpWindow; // deletes itself when closed
    return window;
}

HelpWindow* HelpWindow::Open()
{
    return TheWindow();
}

HelpWindow::HelpWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("HelpWindow"));
    // menuBar() would make an empty bar if none were set, so this comes before the calls that use
    // it.
    setMenuBar(Menu::Shared().NewMenuBar());
    Menu::HideRowCommands(menuBar());
    CloseCommand::Bind(*this, menuBar());
    EscapeCloses::Install(*this);
    setWindowTitle(QString::fromLatin1(HelpBook::kBookName));

    browser_ = new HelpBrowser(this);
    browser_->setOpenExternalLinks(true);
    // The book's style sheet, which the pages name but the browser does not
    // fetch by itself; only a regular file is read.
    std::string style;
    // A default style sheet affects only HTML loaded after it is set, so it goes in before the
    // first page. Any outcome but Read leaves the pages in Qt's plain look.
    if (RegularFile::ReadWhole(HelpBook::Folder() / "help.css", kLargestStyleSheet, style) ==
        RegularFile::Outcome::Read)
        browser_->document()->setDefaultStyleSheet(QString::fromStdString(style));
    setCentralWidget(browser_);

    QToolBar* tools = addToolBar(QStringLiteral("Navigation"));
    tools->setMovable(false);
    QAction* back = tools->addAction(QStringLiteral("Back"), browser_, &QTextBrowser::backward);
    QAction* forward =
        tools->addAction(QStringLiteral("Forward"), browser_, &QTextBrowser::forward);
    tools->addAction(QStringLiteral("Contents"), this, [this] {
        browser_->setSource(PageUrl(HelpBook::Folder() / HelpBook::kIndexPage));
    });
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    resize(640, 560);
}

void HelpWindow::ShowAnchor(const std::filesystem::path& page, const QString& anchor)
{
    // The anchor is added separately because fromLocalFile takes a # as part of the file name.
    QUrl url = PageUrl(page);
    url.setFragment(anchor);
    browser_->setSource(url);
    browser_->scrollToAnchor(anchor);
}

QUrl HelpWindow::Source() const
{
    return browser_->source();
}
