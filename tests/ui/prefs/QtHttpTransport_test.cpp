// The version check's HTTP transport against a local server: an answer
// without a length that never ends is cut off once it passes the size cap,
// having read little more than the cap.
#include "UpdateCheckTestSupport.h"

#include "prefs/MacPADVersionCheckSocket.h"

#include <optional>

namespace {

using UpdateCheckSupport::kCap;

TEST(QtHttpTransport, AnEndlessAnswerIsCutOffAtTheCap)
{
    LocalUpdateServer server;
    server.Push(LocalUpdateServer::Endless(UpdateCheckSupport::VersionFile("2.1")));
    QtHttpTransport transport(QtHttpTransport::Limits {std::chrono::seconds(60), kCap});

    std::optional<std::int32_t> error;
    bool page = false;
    transport.Get(
        "http://" + server.Host().toStdString() + "/updates/kestrane.plist",
        [&page](std::int32_t, const std::string&) { page = true; },
        [&error](std::int32_t number) { error = number; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return page || error.has_value(); }, 60000));

    EXPECT_FALSE(page);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(*error, MacPADVersionCheckSocket::kErrorAnswerTooLarge);
    // Qt's network thread stopped reading once the cap and one byte waited.
    EXPECT_GT(transport.received(), kCap);
    EXPECT_LE(transport.received(), kCap + 1);
}

} // namespace
