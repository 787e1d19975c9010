#include "app/App.h"

#include "KestraneVersion.h"

#include "core/dates/MDates.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "ui/controls/LocaleAdapter.h"

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Kestrane"));
    setApplicationVersion(QStringLiteral(KESTRANE_VERSION));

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
    window_ = std::make_unique<QMainWindow>();
    window_->setWindowTitle(QStringLiteral("untitled"));
    window_->resize(800, 600);
    window_->show();
    return exec();
}
