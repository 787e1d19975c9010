// Every test of the print and export commands runs in the application's
// look (its pixel-sized default font included) and fails on a warning or
// critical message from Qt: such a message means the commands asked Qt for
// something it could not do.
#include "ui/controls/DesktopLook.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

// The offscreen platform the tests run on says this of every window shown;
// the desktop platforms do not.
bool FromTheTestPlatform(const QString& message)
{
    return message == QLatin1String("This plugin does not support propagateSizeHints()");
}

void FailOnWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !FromTheTestPlatform(message))
        ADD_FAILURE() << "Qt says: " << message.toStdString();
}

class QtWarningsFail : public ::testing::Environment
{
public:
    void SetUp() override
    {
        DesktopLook::Apply();
        previous_ = qInstallMessageHandler(FailOnWarnings);
    }
    void TearDown() override { qInstallMessageHandler(previous_); }

private:
    QtMessageHandler previous_ = nullptr;
};

// Owned and set up by the test framework.
[[maybe_unused]] const ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtWarningsFail);

} // namespace
