#include "app/HelpBrowser.h"

#include "app/HelpBook.h"
#include "core/platform/FileKind.h"
#include "core/platform/RegularFile.h"
#include "texts/FileAlertTexts.h"

#include <QByteArray>
#include <QFile>
#include <QTextDocument>

#include <string>

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // A relative address (a page's picture or link) is the page's.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    std::string bytes;
    const std::filesystem::path file(QFile::encodeName(url.toLocalFile()).toStdString());
    const RegularFile::Outcome outcome =
        RegularFile::ReadWhole(file, HelpBook::kLargestFile, bytes);
    if (outcome == RegularFile::Outcome::Read)
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A page the window was asked to show says in its place why it cannot
    // be read, rather than leaving the window blank; a picture or a style
    // sheet is simply left out.
    if (type != QTextDocument::HtmlResource)
        return QByteArray("");
    const QString why = QString::fromStdString(
        FileAlertTexts::HelpPageUnreadable(file, outcome, FileKind::Of(file)));
    return QString(QStringLiteral("<html><body><p>") + why.toHtmlEscaped() +
                   QStringLiteral("</p></body></html>"))
        .toUtf8();
}
