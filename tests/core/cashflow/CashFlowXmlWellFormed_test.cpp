// A companion document that is not a well-formed property list is refused
// with its reason, as the lease documents and the preference file are, and
// the cash flow keeps what it held: a stray </dict> once ended a section
// early and read the rest of the document into the root.
#include "CompanionDocumentTestSupport.h"

#include "core/cashflow/CashFlow.h"

#include "support/XmlFaults.h"

#include <gtest/gtest.h>

#include <string>

using namespace CompanionTest;

namespace {

TEST(CashFlowXmlWellFormed, ADocumentThatIsNotWellFormedIsRefusedWithItsReason)
{
    const std::string whole =
        ReadFile(fs::path(KESTRANE_FIXTURES_DIR) / "cashflow" / "lease.qwpd");
    const auto inserted = [&whole](const std::string& after, const std::string& text) {
        return XmlFaults::InsertedAfter(whole, after, text);
    };
    const std::pair<std::string, std::string> cases[] = {
        {inserted("<key>Rounding</key>\n\t<dict>\n", "\t</dict>\n"),
         "the <key> on line 39 stands after the root dictionary"},
        {inserted("<key>Theme</key>\n", "\t<key>Orphan</key>\n"),
         "the key \"Theme\" on line 9 has no value"},
        {inserted("<key>Theme</key>\n\t<integer>1</integer>\n", "\t</integer>\n"),
         "the closing tag </integer> on line 11 does not close the <dict> opened on line 4"},
        {inserted("</plist>\n", "<dict/>\n"), "\"<dict/>\" on line "},
        // Left out, the earlier writer's control character would make
        // another amount or, in a date held as a string, another day.
        {inserted("<key>Value</key>\n\t\t\t<real>1234", "\x01"),
         "line 76 holds the character U+0001, which XML does not allow"},
        {inserted("<key>DateYMD</key>\n\t\t\t<string>2024/01/", "\x01"),
         "line 74 holds the character U+0001, which XML does not allow"},
        // The payment is held as a string and read as the number it spells.
        {inserted("<key>Value</key>\n\t\t<string>321", "\x01"),
         "line 54 holds the character U+0001, which XML does not allow"},
    };
    const TempFolder folder;
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        WriteFile(folder / "damaged.qwpd", text);
        CashFlow cf;
        BuildLease(cf);
        const std::vector<std::int32_t> before = EventIds(cf);
        EXPECT_FALSE(cf.ReadPlist(folder / "damaged.qwpd"));
        const std::string damaged = (folder / "damaged.qwpd").string() + " is damaged: ";
        EXPECT_EQ(cf.errorString().rfind(damaged + reason, 0), 0u) << cf.errorString();
        EXPECT_EQ(EventIds(cf), before);
        EXPECT_EQ(cf.variable(), kPayment);
    }
}

// The damage every XML reader refuses alike (XmlFaults): each refused with
// its line and reason, the cash flow unchanged; a file in another encoding
// read.
TEST(CashFlowXmlWellFormed, EachXmlFaultIsRefusedWithItsReasonOrRead)
{
    const std::string whole =
        ReadFile(fs::path(KESTRANE_FIXTURES_DIR) / "cashflow" / "lease.qwpd");
    const TempFolder folder;
    for (const XmlFaults::Fault& fault : XmlFaults::Faults(whole)) {
        SCOPED_TRACE(fault.name);
        WriteFile(folder / "damaged.qwpd", fault.text);
        CashFlow cf;
        BuildLease(cf);
        const std::vector<std::int32_t> before = EventIds(cf);
        if (fault.reason.empty()) {
            EXPECT_TRUE(cf.ReadPlist(folder / "damaged.qwpd")) << cf.errorString();
            continue;
        }
        EXPECT_FALSE(cf.ReadPlist(folder / "damaged.qwpd"));
        EXPECT_EQ(cf.errorString(),
                  (folder / "damaged.qwpd").string() + " is damaged: " + fault.reason);
        EXPECT_EQ(EventIds(cf), before);
    }
}

} // namespace
