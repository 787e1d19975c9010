// The update check end to end: a local HTTP server answers the version file,
// the window stores the outcome, reports it through the alert presenter and
// opens only web addresses from the file.
#include "UpdateCheckTestSupport.h"

#include "support/ReadDialog.h"
#include "support/TestFiles.h"
#include "texts/OpenAddressTexts.h"
#include "ui/controls/MessageBoxAlertPresenter.h"
#include "ui/controls/QWProgress.h"
#include "ui/controls/UserTyping.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <fstream>

namespace {

using namespace UpdateCheckSupport;
using namespace MacPADConstants;

constexpr char kCR[] = "\r";

struct Outcome
{
    const char* name;
    LocalUpdateServer::Answer answer; // a status of 0 with no hold: no server at all
    bool visible;
    std::int32_t code;
    std::string message; // empty: no dialog
    std::string explanation;
};

LocalUpdateServer::Answer Oversized(bool sendLength)
{
    LocalUpdateServer::Answer answer =
        LocalUpdateServer::Page(200, VersionFile("2.1") + QByteArray(kCap, ' '));
    answer.sendLength = sendLength;
    return answer;
}

const std::string kUpToDateText = "This version of Kestrane (2.0.1) is the current version.";
const std::string kNoConnection = "Kestrane could not connect to the Internet.";
const std::string kTooLarge = "The update server's answer was larger than an update file can be.";
const std::string kTooLate = "The update server's answer did not come in time.";
const std::string kCutShort =
    "The update server ended the connection before its answer was complete.";
const std::string kNoUpdateFile = "The update server's answer is not an update file.";
const std::string kTwoLengths = "The update server's answer stated two different lengths.";
const std::string kCompressed =
    "The update server's answer came compressed, which an update file never is.";
const std::string kNoWebAddress = "The update server redirected the request to an address that "
                                  "is not a web address (http or https).";

// The newer version file sent in chunks, but for its last 20 bytes, after
// which comes a chunk-size line of `sizeLine` that is none: Qt ends the
// body there and reports no error.
LocalUpdateServer::Answer BrokenChunk(const QByteArray& sizeLine)
{
    const QByteArray file = NewerFile();
    return LocalUpdateServer::Chunked(file.left(file.size() - 20), sizeLine, file.right(20));
}

std::string Failed(int code, const std::string& cause = kNoConnection)
{
    return cause + kCR + "Error code: " + std::to_string(code) + ".";
}
const std::string kNewerText =
    std::string("A new version of Kestrane (2.1b2) is available for download.") + kCR +
    "File size: 12 MB";

class CheckOutcome : public UpdateCheckTest, public testing::WithParamInterface<Outcome>
{
};

TEST_P(CheckOutcome, IsStoredAndReportedByMode)
{
    const Outcome& o = GetParam();
    server.Push(o.answer);

    const QPointer<WCheckForUpdates> window = Start(o.visible);
    ASSERT_TRUE(Ended(window));

    EXPECT_EQ(server.Paths(), QStringList {QStringLiteral("/updates/kestrane.plist")});
    EXPECT_EQ(gCheckForUpdatesCode, o.code);
    EXPECT_EQ(gCheckForUpdatesDateTime, kNow);
    if (o.message.empty()) {
        EXPECT_TRUE(alerts.alerts.empty());
    } else {
        // What a silent check found comes from the event loop, once the
        // user is not typing.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !alerts.alerts.empty(); }));
        ASSERT_EQ(alerts.alerts.size(), 1U);
        EXPECT_EQ(alerts.alerts[0].alert.message, o.message);
        EXPECT_EQ(alerts.alerts[0].alert.explanation, o.explanation);
        EXPECT_EQ(alerts.alerts[0].window, nullptr) << "application-modal, not a sheet";
    }

    // The stored find: replaced by a newer version, its version emptied when
    // up to date, all kept by a failure.
    if (o.code == kNewerVersion) {
        EXPECT_EQ(gCheckForUpdatesNewVersion, "2.1b2");
        EXPECT_EQ(gCheckForUpdatesNewVersionURL, "https://dl.kestrane.test/k-2.1b2.tgz");
        EXPECT_EQ(gCheckForUpdatesNewVersionSize, "12 MB");
    } else {
        EXPECT_EQ(gCheckForUpdatesNewVersion, o.code == kUpToDate ? "" : "2.0.5");
        EXPECT_EQ(gCheckForUpdatesNewVersionURL, "https://old.test/k-2.0.5.tgz");
        EXPECT_EQ(gCheckForUpdatesNewVersionSize, "9 MB");
    }
    // The presenter presses the action button: OK, or Download.
    EXPECT_EQ(opened,
              o.code == kNewerVersion
                  ? std::vector<QString> {QStringLiteral("https://dl.kestrane.test/k-2.1b2.tgz")}
                  : std::vector<QString> {});
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CheckOutcome,
    testing::Values(Outcome {"NewerVisible", LocalUpdateServer::Page(200, NewerFile()), true,
                             kNewerVersion, "Update available", kNewerText},
                    Outcome {"NewerSilent", LocalUpdateServer::Page(200, NewerFile()), false,
                             kNewerVersion, "Update available", kNewerText},
                    Outcome {"EqualVisible", LocalUpdateServer::Page(200, VersionFile("2.0.1")),
                             true, kUpToDate, "Your software is up to date", kUpToDateText},
                    Outcome {"EqualSilent", LocalUpdateServer::Page(200, VersionFile("2.0.1")),
                             false, kUpToDate, "", ""},
                    Outcome {"MalformedVisible",
                             LocalUpdateServer::Page(200, "<?xml version=\"1.0\"?><plist><dict>"),
                             true, kNoVersionFile, "Check failed", Failed(3, kNoUpdateFile)},
                    Outcome {"MalformedSilent", LocalUpdateServer::Page(200, "<plist>"), false,
                             kNoVersionFile, "", ""},
                    Outcome {"NoVersionVisible",
                             LocalUpdateServer::Page(200, "<?xml version=\"1.0\"?><plist><dict>"
                                                          "</dict></plist>"),
                             true, kNoVersionInAnswer, "Check failed", Failed(4, kNoUpdateFile)},
                    Outcome {"NotFound", LocalUpdateServer::Page(404, VersionFile("9.0")), true,
                             kNoVersionFile, "Check failed", Failed(3, kNoUpdateFile)},
                    // Cut short by a chunk-size line that is none, the answer
                    // holds a newer version: none of it is read or stored.
                    Outcome {"BrokenChunkVisible", BrokenChunk("zz"), true, kNoVersionFile,
                             "Check failed", Failed(3, kNoUpdateFile)},
                    Outcome {"NegativeChunkSilent", BrokenChunk("-5"), false, kNoVersionFile, "",
                             ""},
                    Outcome {"HugeChunkVisible", BrokenChunk(QByteArray(18, 'f')), true,
                             kNoVersionFile, "Check failed", Failed(3, kNoUpdateFile)},
                    Outcome {"TwoLengthsVisible", LocalUpdateServer::TwoLengths(NewerFile(), 100),
                             true, kClientError, "Check failed", Failed(2, kTwoLengths)},
                    Outcome {"TwoLengthsSilent", LocalUpdateServer::TwoLengths(NewerFile(), 100),
                             false, kClientError, "", ""},
                    Outcome {"CompressedVisible",
                             LocalUpdateServer::Gzipped(GzipMember(NewerFile()), true), true,
                             kClientError, "Check failed", Failed(2, kCompressed)},
                    Outcome {"RedirectToAFileVisible",
                             LocalUpdateServer::Redirect("file:///etc/hostname"), true,
                             kClientError, "Check failed", Failed(2, kNoWebAddress)},
                    Outcome {"OversizedStreamed", Oversized(false), true, kClientError,
                             "Check failed", Failed(2, kTooLarge)},
                    Outcome {"OversizedByLength", Oversized(true), true, kClientError,
                             "Check failed", Failed(2, kTooLarge)},
                    Outcome {"OversizedEndless", LocalUpdateServer::Endless(VersionFile("2.1")),
                             true, kClientError, "Check failed", Failed(2, kTooLarge)},
                    // Cut short, the answer holds a newer version: none of it
                    // is read, shown or stored.
                    Outcome {"CutShortVisible", CutNewerFile(), true, kClientError,
                             "Check failed", Failed(2, kCutShort)},
                    Outcome {"CutShortSilent", CutNewerFile(), false, kClientError, "", ""},
                    Outcome {"NeverAnswersVisible", LocalUpdateServer::Held(), true, kClientError,
                             "Check failed", Failed(2, kTooLate)},
                    Outcome {"NeverAnswersSilent", LocalUpdateServer::Held(), false, kClientError,
                             "", ""}),
    [](const testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

// The update dialog's buttons: Download opens the first download address,
// More info the product page, Close nothing.
TEST_F(UpdateCheckTest, UpdateDialogButtonsOpenTheFilesWebAddresses)
{
    server.Push(LocalUpdateServer::Page(200, NewerFile()));
    const std::vector<std::pair<AlertButton, QString>> cases = {
        {AlertButton::Action, QStringLiteral("https://dl.kestrane.test/k-2.1b2.tgz")},
        {AlertButton::Alternate, QStringLiteral("https://kestrane.test/news")},
        {AlertButton::Cancel, QString()},
        {AlertButton::None, QString()}};
    for (const auto& [button, address] : cases) {
        opened.clear();
        alerts.answers = {button};
        ASSERT_TRUE(Ended(Start(true)));
        ASSERT_FALSE(alerts.alerts.empty());
        const MAlertTexts::AlertText& shown = alerts.alerts.back().alert;
        EXPECT_EQ(shown.actionCaption, "Download");
        EXPECT_EQ(shown.cancelCaption, "Close");
        EXPECT_EQ(shown.alternateCaption, "More info");
        EXPECT_EQ(opened,
                  address.isEmpty() ? std::vector<QString> {} : std::vector<QString> {address});
    }
}

TEST_F(UpdateCheckTest, AnAddressThatIsNoWebAddressIsNeverOpened)
{
    server.Push(LocalUpdateServer::Page(
        200,
        VersionFile("3.0",
                    "<key>productPageURL</key><string>javascript:alert(1)</string>"
                    "<key>productDownloadURL</key><array>"
                    "<string>file:///etc/passwd</string></array>")));
    for (AlertButton button : {AlertButton::Action, AlertButton::Alternate}) {
        alerts.answers = {button};
        ASSERT_TRUE(Ended(Start(true)));
    }
    EXPECT_EQ(alerts.alerts.size(), 2U);
    EXPECT_TRUE(opened.empty());
    // The button pressed does not do nothing: the user is told why.
    EXPECT_EQ(alerts.messages,
              (std::vector<std::string> {
                  "The address \"file:///etc/passwd\" in the update information is not a web "
                  "address (http or https), so it was not opened.",
                  "The address \"javascript:alert(1)\" in the update information is not a web "
                  "address (http or https), so it was not opened."}));
}

// Download or More info that no browser takes says so, with the address,
// for the user to open by hand: the desktop's opener (xdg-open) that ran
// and failed ("no method available", exit 3), or no browser found at all.
TEST_F(UpdateCheckTest, AnAddressNoBrowserTookIsToldWithTheAddress)
{
    const TestFiles::TempFolder bin;
    const std::filesystem::path status = bin.path() / "status";
    const std::filesystem::path argument = bin.path() / "argument";
    {
        std::ofstream script(bin.path() / "xdg-open");
        // Only the shell's own commands: the path holds nothing else.
        script << "#!/bin/sh\nprintf '%s' \"$1\" > '" << argument.string() << "'\nread code < '"
               << status.string() << "'\nexit $code\n";
    }
    std::filesystem::permissions(bin.path() / "xdg-open", std::filesystem::perms::owner_all);
    const ScopedEnvironment path("PATH", bin.path().c_str());
    UrlOpener::SetHandler(nullptr); // the desktop's own

    const QString download = QStringLiteral("https://dl.kestrane.test/k-2.1b2.tgz");
    const QString page = QStringLiteral("https://kestrane.test/news");
    server.Push(LocalUpdateServer::Page(200, NewerFile()));
    const struct
    {
        AlertButton button;
        int exit;
        QString address;
        bool told;
    } cases[] = {
        {AlertButton::Action, 0, download, false},
        {AlertButton::Alternate, 3, page, true},
        {AlertButton::Action, 4, download, true},
    };
    std::vector<std::string> told;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exit);
        std::filesystem::remove(argument);
        std::ofstream(status) << c.exit << '\n';
        alerts.answers = {c.button};
        ASSERT_TRUE(Ended(Start(true)));
        // The opener was handed the address, and its failure is told.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return std::filesystem::exists(argument) &&
                TestFiles::ReadFile(argument) == c.address.toStdString();
        }));
        if (c.told)
            told.push_back(OpenAddressTexts::NoBrowser(c.address.toStdString()));
        EXPECT_TRUE(QTest::qWaitFor([&] { return alerts.messages.size() == told.size(); }));
    }
    EXPECT_EQ(alerts.messages, told);
    EXPECT_EQ(told.back(),
              "The address \"https://dl.kestrane.test/k-2.1b2.tgz\" could not be opened: no web "
              "browser could be started. To go there, open the address in a web browser "
              "yourself.");

    // No browser found: the desktop refused at once.
    UrlOpener::SetHandler([](const QUrl&) { return false; });
    alerts.answers = {AlertButton::Alternate};
    ASSERT_TRUE(Ended(Start(true)));
    ASSERT_EQ(alerts.messages.size(), told.size() + 1);
    EXPECT_EQ(alerts.messages.back(), OpenAddressTexts::NoBrowser(page.toStdString()));
}

// The message box on the screen, if any.
static QMessageBox* ShownBox()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* shown = qobject_cast<QMessageBox*>(top); shown && shown->isVisible())
            return shown;
    }
    return nullptr;
}

// The start-up check finds a newer version while the user types into a
// field (1, Backspace, Return, again and again): its dialog does not come
// up under the typing, only once the typing has ended (here by leaving the
// field with Tab, which ends it at once), and no key the user typed reaches
// it.
TEST_F(UpdateCheckTest, WhatTheStartUpCheckFindsWaitsUntilTheUserPauses)
{
    UserTyping::Install();
    MessageBoxAlertPresenter boxes;
    const MAlerts::ScopedPresenter onScreen(boxes);
    const auto box = ShownBox;
    QWidget window;
    auto* field = new QLineEdit(&window);
    auto* next = new QLineEdit(&window);
    next->move(0, 40);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    server.Push(LocalUpdateServer::Late(LocalUpdateServer::Page(200, NewerFile()),
                                        std::chrono::milliseconds(1500)));
    const QPointer<WCheckForUpdates> check = Start(false);
    QElapsedTimer sinceKey;
    // While the server answers, and for a good while after it has.
    int afterwards = 0;
    for (int round = 0; round < 200 && afterwards < 15; ++round) {
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_Backspace, Qt::Key_Return}) {
            QTest::keyClick(field, key);
            sinceKey.start();
            QTest::qWait(30);
        }
        ASSERT_EQ(box(), nullptr) << "came up under the typing";
        if (check.isNull())
            ++afterwards;
    }
    ASSERT_TRUE(check.isNull()) << "the check has ended";
    EXPECT_EQ(gCheckForUpdatesCode, kNewerVersion);
    EXPECT_EQ(field->text(), QString()) << "every key reached the field";

    // Out of the field with Tab: the typing has ended, and the dialog comes
    // at once rather than a pause later.
    QTest::keyClick(field, Qt::Key_Tab);
    sinceKey.start();
    ASSERT_TRUE(QTest::qWaitFor([&box] { return box() != nullptr; }, 10000));
    EXPECT_LT(sinceKey.elapsed(), UserTyping::kPauseMilliseconds);
    const QPointer<QMessageBox> shown = box();
    EXPECT_EQ(shown->text(), QStringLiteral("Update available"));
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(WaitUntilReadable(shown.data()));
    shown->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown.data()));
    QTest::keyClick(shown->focusWidget() != nullptr ? shown->focusWidget() : shown.data(),
                    Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !opened.empty(); }));
    EXPECT_EQ(opened,
              std::vector<QString> {QStringLiteral("https://dl.kestrane.test/k-2.1b2.tgz")});
}

// Digits typed into a field while the start-up check waits on a late server,
// then no key: the cursor resting in the field is a pause all the same, and
// what the check found comes, taking none of the digits.
TEST_F(UpdateCheckTest, WhatTheStartUpCheckFindsComesOnceTheUserPausesInTheField)
{
    UserTyping::Install();
    MessageBoxAlertPresenter boxes;
    const MAlerts::ScopedPresenter onScreen(boxes);
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();

    server.Push(LocalUpdateServer::Late(LocalUpdateServer::Page(200, NewerFile()),
                                        std::chrono::milliseconds(500)));
    const QPointer<WCheckForUpdates> check = Start(false);
    QElapsedTimer sinceKey;
    for (const Qt::Key digit : {Qt::Key_4, Qt::Key_2, Qt::Key_5}) {
        QTest::keyClick(field, digit);
        sinceKey.start();
        QTest::qWait(50);
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return ShownBox() != nullptr; }, 30000));
    EXPECT_GE(sinceKey.elapsed(), UserTyping::kPauseMilliseconds);
    EXPECT_TRUE(check.isNull()) << "the check has ended";
    const QPointer<QMessageBox> shown = ShownBox();
    EXPECT_EQ(shown->text(), QStringLiteral("Update available"));
    EXPECT_EQ(field->text(), QStringLiteral("425"));
    shown->done(0);
}

// A server that sends a byte now and then never lets the idle time-out run
// out; the overall limit ends the check all the same, with the failure of a
// server that went quiet: stored, reported by a visible check only, and the
// earlier find kept.
TEST_F(UpdateCheckTest, AServerThatTricklesCannotKeepACheckOpen)
{
    UseOverallLimit(std::chrono::milliseconds(400));
    // A byte every 50 ms of a file of some 370 bytes: 18 seconds to come.
    server.Push(LocalUpdateServer::Trickled(NewerFile(), std::chrono::milliseconds(50)));
    for (const bool visible : {true, false}) {
        SCOPED_TRACE(visible ? "visible" : "silent");
        alerts.alerts.clear();
        gCheckForUpdatesDateTime = 1000;
        ASSERT_TRUE(Ended(Start(visible)));
        EXPECT_EQ(gCheckForUpdatesCode, kClientError);
        EXPECT_EQ(gCheckForUpdatesDateTime, kNow);
        EXPECT_EQ(gCheckForUpdatesNewVersion, "2.0.5");
        EXPECT_EQ(gCheckForUpdatesNewVersionURL, "https://old.test/k-2.0.5.tgz");
        if (visible) {
            ASSERT_EQ(alerts.alerts.size(), 1U);
            EXPECT_EQ(alerts.alerts[0].alert.message, "Check failed");
            EXPECT_EQ(alerts.alerts[0].alert.explanation, Failed(2, kTooLate));
        } else {
            EXPECT_TRUE(alerts.alerts.empty());
        }
    }
    EXPECT_EQ(server.Paths().size(), 2);
}

// A visible check that fails says why where "could not connect to the
// Internet" would not be true: the server's name is unknown (a name under
// .invalid never resolves, with or without a network), or the server sends
// the request on without end. Only the failure is stored.
TEST_F(UpdateCheckTest, AFailureNamesItsCause)
{
    server.Push(LocalUpdateServer::Redirect("/updates/kestrane.plist"));
    const struct
    {
        QByteArray host;
        std::string cause;
    } cases[] = {
        {"updates.kestrane.invalid",
         "Kestrane could not find the update server: no address is known for its name."},
        {server.Host(), "The update server redirected the request too many times."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        alerts.alerts.clear();
        const ScopedEnvironment host(UpdateServer::kHostVariable, c.host.constData());
        ASSERT_TRUE(Ended(Start(true)));
        EXPECT_EQ(gCheckForUpdatesCode, kClientError);
        EXPECT_EQ(gCheckForUpdatesNewVersion, "2.0.5");
        ASSERT_EQ(alerts.alerts.size(), 1U);
        EXPECT_EQ(alerts.alerts[0].alert.explanation, Failed(2, c.cause));
    }
    EXPECT_GT(server.Paths().size(), 1) << "the redirect was followed";
}

TEST_F(UpdateCheckTest, CancelStoresAndReportsNothing)
{
    server.Push(LocalUpdateServer::Held());
    const QPointer<WCheckForUpdates> window = Start(true);
    ASSERT_TRUE(Requested(1));
    EXPECT_TRUE(window->isVisible());

    QTest::mouseClick(window->ButtonClose(), Qt::LeftButton);
    ASSERT_TRUE(Ended(window));
    server.ReleaseHeld();
    QTest::qWait(50);

    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_EQ(gCheckForUpdatesCode, kNewerVersion);
    EXPECT_EQ(gCheckForUpdatesDateTime, 1000);
    EXPECT_EQ(gCheckForUpdatesNewVersion, "2.0.5");
}

TEST_F(UpdateCheckTest, EscapeIsCancel)
{
    server.Push(LocalUpdateServer::Held());
    const QPointer<WCheckForUpdates> window = Start(true);
    ASSERT_TRUE(Requested(1));
    QTest::keyClick(window.data(), Qt::Key_Escape);
    ASSERT_TRUE(Ended(window));
    EXPECT_TRUE(alerts.alerts.empty());
    EXPECT_EQ(gCheckForUpdatesDateTime, 1000);
}

// "Check for Updates..." while the silent start-up check still runs: the same
// window takes it, makes it visible, and one outcome is reported, visibly.
TEST_F(UpdateCheckTest, AVisibleCheckDuringASilentOneGivesOneReport)
{
    server.Push(LocalUpdateServer::Held());
    server.Push(LocalUpdateServer::Page(200, VersionFile("2.0.1")));

    const QPointer<WCheckForUpdates> window = Start(false);
    ASSERT_TRUE(Requested(1));
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(WCheckForUpdates::Instance(), window.data());
    window->OpenAndCheck();
    ASSERT_TRUE(Ended(window));

    server.ReleaseHeld();
    QTest::qWait(50);
    EXPECT_EQ(server.Paths().size(), 2);
    ASSERT_EQ(alerts.alerts.size(), 1U);
    EXPECT_EQ(alerts.alerts[0].alert.message, "Your software is up to date");
    EXPECT_EQ(gCheckForUpdatesCode, kUpToDate);
}

TEST_F(UpdateCheckTest, WithoutAServerASilentCheckFailsQuietly)
{
    // A port nobody listens on: the connection is refused at once.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const QByteArray host = "127.0.0.1:" + QByteArray::number(closed.serverPort());
    closed.close();
    const ScopedEnvironment refused(UpdateServer::kHostVariable, host.constData());

    ASSERT_TRUE(Ended(Start(false)));
    EXPECT_EQ(gCheckForUpdatesCode, kClientError);
    EXPECT_EQ(gCheckForUpdatesDateTime, kNow);
    EXPECT_TRUE(alerts.alerts.empty());

    ASSERT_TRUE(Ended(Start(true)));
    ASSERT_EQ(alerts.alerts.size(), 1U);
    EXPECT_EQ(alerts.alerts[0].alert.explanation, Failed(2));
}

TEST_F(UpdateCheckTest, EachReportedCheckClosesItsWindowAndTheNextGetsANewOne)
{
    server.Push(LocalUpdateServer::Page(200, VersionFile("2.0.1")));
    const QPointer<WCheckForUpdates> first = Start(true);
    ASSERT_TRUE(Ended(first));
    const QPointer<WCheckForUpdates> second = WCheckForUpdates::Instance();
    EXPECT_FALSE(second.isNull());
    EXPECT_EQ(WCheckForUpdates::Existing(), second.data());
}

TEST_F(UpdateCheckTest, TheVisibleWindowShowsItsDesign)
{
    server.Push(LocalUpdateServer::Held());
    const QPointer<WCheckForUpdates> window = Start(true);
    ASSERT_TRUE(Requested(1));

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kestrane"));
    EXPECT_EQ(window->size(), QSize(380, 86));
    EXPECT_TRUE(window->isModal());
    EXPECT_EQ(window->labelChecking()->text(), QStringLiteral("Checking for updates..."));
    EXPECT_EQ(window->labelChecking()->geometry(), QRect(20, 14, 340, 20));
    EXPECT_EQ(window->QWProgress1()->geometry(), QRect(20, 48, 248, 20));
    EXPECT_EQ(window->QWProgress1()->maximum(), 0) << "a running bar";

    QPushButton* cancel = window->ButtonClose();
    EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(cancel->isDefault());
    EXPECT_EQ(cancel->geometry().right() + 1, 380 - 20);
    EXPECT_GE(cancel->width(), cancel->sizeHint().width());
    EXPECT_LE(cancel->geometry().bottom(), 86);

    EXPECT_EQ(window->Registry().Count(), 4U);
    for (const char* name : {"VersionSocket", "ButtonClose", "labelChecking", "QWProgress1"})
        EXPECT_EQ(window->findChild<QObject*>(name),
                  window->Registry().Find(QString::fromLatin1(name)))
            << name;
    ASSERT_EQ(window->Bindings().Count(), 2U);
    EXPECT_EQ(window->Bindings().All()[0].handler, QStringLiteral("VersionSocket_Finished"));
    EXPECT_EQ(window->Bindings().All()[1].handler, QStringLiteral("ButtonClose_Action"));
}

} // namespace
