// The application object: construction, activation, the reopen event, the
// menu handlers and quitting.
#include "app/App.h"

#include "KestraneVersion.h"

#include "app/CloseCommand.h"
#include "app/WAbout.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "core/platform/QWCarbonReplacements.h"
#include "core/sound/MSounds.h"
#include "output/qt/QtPrintJobHost.h"
#include "prefs/MPreferences.h"
#include "ui/controls/DesktopLook.h"
#include "ui/controls/LocaleAdapter.h"
#include "ui/controls/MGraphics.h"
#include "ui/controls/SystemBeep.h"
#include "ui/controls/WaitingOnUser.h"
#include "ui/leasewindow/WLease.h"
#include "ui/prefs/WCheckForUpdates.h"
#include "ui/prefs/WPrefs.h"
#include "ui/shell/MCarbonDeclares.h"
#include "ui/shell/Menu.h"
#include "ui/shell/MenuCommands.h"
#include "ui/shell/QuitState.h"
#include "ui/shell/RecentMenu.h"
#include "ui/shell/WaitingWindows.h"
#include "ui/shell/WindowOrder.h"

#include <QAction>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace MGlobalsAndConstants {
bool gDeactivated = false;
} // namespace MGlobalsAndConstants

namespace {

// The application's handlers, by item name.
struct MenuHandler
{
    const char* item;
    bool (App::*handler)();
};

// Notes the first paint of anything in one window.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget* window, std::function<void()> painted)
        : window_(window), painted_(std::move(painted))
    {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_) {
            std::exchange(painted_, {})();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
    std::function<void()> painted_;
};

constexpr MenuHandler kMenuHandlers[] = {
    {"AppleAbout", &App::AppleAbout_Action},
    {"FileNewLease", &App::FileNewLease_Action},
    {"FileOpen", &App::FileOpen_Action},
    {"FileQuit", &App::FileQuit_Action},
    {"EditPreferences", &App::EditPreferences_Action},
    {"FilePageSetup", &App::FilePageSetup_Action},
    {"AppleCheckForUpdates", &App::AppleCheckForUpdates_Action},
};

} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Kestrane"));
    setApplicationVersion(QStringLiteral(KESTRANE_VERSION));
    setDesktopFileName(QStringLiteral("kestrane"));
    DesktopLook::Apply();
    WindowOrder::Install();
    MGlobalsAndConstants::gDeactivated = false;

    // The menu model exists before any event, so the start-up can fill its
    // Help menu; the quit item's own action quits once every handler of it
    // has let the command go on.
    Menu::Shared().ForEachMenu(QStringLiteral("FileMenu"), [](QMenu& file) {
        for (QAction* item : file.actions()) {
            if (item->objectName() == QLatin1String("FileQuit"))
                MenuCommands::SetOwnAction(item, [] {
                    App* app = App::Instance();
                    return app && app->QuitApplication();
                });
        }
    });
    BindMenuHandlers();
    // The preferences window carries the menus too, as every window does.
    WPrefs::SetMenuBarFactory([](QMainWindow& window) {
        QMenuBar* bar = Menu::Shared().NewMenuBar();
        Menu::HideRowCommands(bar);
        CloseCommand::Bind(window, bar);
        return bar;
    });
    RecentMenu::SetOpenHandler([](const std::filesystem::path& file) {
        if (App* app = App::Instance())
            app->OpenNewDocument(file);
    });

    setQuitOnLastWindowClosed(false);
    connect(this, &QGuiApplication::lastWindowClosed, this, &App::OnLastWindowClosed);
    connect(this, &QCoreApplication::aboutToQuit, this, &App::Event_Close);
    connect(this, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive)
                    Event_Activate();
                else if (state == Qt::ApplicationInactive)
                    Event_Deactivate();
            });
    MPreferences::SetReporter(&preferencesAlerts_);
}

App::~App()
{
    // The windows that were to delete themselves when closed go while the
    // application object and its menus still exist.
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* window : topLevelWidgets()) {
        if (!window->parentWidget() && window->testAttribute(Qt::WA_DeleteOnClose))
            windows.emplace_back(window);
    }
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    UnbindMenuHandlers();
    WPrefs::SetMenuBarFactory(nullptr);
    RecentMenu::SetOpenHandler({});
    Menu::ReleaseShared();
    MPreferences::SetReporter(nullptr);
}

App* App::Instance()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}

void App::BindMenuHandlers()
{
    for (const MenuHandler& entry : kMenuHandlers)
        MenuCommands::BindApplicationHandler(
            QString::fromLatin1(entry.item),
            [this, handler = entry.handler] { return (this->*handler)(); });
}

void App::UnbindMenuHandlers()
{
    for (const MenuHandler& entry : kMenuHandlers)
        MenuCommands::UnbindApplicationHandler(QString::fromLatin1(entry.item));
}

int App::Run()
{
    Event_Open();
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    std::vector<std::filesystem::path> documents;
    bool probe = false;
    bool options = true;
    for (const QString& argument : arguments) {
        if (options && argument == QLatin1String("--")) {
            options = false;
        } else if (options && argument == QLatin1String("--startup-probe")) {
            probe = true;
        } else if (!options || !argument.startsWith(QLatin1Char('-'))) {
            documents.emplace_back(QFile::encodeName(argument).toStdString());
        }
    }
    if (documents.empty()) {
        Event_NewDocument();
    } else {
        for (const std::filesystem::path& document : documents)
            Event_OpenDocument(document);
    }
    // Without a window the program would run on unseen.
    if (WindowOrder::Windows().empty()) {
        Event_Close();
        return 0;
    }
    if (probe)
        ProbeFirstWindow();
    return exec();
}

// ---- Activation ------------------------------------------------------------------

void App::SetPageSetup(std::function<bool()> pageSetup)
{
    pageSetup_ = std::move(pageSetup);
}

void App::SetLocaleSource(std::function<QLocale()> source)
{
    localeSource_ = std::move(source);
}

void App::ReadLocale()
{
    LocaleAdapter::Apply(localeSource_ ? localeSource_() : QLocale::system());
}

void App::Event_Deactivate()
{
    MGlobalsAndConstants::gDeactivated = true;
    MNumberFormatting::gLastDecSep = MNumberFormatting::gDecSep;
    MNumberFormatting::gLastThouSep = MNumberFormatting::gThouSep;
}

void App::Event_Activate()
{
    // Only a return from the background can find the user's formats
    // changed; the windows compare them with their own copies when they are
    // activated themselves.
    if (MGlobalsAndConstants::gDeactivated) {
        ReadLocale();
        const std::string format = MDates::SystemFormat();
        if (format != MDates::gLastSystemFormat) {
            MDates::gSystemFormat = format;
            MDates::gLastSystemFormat = format;
            MDates::gLastSystemDateFields = MDates::gSystemDateFields;
        }
        MNumberFormatting::SetDecSep();
    }
    MGlobalsAndConstants::gDeactivated = false;
    // The items' enabled states are worked out anew whenever a menu opens;
    // Open Recent drops what went away or into the trash meanwhile.
    RecentMenu::BuildRecentMenu();
}

bool App::Event_HandleAppleEvent(const QString& /*eventClass*/, const QString& eventID)
{
    if (eventID.compare(QLatin1String("rapp"), Qt::CaseInsensitive) != 0 ||
        !WindowOrder::Windows().empty())
        return false;
    MakeNewLeaseDocument();
    return true;
}

// ---- Menu handlers -------------------------------------------------------------------

bool App::AppleAbout_Action()
{
    MCarbonDeclares::CDSelectWindow(WAbout::Instance());
    return true;
}

bool App::FileNewLease_Action()
{
    MakeNewLeaseDocument();
    return true;
}

bool App::FileOpen_Action()
{
    OpenNewDocument(std::nullopt);
    return true;
}

bool App::FileQuit_Action()
{
    return RefusesQuit();
}

bool App::EditPreferences_Action()
{
    WPrefs::Instance()->ShowMe();
    return true;
}

bool App::FilePageSetup_Action()
{
    if (pageSetup_)
        pageSetup_();
    else
        MPrinting::DoPageSetup();
    return true;
}

bool App::AppleCheckForUpdates_Action()
{
    WCheckForUpdates::Instance()->OpenAndCheck();
    return true;
}

// ---- Quitting ----------------------------------------------------------------------

bool App::RefusesQuit()
{
    // A window that waits on the user (an option sheet, an alert or prompt,
    // a file, print or page-setup dialog) would lose its answer, and its
    // code the window, if the quit closed anything: it comes forward
    // instead, and every window, dialog and file stays as it was.
    QWidget* waiting = nullptr;
    for (WLease* window : LeaseWindows()) {
        if (window->sheetshown()) {
            waiting = window;
            break;
        }
    }
    if (waiting == nullptr)
        waiting = WaitingWindows::Front();
    if (waiting == nullptr)
        return false;
    SystemBeep::Beep();
    WaitingWindows::BringForward(waiting);
    return true;
}

bool App::QuitApplication()
{
    if (RefusesQuit())
        return false;
    // Each Quit the user chooses runs to its own last step.
    finishing_ = false;
    // Only the windows close; a dialog goes with its window. Each window is
    // held safely: one that went while another asked about its changes is
    // passed over.
    auto windows = std::make_shared<std::vector<QPointer<QWidget>>>();
    for (QWidget* window : WindowOrder::Windows()) {
        if (window->parentWidget() == nullptr)
            windows->emplace_back(window);
    }
    quitDone_ = false;
    CloseNextWindow(std::move(windows), 0);
    return quitDone_;
}

bool App::TakeNewLeaseWindows(std::vector<QPointer<QWidget>>& windows)
{
    bool taken = false;
    for (WLease* window : LeaseWindows()) {
        const bool listed =
            std::any_of(windows.begin(), windows.end(),
                        [window](const QPointer<QWidget>& w) { return w == window; });
        if (!listed) {
            windows.emplace_back(window);
            taken = true;
        }
    }
    return taken;
}

void App::CloseNextWindow(std::shared_ptr<std::vector<QPointer<QWidget>>> windows, std::size_t next)
{
    // A lease window opened while an earlier one's prompt was up (File > New
    // from another window) belongs to this quit too: it is asked in turn, as
    // quitting, before the application ends. Nothing else that came up
    // meanwhile is closed: a message the quit brought up (the preferences
    // could not be saved) is answered before the quit goes on.
    do {
        for (; next < windows->size(); ++next) {
            const QPointer<QWidget> window = (*windows)[next];
            if (!window || !window->isVisible())
                continue;
            const QuitState::Scope quitting;
            if (auto* lease = qobject_cast<WLease*>(window.data())) {
                // The quit goes on from the answer to this window's prompt,
                // the moment it is given; Cancel, or a save that left the
                // window open, ends it there. Anything that came up meanwhile
                // in another window and waits on the user ends it too:
                // nothing closes under it, and nothing closes later by itself.
                lease->CloseAsking(true, [this, windows, next](bool closed) {
                    if (closed && !RefusesQuit())
                        CloseNextWindow(windows, next + 1);
                });
                return;
            }
            if (!window->close())
                return;
            // A window that brings up a message as it closes (the
            // preferences, which could not be saved) has it answered before
            // the quit goes on, as a save prompt is.
            if (WaitingWindows::Front() != nullptr) {
                AfterMessages([this, windows, next] {
                    if (!RefusesQuit())
                        CloseNextWindow(windows, next + 1);
                });
                return;
            }
        }
    } while (TakeNewLeaseWindows(*windows));
    FinishQuit();
}

void App::FinishQuit()
{
    if (finishing_)
        return;
    finishing_ = true;
    // Written while the event loop runs: quitting closes every window, so a
    // message shown after it would go unread.
    prefsWrittenAtQuit_ = MPreferences::WritePreferences(MPreferences::WriteMoment::Quitting);
    AfterMessages([this] {
        quitDone_ = true;
        quit();
    });
}

void App::AfterMessages(std::function<void()> then)
{
    QWidget* waiting = WaitingWindows::Front();
    if (waiting == nullptr) {
        then();
        return;
    }
    // Looked at again once this one is answered: another may be up by then.
    const auto again = [this, then] {
        QTimer::singleShot(0, this, [this, then] { AfterMessages(then); });
    };
    auto* dialog = qobject_cast<QDialog*>(waiting);
    if (dialog == nullptr) {
        WaitingOnUser::WhenFree(waiting, again);
        return;
    }
    auto answered = std::make_shared<bool>(false);
    const auto once = [answered, again] {
        if (!std::exchange(*answered, true))
            again();
    };
    connect(dialog, &QDialog::finished, this, once);
    connect(dialog, &QObject::destroyed, this, once);
}

void App::ProbeFirstWindow()
{
    std::printf("resources: %s\n", QWCarbonReplacements::QWBundleResourceFolder().c_str());
    std::fflush(stdout);
    auto* probe = new FirstPaint(WindowOrder::Front(), [this] { // owned by the application
        std::printf("first-window-shown\n");
        std::fflush(stdout);
        QTimer::singleShot(0, this, [this] { quit(); });
    });
    probe->setParent(this);
    installEventFilter(probe);
}

void App::OnLastWindowClosed()
{
    if (activeModalWidget())
        return;
    // From the event loop: a quit already under way (the session ends)
    // closes every window, a message shown within it too, and writes the
    // preferences as it closes.
    QTimer::singleShot(0, this, [this] {
        if (!activeModalWidget() && WindowOrder::Windows().empty())
            FinishQuit();
    });
}

// The main loop has ended by now (a quit that did not come through the Quit
// command or the last window's close, the session's end say), so a message
// shown while quitting (the preferences could not be saved) would go with it
// unread: the program waits here until the user has answered each one. Every
// window has closed, so this waits on nothing else.
void App::WaitForMessages()
{
    // Held safely: what closes while one is answered goes from the list.
    std::vector<QPointer<QMessageBox>> shown;
    for (QWidget* window : topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            shown.emplace_back(box);
    }
    for (const QPointer<QMessageBox>& box : shown) {
        if (!box || !box->isVisible())
            continue;
        QEventLoop answered;
        connect(box.data(), &QDialog::finished, &answered, &QEventLoop::quit);
        connect(box.data(), &QObject::destroyed, &answered, &QEventLoop::quit);
        answered.exec();
    }
}

void App::Event_Close()
{
    if (closed_)
        return;
    closed_ = true;
    // Written here unless the quit wrote them already; after a failure
    // there, once more, for a folder the user made writable meanwhile. A
    // failure here is said, and the message promises one more try once it
    // is answered.
    using MPreferences::WriteMoment;
    if (!prefsWrittenAtQuit_ && !MPreferences::WritePreferences(WriteMoment::Quitting)) {
        WaitForMessages();
        MPreferences::WritePreferences(WriteMoment::Quitting);
    }
    WaitForMessages();
    MSounds::ReleaseSounds();
    MGraphics::ReleasePictures();
}

std::vector<WLease*> App::LeaseWindows() const
{
    std::vector<WLease*> windows;
    for (QWidget* window : WindowOrder::Windows()) {
        if (auto* lease = qobject_cast<WLease*>(window))
            windows.push_back(lease);
    }
    return windows;
}
