#include "ui/prefs/WCheckForUpdates.h"

#include "KestraneVersion.h"

#include "core/dates/DateValue.h"
#include "prefs/MPreferences.h"
#include "prefs/MacPADConstants.h"
#include "prefs/UpdateServer.h"
#include "ui/controls/ControlFont.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/QWProgress.h"
#include "ui/controls/ScreenText.h"
#include "ui/controls/UserTyping.h"
#include "ui/prefs/QtHttpTransport.h"
#include "ui/prefs/UpdateCheckTexts.h"
#include "ui/prefs/VersionSocketControl.h"
#include "ui/prefs/WPrefs.h"
#include "ui/prefs/WebBrowser.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr char kTitle[] = "Kestrane";
constexpr int kRightMargin = 20;

// The window that takes the next check; cleared as soon as a window has
// finished its check, so that a check asked for while it reports gets a new
// window.
QPointer<WCheckForUpdates>& Current()
{
    static QPointer<WCheckForUpdates> window;
    return window;
}

// How many checks have reported: what a silent check found is not shown
// once a later check has reported.
int& Reports()
{
    static int reports = 0;
    return reports;
}

WCheckForUpdates::TransportFactory& Factory()
{
    static WCheckForUpdates::TransportFactory factory;
    return factory;
}

} // namespace

WCheckForUpdates* WCheckForUpdates::Instance()
{
    if (Current() == nullptr)
        Current() = new WCheckForUpdates; // deletes itself when closed
    return Current();
}

WCheckForUpdates* WCheckForUpdates::Existing()
{
    return Current();
}

void WCheckForUpdates::SetTransportFactory(TransportFactory factory)
{
    Factory() = std::move(factory);
}

std::unique_ptr<HttpTransport> WCheckForUpdates::MakeTransport()
{
    if (Factory())
        return Factory()();
    return std::make_unique<QtHttpTransport>();
}

WCheckForUpdates::WCheckForUpdates() : layout_(this, kDesignSize)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // A check still running when the application quits is abandoned.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &QWidget::close);
}

WCheckForUpdates::~WCheckForUpdates()
{
    if (Current() == this)
        Current() = nullptr;
}

void WCheckForUpdates::Layout()
{
    // A movable modal window of a fixed size, with a title and no close or
    // zoom box; Cancel is its way out.
    setWindowTitle(QString::fromLatin1(kTitle));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(kDesignSize);
}

void WCheckForUpdates::CreateControls()
{
    _CreateControls0();
}

void WCheckForUpdates::Record(QObject* control, const QString& event, const QString& handler,
                              std::function<void()> raise)
{
    const ControlRegistry::Entry* entry = registry_.EntryOf(control);
    bindings_.Add({control, entry ? entry->name : QString(), 0, event, handler, std::move(raise)});
}

void WCheckForUpdates::_CreateControls0()
{
    const unsigned anchors = Anchor::kLeft | Anchor::kTop;

    socket_ = new VersionSocketControl(this, MakeTransport());
    registry_.Add(socket_, QStringLiteral("VersionSocket"));
    socket_->Finished = [this](MacPADVersionCheckSocket& socket, std::int32_t code) {
        EventBindings::Dispatching(socket_, QStringLiteral("VersionSocket_Finished"));
        VersionSocket_Finished(socket, code);
    };
    Record(socket_, QStringLiteral("Finished"), QStringLiteral("VersionSocket_Finished"),
           [this] { socket_->Finished(*socket_, MacPADConstants::kUpToDate); });

    auto* button = new QPushButton(QStringLiteral("Cancel"), this);
    button->setFont(ControlFont::Named(QStringLiteral("System"), 0));
    button->setAutoDefault(false);
    registry_.Add(button, QStringLiteral("ButtonClose"));
    layout_.Add(button, QRect(280, 46, 80, 20), anchors);
    const auto buttonAction = [this, button] {
        EventBindings::Dispatching(button, QStringLiteral("ButtonClose_Action"));
        ButtonClose_Action(button);
    };
    connect(button, &QPushButton::clicked, this, buttonAction);
    Record(button, QStringLiteral("Action"), QStringLiteral("ButtonClose_Action"), buttonAction);

    auto* label = new QLabel(QStringLiteral("Checking for updates..."), this);
    label->setFont(ControlFont::Named(QStringLiteral("System"), 0));
    ScreenText::ShowsPlain(*label);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    registry_.Add(label, QStringLiteral("labelChecking"));
    layout_.Add(label, QRect(20, 14, 340, 20), anchors);

    auto* progress = new QWProgress(this);
    progress->setTextVisible(false);
    progress->incrementone(0);
    progress->setRange(0, 0); // maximum 0: the bar runs without an end
    registry_.Add(progress, QStringLiteral("QWProgress1"));
    layout_.Add(progress, QRect(20, 48, 248, 20), anchors);

    setTabOrder(button, button);
}

MacPADVersionCheckSocket* WCheckForUpdates::VersionSocket() const
{
    return socket_;
}

QPushButton* WCheckForUpdates::ButtonClose() const
{
    return registry_.Find<QPushButton>(QStringLiteral("ButtonClose"));
}

QLabel* WCheckForUpdates::labelChecking() const
{
    return registry_.Find<QLabel>(QStringLiteral("labelChecking"));
}

QWProgress* WCheckForUpdates::QWProgress1() const
{
    return registry_.Find<QWProgress>(QStringLiteral("QWProgress1"));
}

// ---- Starting a check ------------------------------------------------------------

void WCheckForUpdates::OpenAndCheck()
{
    silentMode = false;
    SetOptimumSizes(0);
    show();
    raise();
    activateWindow();
    StartCheck();
}

void WCheckForUpdates::Check()
{
    silentMode = true;
    StartCheck();
    hide();
}

void WCheckForUpdates::StartCheck()
{
    // A request still running is abandoned by the client: one outcome only.
    socket_->CheckVersion(UpdateServer::UpdateAddress(), KESTRANE_VERSION);
}

void WCheckForUpdates::SetOptimumSizes(std::int32_t /*unused*/)
{
    QPushButton* button = ButtonClose();
    button->setText(QStringLiteral("Cancel"));
    // Return presses it too; it stays the way out with Escape.
    button->setDefault(true);
    const QSize best = button->sizeHint();
    const QRect place = layout_.PlaceInArea(button);
    button->setGeometry(width() - best.width() - kRightMargin, place.top(), best.width(),
                        std::max(place.height(), best.height()));
}

// ---- The end of a check ------------------------------------------------------------

void WCheckForUpdates::VersionSocket_Finished(MacPADVersionCheckSocket& socket, std::int32_t code)
{
    // This window is done with checking: a check asked for from now on, also
    // while the dialog below is up, gets a window of its own.
    if (Current() == this)
        Current() = nullptr;

    ++Reports();
    MacPADConstants::gCheckForUpdatesDateTime = DateValue::Now().TotalSeconds();
    MacPADConstants::gCheckForUpdatesCode = code;
    if (code == MacPADConstants::kUpToDate) {
        MacPADConstants::gCheckForUpdatesNewVersion.clear();
    } else if (code == MacPADConstants::kNewerVersion) {
        MacPADConstants::gCheckForUpdatesNewVersion = socket.NewVersion();
        MacPADConstants::gCheckForUpdatesNewVersionURL = socket.DownloadURL(0);
        MacPADConstants::gCheckForUpdatesNewVersionSize = socket.DownloadSize();
    }

    ShowCheckForUpdateResults();

    // The open preferences window shows the new result at once; a closed
    // one shows it when it next opens.
    if (MPreferences::gPreferencesWindowVisible) {
        if (WPrefs* preferences = WPrefs::Existing())
            preferences->ShowCheckForUpdateResults();
    }
}

void WCheckForUpdates::ShowCheckForUpdateResults()
{
    hide();
    const std::int32_t code = MacPADConstants::gCheckForUpdatesCode;
    const std::optional<MAlertTexts::AlertText> alert = UpdateCheckTexts::ResultAlert(
        code, silentMode, KESTRANE_VERSION, MacPADConstants::gCheckForUpdatesNewVersion,
        MacPADConstants::gCheckForUpdatesNewVersionSize, socket_->ErrorNumber());
    if (alert) {
        // The client's addresses are read before the dialog: the window may
        // be asked to close while it is up.
        const std::string download = socket_->DownloadURL(0);
        const std::string page = socket_->ProductPageURL();
        const AlertAnswer answered = [code, download, page](AlertButton answer) {
            if (code != MacPADConstants::kNewerVersion)
                return;
            if (answer == AlertButton::Action)
                WebBrowser::OpenOrTell(download);
            else if (answer == AlertButton::Alternate)
                WebBrowser::OpenOrTell(page);
        };
        const auto show = [alert = *alert, answered] {
            MAlerts::Presenter().ShowAlert(alert, nullptr, answered);
        };
        if (silentMode) {
            // Nobody asked for this check: what it found waits, as a lease
            // window's own alerts wait, until the user pauses with no menu,
            // list, sheet or dialog open, so that a key meant for a field
            // never answers it. A check reported meanwhile has said it.
            UserTyping::AfterTyping(*QCoreApplication::instance(), [show, report = Reports()] {
                if (report == Reports())
                    show();
            });
        } else {
            show();
        }
    }
    close();
}

// ---- Cancel and close ------------------------------------------------------------------

void WCheckForUpdates::ButtonClose_Action(QPushButton* /*control*/)
{
    close();
}

void WCheckForUpdates::reject()
{
    // Escape is Cancel.
    ButtonClose_Action(ButtonClose());
}

void WCheckForUpdates::closeEvent(QCloseEvent* event)
{
    // Not the dialog's own handling, which would reject (and so close) again.
    Event_Close();
    event->accept();
}

void WCheckForUpdates::Event_Close()
{
    if (closed_)
        return;
    closed_ = true;
    if (Current() == this)
        Current() = nullptr;
    socket_->Close();
}
