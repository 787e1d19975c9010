#pragma once
// HelpWindow: the window that shows the help book. At most one exists; the
// Help menu's items open it at the section they name. File > Close (Ctrl+W)
// and Escape close it.
#include <QMainWindow>
#include <QUrl>

#include <filesystem>

class QTextBrowser;

class HelpWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The help window that is open, or a new one.
    static HelpWindow* Instance();
    // The open one, or null.
    static HelpWindow* Open();

    // Shows the page, scrolled to the anchor.
    void ShowAnchor(const std::filesystem::path& page, const QString& anchor);

    QTextBrowser* Browser() const { return browser_; }
    // The page and anchor shown.
    QUrl Source() const;

private:
    HelpWindow();

    QTextBrowser* browser_ = nullptr; // owned by the window
};
