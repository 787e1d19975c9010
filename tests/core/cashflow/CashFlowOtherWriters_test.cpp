// Companion documents laid out by other writers (support/OtherWriterLayouts.h):
// an event's comment and amount are the ones libplist reads from the same
// file, and an untouched save keeps them for every reader; and a document of
// many events saved in the binary form reads as its XML form does.
#include "CompanionDocumentTestSupport.h"

#include "support/OtherWriterLayouts.h"

#include "core/cashflow/CashFlow.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdint>
#include <optional>
#include <string>

using namespace CompanionTest;

namespace {

namespace Layouts = OtherWriterLayouts;

// One incoming payment, its amount and comment left open.
std::string Base()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "\t<key>Events</key>\n\t<array>\n\t\t<dict>\n"
           "\t\t\t<key>Type</key>\n\t\t\t<integer>" +
        std::to_string(kSingleInflow) +
        "</integer>\n"
        "\t\t\t<key>DateYMD</key>\n\t\t\t<string>2024/01/31</string>\n"
        "\t\t\t<key>Value</key>\n\t\t\t<real>" +
        std::string(Layouts::kNumber) +
        "</real>\n"
        "\t\t\t<key>Comment</key>\n\t\t\t<string>" +
        std::string(Layouts::kText) + "</string>\n\t\t</dict>\n\t</array>\n" +
        std::string(Layouts::kEnd);
}

constexpr const char* kCommentPath = "Events/0/Comment";
constexpr const char* kValuePath = "Events/0/Value";

} // namespace

TEST(CashFlowOtherWriters, EveryLayoutReadsAsLibplistReadsItAndAnUntouchedSaveKeepsIt)
{
    TempFolder folder;
    const fs::path file = folder / "other.qwpd";
    Layouts::HoldToLibplist(
        Base(), kCommentPath, kValuePath,
        [&file](const std::string& bytes) -> std::optional<Layouts::Reading> {
            WriteFile(file, bytes);
            CashFlow cf;
            if (!cf.ReadPlist(file)) {
                ADD_FAILURE() << cf.errorString();
                return std::nullopt;
            }
            EXPECT_EQ(EventIds(cf).size(), 1u);
            EXPECT_TRUE(cf.WritePlist()) << cf.errorString();
            return Layouts::Reading {cf.GetEventIndex(0).comment, cf.GetEventIndex(0).amount,
                                     ReadFile(file)};
        });
}

// Another writer saves the companion document in the binary form, which
// holds far more entries for its size than the XML form does: it reads
// within the allowance of that XML form. The document is large enough to
// take a while under the sanitizers, so each form is read in a test of its
// own.
class CashFlowOtherWritersTenThousandEvents : public testing::TestWithParam<bool>
{
};

TEST_P(CashFlowOtherWritersTenThousandEvents, ABinaryDocumentReadsAsItsXmlFormDoes)
{
    const bool binaryForm = GetParam();
    constexpr std::int32_t kEvents = 10000;
    TempFolder folder;
    const fs::path xml = folder / "events.qwpd";
    {
        CashFlow cf;
        for (std::int32_t n = 0; n < kEvents; ++n)
            cf.AddEvent(n, kSingleInflow, "payment " + std::to_string(n), "", 45000 + n,
                        100 + n % 97);
        cf.SetDocFile(xml);
        ASSERT_TRUE(cf.WritePlist()) << cf.errorString();
    }
    fs::path file = xml;
    if (binaryForm) {
        const std::string text = ReadFile(xml);
        plist_t parsed = nullptr;
        plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &parsed);
        ASSERT_NE(parsed, nullptr);
        char* bytes = nullptr;
        std::uint32_t length = 0;
        plist_to_bin(parsed, &bytes, &length);
        plist_free(parsed);
        ASSERT_NE(bytes, nullptr);
        file = folder / "binary.qwpd";
        WriteFile(file, std::string(bytes, length));
        plist_to_bin_free(bytes);
        // Several times denser than the text it stands for.
        ASSERT_LT(std::uint64_t {length} * 4, text.size());
    }

    CashFlow cf;
    ASSERT_TRUE(cf.ReadPlist(file)) << cf.errorString();
    ASSERT_EQ(EventIds(cf).size(), std::size_t {kEvents});
    EXPECT_EQ(cf.GetEventIndex(kEvents - 1).comment, "payment 9999");
    EXPECT_EQ(cf.GetEventIndex(kEvents - 1).amount, 100 + (kEvents - 1) % 97);
}

INSTANTIATE_TEST_SUITE_P(XmlAndBinaryForms, CashFlowOtherWritersTenThousandEvents,
                         testing::Bool());

TEST(CashFlowOtherWriters, AValueHeldTwiceAnswersWithTheLaterAndAnUntouchedSaveKeepsBoth)
{
    TempFolder folder;
    const fs::path file = folder / "twice.qwpd";
    const std::string twice = "\t\t<key>Value</key>\n\t\t<real>5</real>\n"
                              "\t\t<key>Value</key>\n\t\t<real>10</real>\n";
    WriteFile(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                    "\t<key>Rate</key>\n\t<dict>\n\t\t<key>Valid</key>\n\t\t<true/>\n" +
                        twice + "\t</dict>\n</dict>\n</plist>\n");
    CashFlow cf;
    ASSERT_TRUE(cf.ReadPlist(file)) << cf.errorString();
    EXPECT_EQ(cf.rate(), 10);
    ASSERT_TRUE(cf.WritePlist()) << cf.errorString();
    EXPECT_NE(ReadFile(file).find(twice), std::string::npos) << ReadFile(file);

    // A rate of its own is the key's one value.
    cf.setRate(7);
    ASSERT_TRUE(cf.WritePlist()) << cf.errorString();
    const std::string saved = ReadFile(file);
    EXPECT_NE(saved.find("<key>Value</key>\n\t\t<real>7</real>"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("<real>5</real>"), std::string::npos) << saved;
}

// An event is written anew at every save, from the element it was read from:
// a number held twice in it is written back as read while the event holds
// the later value.
TEST(CashFlowOtherWriters, AnEventsValueHeldTwiceIsKeptByAnUntouchedSave)
{
    TempFolder folder;
    const fs::path file = folder / "event-twice.qwpd";
    const std::string once = "\t\t\t<key>Value</key>\n\t\t\t<real>" +
        std::string(Layouts::kNumber) + "</real>\n";
    const std::string twice = "\t\t\t<key>Value</key>\n\t\t\t<real>5</real>\n"
                              "\t\t\t<key>Value</key>\n\t\t\t<real>10</real>\n";
    std::string bytes = Base();
    const std::size_t at = bytes.find(once);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, once.size(), twice);
    WriteFile(file, bytes);

    CashFlow cf;
    ASSERT_TRUE(cf.ReadPlist(file)) << cf.errorString();
    EXPECT_EQ(cf.GetEventIndex(0).amount, 10);
    ASSERT_TRUE(cf.WritePlist()) << cf.errorString();
    EXPECT_NE(ReadFile(file).find(twice), std::string::npos) << ReadFile(file);
}
