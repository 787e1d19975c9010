#pragma once
// The scene of the preferences-window tests: the look and the pictures of
// Kestrane, the preference file read from scratch folders (so that closing
// the window writes there), a number format of our own, and the window
// opened and closed as the application does.
#include "core/dates/MNumberFormatting.h"
#include "core/dates/NumberPattern.h"
#include "prefs/MPreferences.h"
#include "support/TestFiles.h"
#include "ui/controls/DesktopLook.h"
#include "ui/controls/MGraphics.h"
#include "ui/prefs/WPrefs.h"

#include <QCoreApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace PrefsWindowSupport {

// The application's style, font and pictures, as Kestrane sets them at start-up.
class Environment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        DesktopLook::Apply();
        MGraphics::SetupPictures(QStringLiteral(KESTRANE_RESOURCES_DIR));
    }
    void TearDown() override { MGraphics::ReleasePictures(); }
};

// The user's number format for one test: "," for decimals and "." for
// thousands, so that a sample written with the program's own "." would show.
class NumberFormatGuard
{
public:
    NumberFormatGuard()
        : format_(NumberPattern::UserNumberFormat()),
          decSep_(MNumberFormatting::gDecSep),
          thouSep_(MNumberFormatting::gThouSep),
          same_(MNumberFormatting::gSameDecThouSep),
          choices_(MNumberFormatting::gDecimalsChoices)
    {
        NumberPattern::SetUserNumberFormat({",", "."});
        MNumberFormatting::SetupNumberFormatting();
    }
    ~NumberFormatGuard()
    {
        NumberPattern::SetUserNumberFormat(format_);
        MNumberFormatting::gDecSep = decSep_;
        MNumberFormatting::gThouSep = thouSep_;
        MNumberFormatting::gSameDecThouSep = same_;
        MNumberFormatting::gDecimalsChoices = choices_;
    }
    NumberFormatGuard(const NumberFormatGuard&) = delete;
    NumberFormatGuard& operator=(const NumberFormatGuard&) = delete;

private:
    NumberPattern::NumberFormat format_;
    std::string decSep_;
    std::string thouSep_;
    bool same_;
    decltype(MNumberFormatting::gDecimalsChoices) choices_;
};

class PrefsWindowTest : public testing::Test
{
protected:
    PrefsWindowTest() { MPreferences::ReadPreferences(Folders()); }
    ~PrefsWindowTest() override
    {
        if (WPrefs* window = WPrefs::Existing())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    MPreferences::PreferenceFolders Folders() const
    {
        return {data.path() / "Kestrane", resources.path(), {}};
    }

    // The Preferences command.
    static WPrefs* Open()
    {
        WPrefs* window = WPrefs::Instance();
        window->ShowMe();
        return window;
    }

    // Closes the window as its close box does, and lets it go.
    static void Close(WPrefs* window)
    {
        const QPointer<WPrefs> closing = window;
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(closing.isNull());
    }

    TestFiles::TempFolder data;
    TestFiles::TempFolder resources;
    NumberFormatGuard numbers;
};

} // namespace PrefsWindowSupport
