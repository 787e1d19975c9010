// A companion document that is not a well-formed property list is refused
// with its reason, as the lease documents and the preference file are, and
// the cash flow keeps what it held: a stray </dict> once ended a section
// early and read the rest of the document into the root.
#include "CompanionDocumentTestSupport.h"

#include "core/cashflow/CashFlow.h"

#include <gtest/gtest.h>

#include <string>

using namespace CompanionTest;

namespace {

TEST(CashFlowXmlWellFormed, ADocumentThatIsNotWellFormedIsRefusedWithItsReason)
{
    const std::string whole =
        ReadFile(fs::path(KESTRANE_FIXTURES_DIR) / "cashflow" / "lease.qwpd");
    const auto inserted = [&whole](const std::string& after, const std::string& text) {
        std::string damaged = whole;
        const std::size_t at = damaged.find(after);
        EXPECT_NE(at, std::string::npos) << after;
        damaged.insert(at + after.size(), text);
        return damaged;
    };
    const std::pair<std::string, std::string> cases[] = {
        {inserted("<key>Rounding</key>\n\t<dict>\n", "\t</dict>\n"),
         "the root dictionary ends on line "},
        {inserted("<key>Theme</key>\n", "\t<key>Orphan</key>\n"),
         "the key \"Theme\" on line 9 has no value"},
        {inserted("<key>Theme</key>\n\t<integer>1</integer>\n", "\t</integer>\n"),
         "the closing tag </integer> on line 11 does not close the <dict> opened on line 4"},
        {inserted("</plist>\n", "<dict/>\n"), "the root dictionary ends on line "},
    };
    const TempFolder folder;
    for (const auto& [text, reason] : cases) {
        SCOPED_TRACE(reason);
        WriteFile(folder / "damaged.qwpd", text);
        CashFlow cf;
        BuildLease(cf);
        const std::vector<std::int32_t> before = EventIds(cf);
        EXPECT_FALSE(cf.ReadPlist(folder / "damaged.qwpd"));
        EXPECT_EQ(cf.errorString().rfind(reason, 0), 0u) << cf.errorString();
        EXPECT_EQ(EventIds(cf), before);
        EXPECT_EQ(cf.variable(), kPayment);
    }
}

} // namespace
