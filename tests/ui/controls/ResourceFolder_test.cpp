// The resources folder: the environment's folder when it names one, else the
// "Resources" folder beside the executable's folder.
#include "ui/controls/ResourceFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

namespace {

// Sets KESTRANE_RESOURCES for the life of the object, then restores it.
class ResourcesVariable
{
public:
    explicit ResourcesVariable(const QByteArray& value)
        : before_(qgetenv("KESTRANE_RESOURCES")),
          had_(qEnvironmentVariableIsSet("KESTRANE_RESOURCES"))
    {
        qputenv("KESTRANE_RESOURCES", value);
    }
    ~ResourcesVariable()
    {
        if (had_)
            qputenv("KESTRANE_RESOURCES", before_);
        else
            qunsetenv("KESTRANE_RESOURCES");
    }

private:
    QByteArray before_;
    bool had_;
};

} // namespace

TEST(ResourceFolder, TheEnvironmentOverridesTheFolder)
{
    const ResourcesVariable variable("/somewhere/Resources");
    EXPECT_EQ(ResourceFolder::Path(), "/somewhere/Resources");
}

TEST(ResourceFolder, WithoutTheEnvironmentItSitsBesideTheExecutablesFolder)
{
    const ResourcesVariable variable("");
    const QDir executable(QCoreApplication::applicationDirPath());
    EXPECT_EQ(ResourceFolder::Path(), QDir::cleanPath(executable.absoluteFilePath("../Resources")));
    EXPECT_FALSE(ResourceFolder::Path().contains(".."));
}
