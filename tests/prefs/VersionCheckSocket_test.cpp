// The version-check client: splitting and comparing versions, reading the
// version file, and the outcome of every way a check can end.
#include "prefs/MacPADConstants.h"
#include "prefs/MacPADVersionCheckSocket.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace MacPADConstants;

// A transport whose requests the test ends by hand.
class FakeTransport : public HttpTransport
{
public:
    // The client owns its transport, so what the test wants to see and call is kept out here. The
    // log has to outlive the client, which is why the tests declare it first.
    struct Log
    {
        std::vector<std::string> gets;
        int closes = 0;
        PageHandler onPage;
        ErrorHandler onError;
    };
    explicit FakeTransport(Log& log) : log_(log) {}
    // Nothing is sent: the address is noted and the test plays the server by calling one of the
    // kept handlers. A second Get overwrites the handlers, so the test can then answer just the
    // later request.
    void Get(const std::string& address, PageHandler onPage, ErrorHandler onError) override
    {
        log_.gets.push_back(address);
        log_.onPage = std::move(onPage);
        log_.onError = std::move(onError);
    }
    // Clearing the handlers leaves the test nothing to call for a request that has been closed.
    // The count shows whether a finished check gave up its connection.
    void Close() override
    {
        ++log_.closes;
        log_.onPage = nullptr;
        log_.onError = nullptr;
    }

private:
    Log& log_;
};

// The client with its protected parts in reach.
class Probe : public MacPADVersionCheckSocket
{
public:
    using MacPADVersionCheckSocket::compareVersion;
    using MacPADVersionCheckSocket::getCharType;
    using MacPADVersionCheckSocket::splitVersion;
    using MacPADVersionCheckSocket::translateEntities;
    explicit Probe(FakeTransport::Log& log)
        : MacPADVersionCheckSocket(std::make_unique<FakeTransport>(log))
    {
        // The handler keeps `this`, so a Probe must stay where it was built and not be copied or
        // moved.
        Finished = [this](MacPADVersionCheckSocket&, std::int32_t code) { codes.push_back(code); };
    }
    // One code per ending, in order. Comparing the whole vector therefore also catches a check
    // that reports twice or not at all.
    std::vector<std::int32_t> codes;
};

constexpr char kAddress[] = "http://updates.test/updates/kestrane.plist";

// `more` is placed inside the root dictionary after the version, so it has to be made of complete
// key and value pairs.
std::string VersionFile(const std::string& version, const std::string& more = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "\t<key>productVersion</key>\n\t<string>" +
        version + "</string>\n" + more + "</dict>\n</plist>\n";
}

// ---- Versions ------------------------------------------------------------------------

struct Newer
{
    const char* newVersion;
    const char* current;
    bool newer;
};

class CompareVersion : public testing::TestWithParam<Newer>
{
};

TEST_P(CompareVersion, TellsWhetherTheFileVersionIsNewer)
{
    const Newer& c = GetParam();
    // The order of the arguments matters: the version from the file comes first, the running one
    // second. Equal versions give false.
    EXPECT_EQ(Probe::compareVersion(c.newVersion, c.current), c.newer)
        << c.newVersion << " against " << c.current;
}

// The first differing run decides, and numbers compare by value, so 10 beats 1. When one version
// runs out, what the other has left decides: ".1" after "2.0.1" makes it newer, but "b1" or "a"
// makes it older, as a stage before the release. "2.1b1" is still newer than "2.0.1", since 1
// against 0 settles it before the letter is reached.
INSTANTIATE_TEST_SUITE_P(
    AgainstTheRunningVersion, CompareVersion,
    testing::Values(Newer {"2.0.1", "2.0.1", false}, Newer {"2.0.2", "2.0.1", true},
                    Newer {"2.0.10", "2.0.1", true}, Newer {"2.1", "2.0.1", true},
                    Newer {"2.1b1", "2.0.1", true}, Newer {"2.0.1.1", "2.0.1", true},
                    Newer {"3", "2.0.1", true}, Newer {"2.0", "2.0.1", false},
                    Newer {"2.0.1b1", "2.0.1", false}, Newer {"2.0.1a", "2.0.1", false},
                    Newer {"", "2.0.1", false}));

// Several pairs appear in both orders: false both ways means equal, as for "1.1" and "1.01", where
// leading zeros do not count. "2.0.1" and "2.0b1" agree up to the 0, and there a period ranks
// above a letter. "2.0b10" and "2.0b9" agree up to the b, and then 10 beats 9.
INSTANTIATE_TEST_SUITE_P(
    BetweenThemselves, CompareVersion,
    testing::Values(Newer {"2.0", "2.0b3", true}, Newer {"2.0b3", "2.0", false},
                    Newer {"2.0.1", "2.0b1", true}, Newer {"2.0b10", "2.0b9", true},
                    Newer {"2.0b9", "2.0b10", false}, Newer {"2.0b10", "2.0b", true},
                    Newer {"2.0c", "2.0b", true}, Newer {"1.1", "1.01", false},
                    Newer {"1.01", "1.1", false}, Newer {"1.0", "1.00", false},
                    Newer {"1.00", "1.0", false}));

// Number runs of any length, far beyond 64 bits, compare by value.
INSTANTIATE_TEST_SUITE_P(LongNumbers, CompareVersion,
                         testing::Values(Newer {"2.0.99999999999999999999999", "2.0.1", true},
                                         Newer {"2.0.1", "2.0.99999999999999999999999", false},
                                         Newer {"2.0.100000000000000000000000",
                                                "2.0.99999999999999999999999", true},
                                         Newer {"2.0.000000000000000000000001", "2.0.1", false},
                                         Newer {"4294967297", "1", true}));

struct Split
{
    const char* version;
    std::vector<std::string> runs;
};

class SplitVersion : public testing::TestWithParam<Split>
{
};

TEST_P(SplitVersion, CutsDigitsOthersAndEveryPeriodApart)
{
    // The vector starts with an entry to show that splitVersion replaces its contents and does not
    // append to them.
    std::vector<std::string> runs {"left over"};
    Probe::splitVersion(GetParam().version, runs);
    EXPECT_EQ(runs, GetParam().runs);
}

// A new run starts where the kind of character changes, so "1b12" gives "1", "b", "12". Periods
// are the exception and are not joined: "1..2" keeps two of them. Empty input gives one empty run,
// not an empty vector, so the result has a first element even then.
INSTANTIATE_TEST_SUITE_P(Examples, SplitVersion,
                         testing::Values(Split {"2.0.1b12", {"2", ".", "0", ".", "1", "b", "12"}},
                                         Split {"", {""}}, Split {"1..2", {"1", ".", ".", "2"}},
                                         Split {"10.x-y", {"10", ".", "x-y"}},
                                         Split {".5", {".", "5"}}));

TEST(VersionCharType, IsPeriodDigitOrOther)
{
    // '0' and '9' are the two ends of the digit range. '-' is of the same kind as a letter, which
    // is why "x-y" above stays in one piece.
    EXPECT_EQ(Probe::getCharType('.'), 3);
    EXPECT_EQ(Probe::getCharType('0'), 1);
    EXPECT_EQ(Probe::getCharType('9'), 1);
    EXPECT_EQ(Probe::getCharType('b'), 2);
    EXPECT_EQ(Probe::getCharType('-'), 2);
}

TEST(TranslateEntities, ReplacesTheFourOnceEach)
{
    EXPECT_EQ(Probe::translateEntities("&amp;"), "&");
    EXPECT_EQ(Probe::translateEntities("a &lt;b&gt; &quot;c&quot; &amp; d"), "a <b> \"c\" & d");
    EXPECT_EQ(Probe::translateEntities("&amp;lt;"), "&lt;"); // escaped twice: once undone
    // Names are matched exactly, so &apos;, a numeric reference and upper-case letters pass
    // through unchanged. In a version file the first two are still decoded, by the XML reading, as
    // the CharacterReference case below shows.
    EXPECT_EQ(Probe::translateEntities("&apos; &#38; &AMP;"), "&apos; &#38; &AMP;");
}

// ---- Reading the answer -----------------------------------------------------------------

struct Answer
{
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    std::int32_t status;
    std::string body;
    std::int32_t code;
    std::string message;
    // Left out for the refused answers, after which the client must report no version.
    std::string newVersion = "";
};

class PageReceived : public testing::TestWithParam<Answer>
{
};

TEST_P(PageReceived, EndsWithTheCodeAndMessageOfTheAnswer)
{
    const Answer& a = GetParam();
    FakeTransport::Log log;
    Probe client(log);
    client.CheckVersion(kAddress, "2.0.1");
    // Shows that CheckVersion got as far as Get and left a handler, which the next line calls.
    ASSERT_TRUE(log.onPage);
    log.onPage(a.status, a.body);

    // The handler has run to its end by now, so the result is there without any waiting.
    EXPECT_EQ(client.codes, std::vector<std::int32_t> {a.code});
    EXPECT_EQ(client.ErrorMessage(), a.message);
    EXPECT_EQ(client.NewVersion(), a.newVersion);
    EXPECT_EQ(log.closes, 1) << "the transport is closed at the end";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PageReceived,
    testing::Values(
        Answer {"Newer", 200, VersionFile("2.1"), kNewerVersion, "New version found", "2.1"},
        Answer {"Equal", 200, VersionFile("2.0.1"), kUpToDate, "No new version", "2.0.1"},
        Answer {"CapitalLetter", 200, VersionFile("2.0.2B1"), kNewerVersion, "New version found",
                "2.0.2b1"},
        Answer {"EmptyVersion", 200, VersionFile(""), kUpToDate, "No new version", ""},
        Answer {"TextBeforeXml", 200, "junk\r\n" + VersionFile("2.0.2"), kNewerVersion,
                "New version found", "2.0.2"},
        Answer {"NotFoundWithAValidFile", 404, VersionFile("9.0"), kNoVersionFile,
                "404 error returned from server"},
        Answer {"ServerErrorPage", 500, "<html><body>Internal error</body></html>", kNoVersionFile,
                "File was not valid XML"},
        Answer {"EmptyBody", 200, "", kNoVersionFile, "File was not valid XML"},
        Answer {"NoVersionKey", 200, "<?xml version=\"1.0\"?><plist><dict></dict></plist>",
                kNoVersionInAnswer, "productVersion tag was not found"},
        Answer {"NoStringAfterKey", 200,
                "<?xml version=\"1.0\"?><plist><dict><key>productVersion</key><integer>2</integer>"
                "<key>productPageURL</key><string>3.0</string></dict></plist>",
                kNoVersionInAnswer, "string key after productVersion tag was not found"},
        Answer {"EscapedVersion", 200, VersionFile("2.1&amp;B"), kNewerVersion, "New version found",
                "2.1&b"},
        // XML's own references are decoded as XML reads them.
        Answer {"CharacterReference", 200, VersionFile("&#51;.0&apos;"), kNewerVersion,
                "New version found", "3.0'"},
        // Only the root dictionary's own version counts.
        Answer {"NestedVersionOnly", 200,
                VersionFile("2.0", "<key>older</key><dict><key>productVersion</key>"
                                   "<string>9.0</string></dict>"),
                kUpToDate, "No new version", "2.0"},
        // An answer that is no whole property list gives no version, whatever
        // it holds: cut short, bytes after its end, a byte XML forbids, a
        // root that is no dictionary.
        Answer {"UnclosedVersion", 200, "<?xml version=\"1.0\"?><plist><dict><key>productVersion"
                                        "</key><string>2.1",
                kNoVersionFile, "File was not a whole property list: the file ends on line 1 before the <string> "
                "opened on line 1 is closed"},
        Answer {"CutShort", 200, VersionFile("9.9.9").substr(0, VersionFile("9.9.9").size() - 20),
                kNoVersionFile, "File was not a whole property list: the tag \"</strin\" opened on line 5 is "
                "not closed"},
        Answer {"BytesAfterTheList", 200, VersionFile("9.9.9") + "<plist/>", kNoVersionFile,
                "File was not a whole property list: \"<plist/>\" on line 8 stands after the end of "
                "the property list"},
        Answer {"AByteXmlForbids", 200, VersionFile("9.9\x01.9"), kNoVersionFile,
                "File was not a whole property list: it holds the byte 01, which XML does not "
                "allow"},
        Answer {"NoDictionary", 200,
                "<?xml version=\"1.0\"?><plist><array><string>productVersion</string>"
                "<string>9.9</string></array></plist>",
                kNoVersionFile, "File held no dictionary"}),
    [](const testing::TestParamInfo<Answer>& info) { return std::string(info.param.name); });

TEST(VersionFile, GivesNotesPageSizeAndDownloads)
{
    FakeTransport::Log log;
    Probe client(log);
    client.CheckVersion(kAddress, "2.0.1");
    log.onPage(200,
               VersionFile("2.1B2",
                           "\t<key>productReleaseNotes</key>\n\t<string>Faster &amp; "
                           "smaller</string>\n"
                           "\t<key>productPageURL</key>\n"
                           "\t<string>https://kestrane.test/?a=1&amp;b=2</string>\n"
                           "\t<key>productFileSize</key>\n\t<string>4.2 MB</string>\n"
                           "\t<key>productDownloadURL</key>\n\t<array>\n"
                           "\t\t<string>https://a.test/k.tgz</string>\n"
                           "\t\t<string>https://b.test/k.tgz</string>\n"
                           "\t\t<string>https://c.test/k.tgz</string>\n"
                           "\t</array>\n"));
    EXPECT_EQ(client.codes, std::vector<std::int32_t> {kNewerVersion});
    // The file says "2.1B2"; the client hands out the lower-case form that it compares with.
    EXPECT_EQ(client.NewVersion(), "2.1b2");
    EXPECT_EQ(client.ReleaseNotes(), "Faster & smaller");
    EXPECT_EQ(client.ProductPageURL(), "https://kestrane.test/?a=1&b=2");
    EXPECT_EQ(client.DownloadSize(), "4.2 MB");
    // A wrong count stops the test here, before the addresses are looked up by index.
    ASSERT_EQ(client.DownloadURLCount(), 3);
    EXPECT_EQ(client.DownloadURL(0), "https://a.test/k.tgz");
    EXPECT_EQ(client.DownloadURL(2), "https://c.test/k.tgz");
    // The valid indexes are 0 to 2. One past the end and a negative one both give an empty text.
    EXPECT_EQ(client.DownloadURL(3), "");
    EXPECT_EQ(client.DownloadURL(-1), "");
}

TEST(VersionFile, WithoutOptionalKeysGivesEmptyValues)
{
    FakeTransport::Log log;
    Probe client(log);
    client.CheckVersion(kAddress, "2.0.1");
    log.onPage(200, VersionFile("2.1"));
    // A file without the list counts as having no addresses, so even index 0 is out of range.
    EXPECT_EQ(client.DownloadURLCount(), 0);
    EXPECT_EQ(client.DownloadURL(0), "");
    EXPECT_EQ(client.ProductPageURL(), "");
    EXPECT_EQ(client.DownloadSize(), "");
}

// A value of another type than the file's own is no value: a size that is a
// number is no size (it does not take the next string, a download address),
// and only the strings of the download list are addresses.
TEST(VersionFile, AValueOfAnotherTypeIsNoValue)
{
    FakeTransport::Log log;
    Probe client(log);
    client.CheckVersion(kAddress, "2.0.1");
    log.onPage(200,
               VersionFile("2.1",
                           "<key>productFileSize</key><integer>42</integer>"
                           "<key>productPageURL</key><array><string>https://p.test</string>"
                           "</array><key>productDownloadURL</key><array>"
                           "<string>https://a.test/k.tgz</string><integer>7</integer>"
                           "<string>https://b.test/k.tgz</string></array>"));
    EXPECT_EQ(client.codes, std::vector<std::int32_t> {kNewerVersion});
    EXPECT_EQ(client.DownloadSize(), "");
    // The page address sits inside an array, and the string in there is not taken in its place.
    EXPECT_EQ(client.ProductPageURL(), "");
    ASSERT_EQ(client.DownloadURLCount(), 2);
    // The number between the two strings is skipped and leaves no gap, so the second address has
    // index 1, not 2.
    EXPECT_EQ(client.DownloadURL(1), "https://b.test/k.tgz");
}

// A refused answer changes nothing an earlier file gave but the version.
TEST(VersionFile, ARefusedAnswerKeepsWhatTheLastFileGave)
{
    FakeTransport::Log log;
    Probe client(log);
    client.CheckVersion(kAddress, "2.0.1");
    log.onPage(200,
               VersionFile("2.1", "<key>productDownloadURL</key><array>"
                                  "<string>https://a.test/k.tgz</string></array>"));
    client.CheckVersion(kAddress, "2.0.1");
    const std::string cut = VersionFile("9.9.9", "<key>productDownloadURL</key><array>"
                                                 "<string>https://x.test/k.tgz</string></array>");
    // The last 20 characters reach just into "</array>", so the new address itself is complete in
    // the text. It must still not be used, because the file as a whole is refused.
    log.onPage(200, cut.substr(0, cut.size() - 20));
    EXPECT_EQ(client.codes, (std::vector<std::int32_t> {kNewerVersion, kNoVersionFile}));
    // The new check has dropped the version 2.1, and the refused file's 9.9.9 does not take its
    // place.
    EXPECT_EQ(client.NewVersion(), "");
    EXPECT_EQ(client.DownloadURL(0), "https://a.test/k.tgz");
}

// ---- The ends of a check -------------------------------------------------------------------

TEST(CheckVersion, WithoutAddressOrVersionEndsBeforeItReturns)
{
    FakeTransport::Log log;
    Probe client(log);
    // The code is there as soon as CheckVersion returns, with no handler called. A caller must
    // therefore have Finished set before it starts a check.
    client.CheckVersion("", "2.0.1");
    EXPECT_EQ(client.codes, std::vector<std::int32_t> {kNoAddressOrVersion});
    EXPECT_EQ(client.ErrorMessage(), "URL was not given");
    client.CheckVersion(kAddress, "");
    // Both faults end with the same code, so the message is what tells them apart.
    EXPECT_EQ(client.codes, (std::vector<std::int32_t> {kNoAddressOrVersion, kNoAddressOrVersion}));
    EXPECT_EQ(client.ErrorMessage(), "Current version was not given");
    // Neither call got as far as asking the transport for anything.
    EXPECT_TRUE(log.gets.empty());
}

TEST(CheckVersion, EveryTransportErrorEndsTheCheck)
{
    // 102 included: no error number leaves a check open.
    for (std::int32_t number : {1, 4, 102, 103, MacPADVersionCheckSocket::kErrorAnswerTooLarge}) {
        // A new log and client for each number, so that `codes` holds the ending of this check
        // alone.
        FakeTransport::Log log;
        Probe client(log);
        client.CheckVersion(kAddress, "2.0.1");
        log.onError(number);
        EXPECT_EQ(client.codes, std::vector<std::int32_t> {kClientError}) << number;
        // The code is the same for all these numbers; which error it was shows in the message and
        // in ErrorNumber.
        EXPECT_EQ(client.ErrorMessage(), "Socket error " + std::to_string(number));
        EXPECT_EQ(client.ErrorNumber(), number);
    }
}

// The error number names the cause of the check that failed, of none other.
TEST(CheckVersion, KeepsTheErrorNumberOfTheLastCheckOnly)
{
    FakeTransport::Log log;
    Probe client(log);
    client.CheckVersion(kAddress, "2.0.1");
    log.onError(MacPADVersionCheckSocket::kErrorHostNotFound);
    client.CheckVersion(kAddress, "2.0.1");
    // Looked at before any answer arrives, so it is the start of the check that resets the number,
    // not its success.
    EXPECT_EQ(client.ErrorNumber(), 0) << "a new check starts without one";
    log.onPage(200, VersionFile("2.1"));
    EXPECT_EQ(client.ErrorNumber(), 0);
    EXPECT_EQ(client.codes, (std::vector<std::int32_t> {kClientError, kNewerVersion}));
}

TEST(CheckVersion, AskedAgainAbandonsTheRunningRequest)
{
    FakeTransport::Log log;
    Probe client(log);
    client.CheckVersion(kAddress, "2.0.1");
    // The first request is still open here. Its check must end without a report, so two calls lead
    // to one code.
    client.CheckVersion(kAddress, "2.0.1");
    EXPECT_EQ(log.gets.size(), 2U);
    log.onPage(200, VersionFile("2.0.1"));
    EXPECT_EQ(client.codes, std::vector<std::int32_t> {kUpToDate});
}

TEST(CheckVersion, KeepsTheFileValuesOfAnEarlierCheckButNotItsVersion)
{
    FakeTransport::Log log;
    Probe client(log);
    client.CheckVersion(kAddress, "2.0.1");
    log.onPage(200,
               VersionFile("2.1",
                           "<key>productPageURL</key><string>https://p.test</string>"
                           "<key>productReleaseNotes</key><string>n</string>"));
    client.CheckVersion(kAddress, "2.0.1");
    // The second check ends without a file, so whatever the client still holds comes from the
    // first one.
    log.onError(7);
    EXPECT_EQ(client.NewVersion(), "");
    // The release notes go together with the version when a new check starts, while the page
    // address below stays.
    EXPECT_EQ(client.ReleaseNotes(), "");
    EXPECT_EQ(client.ProductPageURL(), "https://p.test");
}

TEST(CheckVersion, ComparesInLowerCase)
{
    FakeTransport::Log log;
    Probe client(log);
    // Here the capital is in the running version, and in the CapitalLetter case it is in the
    // file's. Both sides are lowered, so "2.0B1" and "2.0b1" count as equal.
    client.CheckVersion(kAddress, "2.0B1");
    log.onPage(200, VersionFile("2.0b1"));
    EXPECT_EQ(client.codes, std::vector<std::int32_t> {kUpToDate});
}

} // namespace
