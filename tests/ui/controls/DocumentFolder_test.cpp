// The folder a file dialog opens in before the user chose one.
#include "ui/controls/DocumentFolder.h"

#include "support/ScopedEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

QString Canonical(const QString& folder)
{
    return QFileInfo(folder).canonicalFilePath();
}

} // namespace

TEST(DocumentFolder, TheDocumentsFolderWhenThereIsOneElseHome)
{
    const TestFiles::TempFolder home;
    const ScopedEnvironment homeVariable("HOME", home.path().c_str());
    const ScopedEnvironment config("XDG_CONFIG_HOME", (home.path() / "config").c_str());
    const QString homeFolder = QString::fromStdString(home.path().string());
    // Never the folder the program was started from.
    EXPECT_EQ(Canonical(DocumentFolder::Default()), Canonical(homeFolder));
    ASSERT_TRUE(QDir(homeFolder).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(Canonical(DocumentFolder::Default()),
              Canonical(homeFolder + QStringLiteral("/Documents")));
}
