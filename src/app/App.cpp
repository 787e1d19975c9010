#include "app/App.h"

#include "KestraneVersion.h"

#include "core/dates/MDates.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "core/platform/QWCarbonReplacements.h"
#include "prefs/MPreferences.h"
#include "prefs/PrefsPanePrint.h"
#include "ui/controls/DesktopLook.h"
#include "ui/controls/LocaleAdapter.h"
#include "ui/leasewindow/WLease.h"

#include <QDir>
#include <QStandardPaths>

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Kestrane"));
    setApplicationVersion(QStringLiteral(KESTRANE_VERSION));
    DesktopLook::Apply();

    // Today's date first, then the user's number and date formats, which every
    // field and document text depends on.
    MDates::SetupToday();
    LocaleAdapter::Apply();
    MNumberFormatting::SetupNumberFormatting();
    MDates::gSystemFormat = MDates::SystemFormat();
    MDates::gLastSystemFormat = MDates::gSystemFormat;
    MDates::gLastSystemDateFields = MDates::gSystemDateFields;

    // The user's settings: the print defaults first, since the preference
    // file keeps only the print selections it names. The file is written
    // back at quit.
    MPreferences::SetReporter(&preferencesAlerts_);
    PrefsPanePrint::SetupDefaultsPrint();
    MPreferences::ReadPreferences(
        {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString(),
         QWCarbonReplacements::QWBundleResourceFolder(),
         (QDir::homePath() + QStringLiteral("/Library/Preferences")).toStdString()});
    connect(this, &QCoreApplication::aboutToQuit, [] { MPreferences::WritePreferences(); });
}

App::~App()
{
    MPreferences::SetReporter(nullptr);
}

int App::Run()
{
    // One untitled lease window until the application shell opens documents.
    window_ = std::make_unique<WLease>();
    window_->ShowMe(QStringLiteral("untitled"));
    return exec();
}
