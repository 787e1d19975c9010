// The version check's HTTP transport against a local server: an answer
// without a length that never ends is cut off once it passes the size cap,
// having read little more than the cap, and one that trickles in a byte at a
// time is ended by the overall limit although it is never quiet for long.
#include "UpdateCheckTestSupport.h"

#include "prefs/MacPADVersionCheckSocket.h"

#include <optional>

namespace {

using UpdateCheckSupport::kCap;

// How one request through the transport ended: a page, or an error number.
struct Ending
{
    bool page = false;
    std::optional<std::int32_t> error;
};

Ending Fetch(const LocalUpdateServer& server, QtHttpTransport& transport)
{
    Ending ending;
    transport.Get(
        "http://" + server.Host().toStdString() + "/updates/kestrane.plist",
        [&ending](std::int32_t, const std::string&) { ending.page = true; },
        [&ending](std::int32_t number) { ending.error = number; });
    EXPECT_TRUE(
        QTest::qWaitFor([&ending] { return ending.page || ending.error.has_value(); }, 60000));
    return ending;
}

TEST(QtHttpTransport, AnEndlessAnswerIsCutOffAtTheCap)
{
    LocalUpdateServer server;
    server.Push(LocalUpdateServer::Endless(UpdateCheckSupport::VersionFile("2.1")));
    QtHttpTransport transport(
        QtHttpTransport::Limits {std::chrono::seconds(60), kCap, std::chrono::seconds(60)});

    const Ending ending = Fetch(server, transport);
    EXPECT_FALSE(ending.page);
    EXPECT_EQ(ending.error, MacPADVersionCheckSocket::kErrorAnswerTooLarge);
    // Qt's network thread stopped reading once the cap and one byte waited.
    EXPECT_GT(transport.received(), kCap);
    EXPECT_LE(transport.received(), kCap + 1);
}

TEST(QtHttpTransport, AnAnswerThatTricklesInEndsAtTheOverallLimit)
{
    // A byte every 20 ms: the idle time-out (seconds) never runs out, and the
    // whole body would take over 2 seconds to come; the overall limit is a
    // fraction of that.
    const QByteArray body = UpdateCheckSupport::VersionFile("2.1");
    ASSERT_GT(body.size(), 100);
    LocalUpdateServer server;
    server.Push(LocalUpdateServer::Trickled(body, std::chrono::milliseconds(20)));
    QtHttpTransport transport(QtHttpTransport::Limits {UpdateCheckSupport::kIdle, kCap,
                                                       std::chrono::milliseconds(400)});

    const Ending ending = Fetch(server, transport);
    EXPECT_FALSE(ending.page);
    EXPECT_EQ(ending.error, MacPADVersionCheckSocket::kErrorTimedOut);
    EXPECT_LT(transport.received(), body.size());
}

} // namespace
