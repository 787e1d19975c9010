#pragma once
// The document types Kestrane opens, as the open dialog offers them: the XML
// lease document ("*.qwkv") and, since a legacy binary lease document has no
// extension and is told by its content, every file.
#include <QString>

namespace KestraneDocumentTypes {

inline const QString pkestraneplist = QStringLiteral("Kestrane Document (*.qwkv)");
inline const QString pkestranebinary = QStringLiteral("All files (*)");

// The open dialog's filter: both types, lease documents first.
inline QString All()
{
    return pkestraneplist + QStringLiteral(";;") + pkestranebinary;
}

} // namespace KestraneDocumentTypes
