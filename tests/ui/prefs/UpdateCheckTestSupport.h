#pragma once
// The scene of the update-check tests: a local server that the check is sent
// to, a transport with a short idle time-out (and an overall limit a test
// may shorten), a presenter that records the
// dialogs, a browser that records what it would open, a fixed clock, and a
// stored result of an earlier find.
#include "LocalUpdateServer.h"

#include "core/dates/DateValue.h"
#include "prefs/MacPADConstants.h"
#include "prefs/UpdateServer.h"
#include "support/RecordingAlertPresenter.h"
#include "support/ScopedEnvironment.h"
#include "ui/controls/MAlerts.h"
#include "ui/prefs/QtHttpTransport.h"
#include "ui/prefs/WCheckForUpdates.h"
#include "ui/shell/UrlOpener.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace UpdateCheckSupport {

inline constexpr double kNow = 3786912000.0; // 1 January 2024, 00:00
inline constexpr std::int64_t kCap = 64 * 1024;
// Long enough that a loaded machine running the sanitizer build never takes
// a slow local answer for a server that went quiet (at 300 ms it did), short
// enough that the cases of a server that never answers end soon.
inline constexpr std::chrono::milliseconds kIdle {3000};
// Far beyond any local answer; the cases of the overall limit set their own.
inline constexpr std::chrono::milliseconds kOverall {60000};

inline QByteArray VersionFile(const QByteArray& version, const QByteArray& more = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "\t<key>productVersion</key>\n\t<string>" +
        version + "</string>\n" + more + "</dict>\n</plist>\n";
}

// A newer version with everything the dialogs and the browser use.
inline QByteArray NewerFile(const QByteArray& download = "https://dl.kestrane.test/k-2.1b2.tgz")
{
    return VersionFile("2.1B2",
                       "\t<key>productPageURL</key>\n"
                       "\t<string>https://kestrane.test/news</string>\n"
                       "\t<key>productFileSize</key>\n\t<string>12 MB</string>\n"
                       "\t<key>productDownloadURL</key>\n\t<array>\n\t\t<string>" +
                           download + "</string>\n\t</array>\n");
}

class UpdateCheckTest : public testing::Test
{
protected:
    UpdateCheckTest()
        : host_(UpdateServer::kHostVariable, server.Host().constData()), presenter_(alerts)
    {
        UseOverallLimit(kOverall);
        UrlOpener::SetHandler([this](const QUrl& url) {
            opened.push_back(url.toString());
            return true;
        });
        DateValue::SetClock([] { return kNow; });
        // What an earlier check found.
        MacPADConstants::gCheckForUpdatesCode = MacPADConstants::kNewerVersion;
        MacPADConstants::gCheckForUpdatesDateTime = 1000;
        MacPADConstants::gCheckForUpdatesNewVersion = "2.0.5";
        MacPADConstants::gCheckForUpdatesNewVersionURL = "https://old.test/k-2.0.5.tgz";
        MacPADConstants::gCheckForUpdatesNewVersionSize = "9 MB";
    }
    ~UpdateCheckTest() override
    {
        if (WCheckForUpdates* window = WCheckForUpdates::Existing())
            delete window;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        WCheckForUpdates::SetTransportFactory(nullptr);
        UrlOpener::SetHandler(nullptr);
        DateValue::SetClock(nullptr);
    }

    // The checks started from now on end at most this long after their
    // request.
    static void UseOverallLimit(std::chrono::milliseconds overall)
    {
        WCheckForUpdates::SetTransportFactory([overall] {
            return std::make_unique<QtHttpTransport>(
                QtHttpTransport::Limits {kIdle, kCap, overall});
        });
    }

    // Starts a check, visible or silent, on the one window.
    static QPointer<WCheckForUpdates> Start(bool visible)
    {
        QPointer<WCheckForUpdates> window = WCheckForUpdates::Instance();
        if (visible)
            window->OpenAndCheck();
        else
            window->Check();
        return window;
    }

    // Waits until the window has reported and closed itself.
    static bool Ended(const QPointer<WCheckForUpdates>& window)
    {
        return QTest::qWaitFor([&window] { return window.isNull(); }, 10000);
    }

    bool Requested(int count) const
    {
        return QTest::qWaitFor([this, count] { return server.Paths().size() >= count; }, 10000);
    }

    LocalUpdateServer server;
    RecordingAlertPresenter alerts;
    std::vector<QString> opened;

private:
    ScopedEnvironment host_;
    MAlerts::ScopedPresenter presenter_;
};

} // namespace UpdateCheckSupport
