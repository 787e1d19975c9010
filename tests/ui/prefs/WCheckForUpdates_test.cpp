// The update check end to end: a local HTTP server answers the version file,
// the window stores the outcome, reports it through the alert presenter and
// opens only web addresses from the file.
#include "UpdateCheckTestSupport.h"

#include "ui/controls/QWProgress.h"

#include <QLabel>
#include <QPushButton>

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
std::string Failed(int code)
{
    return std::string("Kestrane could not connect to the Internet.") + kCR +
        "Error code: " + std::to_string(code) + ".";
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
                             true, kNoVersionInAnswer, "Check failed", Failed(4)},
                    Outcome {"MalformedSilent", LocalUpdateServer::Page(200, "<plist>"), false,
                             kNoVersionFile, "", ""},
                    Outcome {"NotFound", LocalUpdateServer::Page(404, VersionFile("9.0")), true,
                             kNoVersionFile, "Check failed", Failed(3)},
                    Outcome {"OversizedStreamed", Oversized(false), true, kClientError,
                             "Check failed", Failed(2)},
                    Outcome {"OversizedByLength", Oversized(true), true, kClientError,
                             "Check failed", Failed(2)},
                    Outcome {"OversizedEndless", LocalUpdateServer::Endless(VersionFile("2.1")),
                             true, kClientError, "Check failed", Failed(2)},
                    Outcome {"NeverAnswersVisible", LocalUpdateServer::Held(), true, kClientError,
                             "Check failed", Failed(2)},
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
            EXPECT_EQ(alerts.alerts[0].alert.explanation, Failed(2));
        } else {
            EXPECT_TRUE(alerts.alerts.empty());
        }
    }
    EXPECT_EQ(server.Paths().size(), 2);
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
