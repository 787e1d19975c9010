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

// `data` as one gzip member: the deflate data of qCompress (which gives a
// 4-byte size, the zlib header of 2 bytes, the deflate data and an Adler-32
// of 4 bytes) between a gzip header and the CRC-32 and size of `data`.
inline QByteArray GzipMember(const QByteArray& data)
{
    const QByteArray zlib = qCompress(data, 9);
    const QByteArray deflate = zlib.mid(6, zlib.size() - 10);
    quint32 crc = 0xFFFFFFFFU;
    for (const char c : data) {
        crc ^= static_cast<quint8>(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    crc = ~crc;
    const auto littleEndian = [](quint32 value) {
        QByteArray bytes;
        for (int k = 0; k < 4; ++k)
            bytes.append(static_cast<char>((value >> (8 * k)) & 0xFFU));
        return bytes;
    };
    return QByteArray("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10) + deflate + littleEndian(crc) +
        littleEndian(static_cast<quint32>(data.size()));
}

// 1 GiB of zeros as gzip data of about 1 MB: one member that unpacks into
// 1 MiB of zeros, 1024 times over (gzip data may hold members one after
// another).
inline QByteArray GzipBomb()
{
    return GzipMember(QByteArray(1 << 20, '\0')).repeated(1024);
}

// A newer version file of which the server sends only the start, the
// version among it, though its header states the whole length.
inline LocalUpdateServer::Answer CutNewerFile()
{
    return LocalUpdateServer::CutShort(
        VersionFile("9.9.9",
                    "\t<key>productPageURL</key>\n\t<string>https://kestrane.test/news</string>\n"
                    "\t<key>productFileSize</key>\n\t<string>12 MB</string>\n"
                    "\t<key>productDownloadURL</key>\n\t<array>\n"
                    "\t\t<string>https://dl.kestrane.test/k-9.9.9.tgz</string>\n\t</array>\n"),
        130);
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
