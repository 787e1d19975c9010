#pragma once
// QWHelpMenuItem: an item of the Help menu. It opens a section of the help
// book, or an address outside the program (a "mailto:" link in the mail
// program, a web page in the browser).
#include <QAction>
#include <QString>

class QWHelpMenuItem : public QAction
{
    Q_OBJECT
public:
    // `target` is an anchor of the help book, or an address when `external`.
    QWHelpMenuItem(const QString& caption, const QString& target, bool external,
                   QObject* parent = nullptr);

    // Opens the target; an address that nothing outside the program took is
    // told to the user (UrlOpener). Answers false: no handler of the item's
    // name exists.
    bool Event_Action();

    const QString& url() const { return url_; }
    bool external() const { return external_; }

private:
    QString url_;
    bool external_ = false;
};
