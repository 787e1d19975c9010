// The sheet tests run in the look Kestrane sets at start-up, with the
// interface pictures loaded from the build's resources.
#include "ui/controls/DesktopLook.h"
#include "ui/controls/MGraphics.h"

#include <gtest/gtest.h>

namespace {

class SheetsEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        DesktopLook::Apply();
        MGraphics::SetupPictures(QStringLiteral(KESTRANE_RESOURCES_DIR));
    }
    void TearDown() override { MGraphics::ReleasePictures(); }
};

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new SheetsEnvironment);

} // namespace
