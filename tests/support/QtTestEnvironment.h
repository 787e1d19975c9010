#pragma once
// What a widget test program needs from its environment when it is started on
// its own, without the variables the test runner sets: the offscreen platform,
// so that no display is needed, and this build's resources folder. A variable
// that is set is left as it is.
#include <QByteArray>
#include <QtGlobal>

namespace QtTestEnvironment {

inline void UseDefaults()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    if (qEnvironmentVariableIsEmpty("KESTRANE_RESOURCES"))
        qputenv("KESTRANE_RESOURCES", QByteArray(KESTRANE_RESOURCES_DIR));
}

} // namespace QtTestEnvironment
