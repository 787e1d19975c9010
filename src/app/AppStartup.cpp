// The start-up sequence and the application-wide settings it prepares.
#include "app/App.h"

#include "app/HelpBook.h"
#include "app/PreferenceFileMove.h"
#include "core/cashflow/PrintSelections.h"
#include "core/dates/MDates.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "core/platform/QWCarbonReplacements.h"
#include "core/sound/MSounds.h"
#include "prefs/MPreferences.h"
#include "prefs/MacPADConstants.h"
#include "prefs/PrefsPanePrint.h"
#include "ui/controls/MGraphics.h"
#include "ui/prefs/WCheckForUpdates.h"
#include "texts/MLocalizedStrings.h"

#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <QStandardPaths>

void App::Event_Open()
{
    // Each step finishes before the next; none stops the sequence. The order
    // matters: the print defaults come before the preference file, which
    // keeps only the selections it names; the separators and the date format
    // come after the preferences.
    startupTrace_.clear();
    const auto step = [this](const char* name, auto&& run) {
        startupTrace_.emplace_back(name);
        run();
    };
    step("MDates.SetupToday", [] { MDates::SetupToday(); });
    step("SetupArrays", [this] { SetupArrays(); });
    step("MGraphics.SetupPictures", [] {
        MGraphics::SetupPictures();
        // The application's picture is also its icon in the title bars.
        if (!MGraphics::gAppIcon.isNull()) {
            QIcon icon(QPixmap::fromImage(MGraphics::GetAppIcon()));
            icon.addPixmap(QPixmap::fromImage(MGraphics::GetAppIcon(2)));
            QGuiApplication::setWindowIcon(icon);
        }
    });
    step("MSounds.SetupSounds", [] { MSounds::SetupSounds(); });
    step("MLocalizedStrings.ReadLocalizedStrings",
         [] { MLocalizedStrings::ReadLocalizedStrings(); });
    step("PrefsPanePrint.SetupDefaultsPrint", [] { PrefsPanePrint::SetupDefaultsPrint(); });
    step("MPreferences.ReadPreferences", [this] {
        // Settings an earlier version kept in the data folder carry on.
        // (Named before DataFolder makes the folder, whose absence says this
        // is the first start of a version that keeps them here.)
        PreferenceFileMove::CarryOver(
            QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                .toStdString(),
            QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                .toStdString());
        MPreferences::ReadPreferences(
            {DataFolder(), QWCarbonReplacements::QWBundleResourceFolder(),
             (QDir::homePath() + QStringLiteral("/Library/Preferences")).toStdString()});
    });
    step("SetupHelpMenu", [this] { SetupHelpMenu(); });
    step("MNumberFormatting.SetupNumberFormatting", [this] {
        ReadLocale();
        MNumberFormatting::SetupNumberFormatting();
    });
    step("SetupSystemDateFormat", [this] { SetupSystemDateFormat(); });
    step("MCarbonDeclares.AppleHelpRegisterHelpBook",
         [] { MCarbonDeclares::AppleHelpRegisterHelpBook(); });
    if (MacPADConstants::gCheckForUpdates)
        step("WCheckForUpdates.Check", [] { WCheckForUpdates::Instance()->Check(); });
}

void App::SetupArrays()
{
    // The print items use entries 0 to 7 and a first-version preference
    // file fills 8 to 10: the arrays have their eleven entries from the
    // start, so there is nothing to size.
    static_assert(MPrinting::kPrintEntries == 11);
}

void App::SetupSystemDateFormat()
{
    MDates::gSystemFormat = MDates::SystemFormat();
    MDates::gLastSystemFormat = MDates::gSystemFormat;
    MDates::gLastSystemDateFields = MDates::gSystemDateFields;
}

std::filesystem::path App::DataFolder() const
{
    // The program's settings belong in the user's configuration folder
    // ($XDG_CONFIG_HOME/Kestrane). Whether the folder could be made is for
    // the callers that open files in it to find out.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return QFile::encodeName(folder).toStdString();
}
