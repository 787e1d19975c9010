// The version check's HTTP transport against a local server: an answer
// without a length that never ends is cut off once it passes the size cap,
// having read little more than the cap, and one that trickles in a byte at a
// time is ended by the overall limit although it is never quiet for long. A
// failed exchange ends in the error of its cause even after a status line,
// and a compressed answer counts as what was sent, not what it unpacks into.
// An answer that states two lengths, comes compressed or redirects to what
// is no web address is refused, never handed on as a page.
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

Ending Fetch(const std::string& host, QtHttpTransport& transport)
{
    Ending ending;
    transport.Get(
        "http://" + host + "/updates/kestrane.plist",
        [&ending](std::int32_t, const std::string&) { ending.page = true; },
        [&ending](std::int32_t number) { ending.error = number; });
    EXPECT_TRUE(
        QTest::qWaitFor([&ending] { return ending.page || ending.error.has_value(); }, 60000));
    return ending;
}

Ending Fetch(const LocalUpdateServer& server, QtHttpTransport& transport)
{
    return Fetch(server.Host().toStdString(), transport);
}

struct Failure
{
    const char* name;
    LocalUpdateServer::Answer (*answer)(); // made when the case runs
    std::int32_t error;
};

class FailedExchange : public testing::TestWithParam<Failure>
{
};

// Nothing of a failed answer is handed on as a page, whatever status line
// came first; and a bomb of compressed zeros ends as too large as soon as
// the cap is passed, never unpacked, never left to the idle time-out (here
// longer than the test's own wait).
TEST_P(FailedExchange, EndsWithItsCause)
{
    LocalUpdateServer server;
    server.Push(GetParam().answer());
    QtHttpTransport transport(
        QtHttpTransport::Limits {std::chrono::minutes(5), kCap, std::chrono::minutes(5)});

    const Ending ending = Fetch(server, transport);
    EXPECT_FALSE(ending.page);
    EXPECT_EQ(ending.error, GetParam().error);
    EXPECT_LE(transport.received(), kCap + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FailedExchange,
    testing::Values(
        Failure {"CutShort", UpdateCheckSupport::CutNewerFile,
                 MacPADVersionCheckSocket::kErrorConnectionClosed},
        Failure {"RedirectLoop",
                 [] { return LocalUpdateServer::Redirect("/updates/kestrane.plist"); },
                 MacPADVersionCheckSocket::kErrorTooManyRedirects},
        Failure {"GzipBombWithLength",
                 [] { return LocalUpdateServer::Gzipped(UpdateCheckSupport::GzipBomb(), true); },
                 MacPADVersionCheckSocket::kErrorAnswerTooLarge},
        Failure {"GzipBombStreamed",
                 [] { return LocalUpdateServer::Gzipped(UpdateCheckSupport::GzipBomb(), false); },
                 MacPADVersionCheckSocket::kErrorAnswerTooLarge},
        // A version file compressed although it was asked for as it is: Qt
        // hands the compressed bytes on as the body.
        Failure {"Compressed",
                 [] {
                     return LocalUpdateServer::Gzipped(
                         UpdateCheckSupport::GzipMember(UpdateCheckSupport::NewerFile()), true);
                 },
                 MacPADVersionCheckSocket::kErrorCompressed},
        // Qt reads as many bytes as the first length says and ends there.
        Failure {"TwoLengths",
                 [] { return LocalUpdateServer::TwoLengths(UpdateCheckSupport::NewerFile(), 100); },
                 MacPADVersionCheckSocket::kErrorConflictingLengths},
        // Qt waits for more than comes, and the server closes.
        Failure {"TwoLengthsTheFirstLonger",
                 [] { return LocalUpdateServer::TwoLengths(UpdateCheckSupport::NewerFile(), 900); },
                 MacPADVersionCheckSocket::kErrorConflictingLengths},
        Failure {"RedirectToAFile",
                 [] { return LocalUpdateServer::Redirect("file:///etc/hostname"); },
                 MacPADVersionCheckSocket::kErrorRedirectNotWeb},
        Failure {"RedirectToAnotherScheme",
                 [] { return LocalUpdateServer::Redirect("ftp://127.0.0.1/kestrane.plist"); },
                 MacPADVersionCheckSocket::kErrorRedirectNotWeb}),
    [](const testing::TestParamInfo<Failure>& info) { return std::string(info.param.name); });

// An error page is a page: its status is no failure of the exchange.
TEST(QtHttpTransport, AnErrorStatusIsAPage)
{
    for (const int status : {404, 500}) {
        LocalUpdateServer server;
        server.Push(LocalUpdateServer::Page(status, "<html>gone</html>"));
        QtHttpTransport transport;
        const Ending ending = Fetch(server, transport);
        EXPECT_TRUE(ending.page) << status;
        EXPECT_EQ(ending.error, std::nullopt) << status;
    }
}

// A name under .invalid is never resolved: the cause is the unknown name,
// with or without a network.
TEST(QtHttpTransport, AHostWhoseNameIsUnknownIsNotFound)
{
    QtHttpTransport transport;
    const Ending ending = Fetch("updates.kestrane.invalid", transport);
    EXPECT_EQ(ending.error, MacPADVersionCheckSocket::kErrorHostNotFound);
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
