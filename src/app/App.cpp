#include "app/App.h"

#include "KestraneVersion.h"

#include "core/dates/MDates.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "ui/controls/DesktopLook.h"
#include "ui/controls/LocaleAdapter.h"
#include "ui/leasewindow/WLease.h"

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
}

App::~App() = default;

int App::Run()
{
    // One untitled lease window until the application shell opens documents.
    window_ = std::make_unique<WLease>();
    window_->setWindowTitle(QStringLiteral("untitled"));
    return exec();
}
