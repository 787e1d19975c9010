// Companion XML documents as other writers lay them out: white space around
// every number, boolean and date, and every spelling of a number that is not
// finite, as the lease documents read them.
#include "CompanionDocumentTestSupport.h"

#include "core/cashflow/CashFlow.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

using namespace CompanionTest;

namespace {

// A row's name labels failures through SCOPED_TRACE, while before and after are spliced directly
// inside an element, on either side of its text, so the tags and the value itself stay as they
// were written.
struct Layout
{
    const char* name;
    const char* before;
    const char* after;
};

// These strings go into regex_replace format strings, so a row must hold no "$", and before must
// not start with a digit, which would join the "$1" ahead of it into another group number.
const Layout kLayouts[] = {
    {"a pretty-printer's lines and tabs", "\n\t\t\t\t", "\n\t\t\t"},
    {"CR LF around", "\r\n\t", "\r\n\t"},
    {"blanks around", " ", "  "},
    {"tabs around", "\t", "\t"},
    {"CR around", "\r", "\r"},
    {"every kind mixed", " \r\n\t", "\t\n\r "},
};

// The lease written as a companion document; its text.
std::string WrittenLease(const TempFolder& folder)
{
    CashFlow cf;
    BuildLease(cf);
    cf.SetDocFile(folder / "lease.qwpd");
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and does not compile
    // in a function that returns a string.
    EXPECT_TRUE(cf.WritePlist());
    return ReadFile(folder / "lease.qwpd");
}

bool ReadText(OpenCashFlow& cf, const TempFolder& folder, const std::string& text)
{
    WriteFile(folder / "read.qwpd", text);
    return cf.ReadPlist(folder / "read.qwpd");
}

} // namespace

TEST(CashFlowXmlLayouts, WhiteSpaceAroundEveryNumberBooleanAndDateIsNotPartOfIt)
{
    TempFolder folder;
    const std::string base = WrittenLease(folder);
    // The yardstick is the plain document after a read, not the lease as built, so both sides of
    // each comparison have gone through the same reader.
    OpenCashFlow asRead;
    ASSERT_TRUE(ReadText(asRead, folder, base));
    asRead.SetDocFile(folder / "as-read.qwpd");
    ASSERT_TRUE(asRead.WritePlist());
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(layout.name);
        const std::string before(layout.before);
        const std::string after(layout.after);
        // Only "</" of the closing tag is matched and put back; the rest of it stays in place.
        // With the row "blanks around", <real>7.25</real> becomes <real> 7.25  </real>.
        std::string text = std::regex_replace(base, std::regex("<(integer|real)>([^<]*)</"),
                                              "<$1>" + before + "$2" + after + "</");
        // An empty element has no inside to hold white space, so <true/> is opened up into a pair,
        // with before and after as its whole content.
        text = std::regex_replace(text, std::regex("<(true|false)/>"),
                                  "<$1>" + before + after + "</$1>");
        // The dates and the variable's text are strings.
        text = std::regex_replace(text,
                                  std::regex("(<key>(DateYMD|Value)</key>\\s*<string>)([^<]*)</"),
                                  "$1" + before + "$3" + after + "</");
        // A pattern that matches nothing leaves the text as it was and the test would pass without
        // testing a layout; this proves the dates were changed.
        ASSERT_NE(text.find(before + "2024/"), std::string::npos);

        OpenCashFlow read;
        ASSERT_TRUE(ReadText(read, folder, text)) << read.errorString();
        EXPECT_EQ(read.rate(), kRate);
        EXPECT_TRUE(read.rateValid());
        EXPECT_EQ(read.variable(), kPayment);
        EXPECT_TRUE(read.variableValid());
        EXPECT_EQ(read.GetEvent(0)->amount, kLeaseAmount);
        EXPECT_EQ(read.cpy(), asRead.cpy());
        EXPECT_EQ(read.daycount(), asRead.daycount());
        EXPECT_EQ(read.USRule(), asRead.USRule());
        ExpectSameEventsAndRows(read, asRead);

        // An untouched save writes each value as it stood, which reads as
        // the document without the layout.
        read.SetDocFile(folder / "saved.qwpd");
        ASSERT_TRUE(read.WritePlist());
        const std::string saved = ReadFile(folder / "saved.qwpd");
        // Shows that the save kept the layout, so the second read below meets the white space
        // again.
        EXPECT_NE(saved.find("<real>" + before), std::string::npos);
        OpenCashFlow again;
        ASSERT_TRUE(ReadText(again, folder, saved)) << again.errorString();
        EXPECT_EQ(again.rate(), kRate);
        ExpectSameEventsAndRows(again, asRead);
        again.SetDocFile(folder / "again.qwpd");
        ASSERT_TRUE(again.WritePlist());
        // A second save must equal the first byte for byte, so repeated saves do not drift.
        EXPECT_EQ(ReadFile(folder / "again.qwpd"), saved);
    }
}

TEST(CashFlowXmlLayouts, ARateOrVariableThatIsNotFiniteReadsAsZeroAndNotValid)
{
    TempFolder folder;
    const std::string base = WrittenLease(folder);
    const std::string rate = "<real>7.25</real>";
    const std::string variable = "<string>321.45</string>";
    // Checked first because replace() with a position of npos throws std::out_of_range.
    ASSERT_NE(base.find(rate), std::string::npos);
    ASSERT_NE(base.find(variable), std::string::npos);
    // Letter case, signs, a bracketed suffix and white space vary here; 1e400 is written as a
    // finite number but lies beyond the largest double, about 1.8e308.
    for (const char* spelling : {"nan", "nan(1)", "+inf", "-NaN", "infinity", "INF", " nanq ",
                                 "\n\t-Infinity\n", "1e400"}) {
        SCOPED_TRACE(spelling);
        std::string text = base;
        text.replace(text.find(rate), rate.size(), std::string("<real>") + spelling + "</real>");
        OpenCashFlow read;
        ASSERT_TRUE(ReadText(read, folder, text)) << read.errorString();
        EXPECT_EQ(read.rate(), 0);
        EXPECT_FALSE(read.rateValid());
        // The bad rate must not touch the variable beside it; the second half checks the reverse.
        EXPECT_EQ(read.variable(), kPayment);
        // A save keeps the rate as read, and it stays not valid.
        read.SetDocFile(folder / "saved.qwpd");
        ASSERT_TRUE(read.WritePlist());
        OpenCashFlow again;
        ASSERT_TRUE(again.ReadPlist(folder / "saved.qwpd"));
        EXPECT_FALSE(again.rateValid());

        // Starts again from the good text, so the rate is sound and the variable is the one bad
        // value.
        text = base;
        text.replace(text.find(variable), variable.size(),
                     std::string("<string>") + spelling + "</string>");
        OpenCashFlow other;
        ASSERT_TRUE(ReadText(other, folder, text)) << other.errorString();
        EXPECT_EQ(other.variable(), 0);
        EXPECT_FALSE(other.variableValid());
        EXPECT_EQ(other.rate(), kRate);
        EXPECT_TRUE(other.rateValid());
    }
}

TEST(CashFlowXmlLayouts, AnEventAmountThatIsNotFiniteIsRefusedAsTheBinaryReaderRefusesIt)
{
    TempFolder folder;
    const std::string base = WrittenLease(folder);
    for (const char* key : {"Value", "ChangeValue"}) {
        // The first event's amount, or the first series' change.
        const std::size_t events = base.find("<key>Events</key>");
        const std::size_t at = base.find(std::string("<key>") + key + "</key>", events);
        ASSERT_NE(at, std::string::npos) << key;
        // Steps from the key to the end of its line, then to the next tag and past its ">", which
        // is the first character of the value. For <real>50</real> start is at the 5 and length is
        // 2.
        const std::size_t start = base.find('>', base.find('<', base.find('\n', at))) + 1;
        const std::size_t length = base.find('<', start) - start;
        for (const char* spelling : {"nan(1)", "-inf", " Infinity ", "1e400"}) {
            SCOPED_TRACE(std::string(key) + " " + spelling);
            // A fresh copy each time keeps start and length, measured in base, right for every
            // spelling.
            std::string text = base;
            text.replace(start, length, spelling);
            OpenCashFlow cf;
            // The cash flow holds a lease before the read, so the snapshot can show that a refused
            // document changed nothing.
            BuildLease(cf);
            cf.SetDocFile(folder / "mine.qwpd");
            const Snapshot before(cf);
            EXPECT_FALSE(ReadText(cf, folder, text));
            // The message names the slot.
            const std::string named = std::string(key) == "Value" ? "the event amount of event "
                                                                  : "the event change of event ";
            // rfind from position 0 can match only at the very start, so this tests a prefix and
            // leaves the event's number open.
            EXPECT_EQ(cf.errorString().rfind(named, 0), 0u) << cf.errorString();
            before.ExpectUnchanged(cf);
        }
    }
}
