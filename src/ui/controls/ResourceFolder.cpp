#include "ui/controls/ResourceFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace ResourceFolder {

QString Path()
{
    const QString fromEnvironment = qEnvironmentVariable("KESTRANE_RESOURCES");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Resources"));
}

} // namespace ResourceFolder
