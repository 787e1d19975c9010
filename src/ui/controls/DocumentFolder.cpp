/*
 * Looks the folder up afresh on each call, keeping no state.
 */
#include "ui/controls/DocumentFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace DocumentFolder {

QString Default()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Qt can return a path that does not exist, so the disk is checked too.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace DocumentFolder
