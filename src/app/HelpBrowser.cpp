#include "app/HelpBrowser.h"

#include "app/HelpBook.h"
#include "core/platform/RegularFile.h"

#include <QByteArray>
#include <QFile>

#include <string>

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    // A relative address (a page's picture or link) is the page's.
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile())
        return QTextBrowser::loadResource(type, name);
    std::string bytes;
    const std::filesystem::path file(QFile::encodeName(url.toLocalFile()).toStdString());
    if (RegularFile::ReadWhole(file, HelpBook::kLargestFile, bytes) != RegularFile::Outcome::Read)
        return QByteArray("");
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}
