#pragma once
// The help window's browser. The book's pages, their style sheet and their
// pictures are read as every file the program reads: only a regular file,
// refused before it is opened when it is anything else (a named pipe would
// hold the whole program waiting for a writer, a device might never end),
// and never more than a page of the book can be.
#include <QTextBrowser>

class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

    // A local file: its bytes, or nothing (an empty text, so that neither the
    // browser nor its document tries the file in its own way). Any other
    // address as the browser loads it.
    QVariant loadResource(int type, const QUrl& name) override;
};
