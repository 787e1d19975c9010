// Entry point of the widget tests: one QApplication on the offscreen platform,
// so the tests need no display and do not depend on the desktop's settings.
// A program started on its own finds the pictures, sounds and texts in the
// build's resources folder, or stops at once and says that it is missing.
#include "support/QtTestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    QtTestEnvironment::UseDefaults();
    const QByteArray resources = qgetenv("KESTRANE_RESOURCES");
    if (!QDir(QString::fromLocal8Bit(resources)).exists()) {
        std::fprintf(stderr,
                     "The resources folder %s is missing: build the target kestrane_resources, "
                     "or name the folder in KESTRANE_RESOURCES.\n",
                     resources.constData());
        return 1;
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
