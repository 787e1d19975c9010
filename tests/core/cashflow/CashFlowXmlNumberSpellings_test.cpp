// Every number slot of the companion document holding a number at the edges
// of what a reader takes, read as the lease documents and the preference
// file read it. One no double holds (1e-400, -1e-400, 1e400, also written as
// text), a text with two signs ("+-0") and an integer with an exponent
// ("1e2") is no number: the rate or the
// variable is not valid, as for "nan",
// and any other slot the cash flow reads leaves the document unread with the
// slot named, since the cash flow has no value to stand for it. A subnormal
// number is the number it spells where a number belongs, and no whole
// number where one does. A document that reads is written back byte for
// byte by a save that changes nothing.
#include "CompanionDocumentTestSupport.h"

#include "core/cashflow/CompanionSlots.h"
#include "core/plist/PlistNodes.h"
#include "support/NumberSpellings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <tuple>
#include <vector>

using namespace CompanionTest;

namespace {

using CompanionSlots::Kind;
using CompanionSlots::Slot;
using NumberSpellings::Spelling;

// The slots the reader takes no value from: the event's main type and
// subtype follow from its type, and the variable is read from its text.
bool IsNotRead(const Slot& slot)
{
    return slot.path == "Events/#/MainType" || slot.path == "Events/#/Subtype" ||
        slot.path == "Variable/ValueReal";
}

// The dictionary that holds the slot's key in `root`, and for an event's
// slot the number of the first event that holds it.
plistDict* Holder(plistDict& root, const Slot& slot, std::int32_t& event)
{
    plistDict* node = &root;
    std::string_view path = slot.path;
    const std::string_view key = path.substr(path.rfind('/') + 1);
    for (std::size_t slash; node && (slash = path.find('/')) != std::string_view::npos;) {
        const std::string_view step = path.substr(0, slash);
        path.remove_prefix(slash + 1);
        if (step != "#") {
            plistDict* next = PlistNodes::Find(*node, step, false);
            node = next ? next : PlistNodes::Find(*node, step, true);
            continue;
        }
        plistDict& events = *node;
        node = nullptr;
        for (event = 0; event < events.count(); ++event) {
            if (events.index(event).Exists(key)) {
                node = &events.index(event);
                break;
            }
        }
    }
    return node;
}

// The lease as written and read once (a document a save gives back as it
// is: the reader raises a change step of 0 to 1), with the slot's element
// of its first holder spelled so; `event` gets the number of that event.
std::string DocumentWith(const fs::path& folder, const Slot& slot, const Spelling& spelling,
                         std::int32_t& event)
{
    {
        CashFlow cf;
        BuildLease(cf);
        cf.SetDocFile(folder / "lease.qwpd");
        EXPECT_TRUE(cf.WritePlist());
        CashFlow read;
        EXPECT_TRUE(read.ReadPlist(folder / "lease.qwpd"));
        EXPECT_TRUE(read.WritePlist());
    }
    plist base(folder / "lease.qwpd");
    event = -1;
    plistDict* holder = Holder(base.root(), slot, event);
    if (!holder)
        return {};
    const std::string key(slot.path.substr(slot.path.rfind('/') + 1));
    holder->SetString(key, "@@slot@@");
    std::string text = base.XmlText();
    const std::string mark = "<string>@@slot@@</string>";
    text.replace(text.find(mark), mark.size(), spelling.Element());
    WriteFile(folder / "read.qwpd", text);
    return text;
}

class CompanionNumberSpelling : public ::testing::TestWithParam<std::tuple<const Slot*, Spelling>>
{
};

TEST_P(CompanionNumberSpelling, IsNoNumberBeyondADoublesRangeAndIsKeptAsRead)
{
    const Slot& slot = *std::get<0>(GetParam());
    const Spelling& spelling = std::get<1>(GetParam());
    const TempFolder folder;
    std::int32_t event = -1;
    const std::string text = DocumentWith(folder.path(), slot, spelling, event);
    ASSERT_FALSE(text.empty());

    OpenCashFlow cf;
    const bool read = cf.ReadPlist(folder / "read.qwpd");
    const bool number = slot.kind == Kind::Number && spelling.number;
    if (IsNotRead(slot)) {
        ASSERT_TRUE(read) << cf.errorString();
        EXPECT_EQ(cf.variable(), kPayment);
    } else if (slot.path == "Rate/Value") {
        ASSERT_TRUE(read) << cf.errorString();
        EXPECT_EQ(cf.rateValid(), number);
        EXPECT_EQ(cf.rate(), number ? *spelling.number : 0);
    } else if (number) {
        ASSERT_TRUE(read) << cf.errorString();
        const CashFlowEventsRecord* e = cf.GetEvent(event);
        ASSERT_TRUE(e);
        EXPECT_EQ(slot.path == "Events/#/Value" ? e->amount : e->changevalue, *spelling.number);
    } else {
        // Refused, the slot named.
        EXPECT_FALSE(read);
        const std::string named = "the " + std::string(slot.name);
        EXPECT_EQ(cf.errorString().rfind(named, 0), 0u) << cf.errorString();
        return;
    }

    // A save that changes nothing writes the document back as read.
    cf.SetDocFile(folder / "saved.qwpd");
    ASSERT_TRUE(cf.WritePlist());
    EXPECT_EQ(ReadFile(folder / "saved.qwpd"), text);
}

// The payment is read from its text ("Variable/Value"), and held with the
// decimals of "Precision": a number no double holds leaves it not valid, and
// a subnormal one reads as the 0 those decimals show. Either way a save
// that changes nothing writes back the text as read and the flags beside
// it, where it once wrote the payment not valid and its text anew.
class CompanionPaymentSpelling : public ::testing::TestWithParam<Spelling>
{
};

TEST_P(CompanionPaymentSpelling, IsKeptAsReadWithItsFlags)
{
    const Spelling& spelling = GetParam();
    const auto slot = std::find_if(CompanionSlots::kSlots.begin(), CompanionSlots::kSlots.end(),
                                   [](const Slot& s) { return s.path == "Variable/Value"; });
    ASSERT_NE(slot, CompanionSlots::kSlots.end());
    const TempFolder folder;
    std::int32_t event = -1;
    const std::string text = DocumentWith(folder.path(), *slot, spelling, event);
    ASSERT_FALSE(text.empty());

    OpenCashFlow cf;
    ASSERT_TRUE(cf.ReadPlist(folder / "read.qwpd")) << cf.errorString();
    EXPECT_EQ(cf.variableValid(), spelling.number.has_value());
    if (!spelling.number) {
        EXPECT_EQ(cf.variable(), 0);
    }

    cf.SetDocFile(folder / "saved.qwpd");
    ASSERT_TRUE(cf.WritePlist());
    EXPECT_EQ(ReadFile(folder / "saved.qwpd"), text);

    // A payment the cash flow is given is written as it holds it.
    cf.setVariable(12.5);
    cf.setVariablePrecision(2);
    cf.setVariableValid(true);
    ASSERT_TRUE(cf.WritePlist());
    OpenCashFlow again;
    ASSERT_TRUE(again.ReadPlist(folder / "saved.qwpd")) << again.errorString();
    EXPECT_TRUE(again.variableValid());
    EXPECT_EQ(again.variable(), 12.5);
}

INSTANTIATE_TEST_SUITE_P(EverySpelling, CompanionPaymentSpelling,
                         ::testing::ValuesIn(NumberSpellings::kAtTheEdges),
                         [](const ::testing::TestParamInfo<Spelling>& info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(
    EveryNumberSlot, CompanionNumberSpelling,
    ::testing::Combine(::testing::ValuesIn(NumberSpellings::NumberSlots(CompanionSlots::kSlots)),
                       ::testing::ValuesIn(NumberSpellings::kAtTheEdges)),
    NumberSpellings::NameOfCase<Slot>);

} // namespace
