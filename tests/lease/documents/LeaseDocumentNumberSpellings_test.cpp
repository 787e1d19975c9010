// Every number slot of the lease document holding a number at the edges of
// what a reader takes. One no double holds (1e-400, -1e-400, 1e400, also
// written as text), a text with two signs ("+-0", "-+1", "++1"), and an
// integer with an exponent ("1e2", once 100 payments), is no number wherever
// it stands: the lease gives no figure and names the slot,
// as the preference file's reader treats the same element.
// A subnormal number is the number it spells. Either way a save of the
// lease as read writes the document back byte for byte.
#include "LeaseDocumentTestSupport.h"

#include "lease/model/LeaseCodes.h"
#include "support/NumberSpellings.h"
#include "support/SlotDocuments.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using DocumentSlots::Kind;
using DocumentSlots::Slot;
using NumberSpellings::Spelling;

// Whether a user could give the slot the number: a number slot's value
// within its field's limits. No code, count or decimals is a fraction.
bool Typeable(const Slot& slot, double number)
{
    return slot.kind == Kind::Number && number >= slot.low && number <= slot.high;
}

class LeaseDocumentNumberSpelling
    : public ::testing::TestWithParam<std::tuple<const Slot*, Spelling>>
{
};

TEST_P(LeaseDocumentNumberSpelling, IsNoNumberBeyondADoublesRangeAndIsKeptAsRead)
{
    const Slot& slot = *std::get<0>(GetParam());
    const Spelling& spelling = std::get<1>(GetParam());
    CFLeaseRecord written = SlotDocuments::EverySlot();
    // The year length is read by the methods that count odd days only.
    if (slot.setting == LeaseCodes::Setting::YearLength)
        written.value[LeaseSlot::kComputeMethod] = ComputeMethod::kSimple;
    const std::string text =
        SlotDocuments::WithSlot(SlotDocuments::Written(written), slot, spelling.Element());
    ASSERT_FALSE(text.empty());

    const PlistTest::TempFolder folder;
    PlistTest::WriteFile(folder / "lease.qwkv", text);
    plist doc(folder / "lease.qwkv");
    ASSERT_FALSE(doc.error);
    CFLeaseRecord lease;
    ASSERT_TRUE(LeaseDocument(lease, doc.root()).GetLeaseValues(LeaseDocTest::TestDefaults()));

    const std::optional<LeaseCodes::Setting> fault = LeaseCodes::UnknownSetting(lease);
    if (!slot.setting) {
        // A slot that changes no figure.
        EXPECT_FALSE(fault);
    } else if (spelling.number && Typeable(slot, *spelling.number)) {
        // A payment option's sheet may hold narrower limits; no other slot
        // is at fault.
        EXPECT_TRUE(!fault || fault == slot.setting);
    } else {
        ASSERT_EQ(fault, slot.setting);
        const std::string name =
            DocumentSlots::NameOf(*slot.setting, SlotDocuments::RowOf(slot) + 1);
        const std::string message = LeaseCodes::UnknownSettingMessage(*slot.setting, lease);
        EXPECT_NE(message.find(name), std::string::npos) << message << " / " << name;
    }

    // A save of the lease as read keeps every byte, the number as written.
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    EXPECT_EQ(doc.XmlText(), text);
}

INSTANTIATE_TEST_SUITE_P(EveryNumberSlot, LeaseDocumentNumberSpelling,
                         ::testing::Combine(::testing::ValuesIn(NumberSpellings::NumberSlots(
                                                DocumentSlots::kLeaseSlots)),
                                            ::testing::ValuesIn(NumberSpellings::kAtTheEdges)),
                         NumberSpellings::NameOfCase<Slot>);

} // namespace
