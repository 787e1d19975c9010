// What a hand-made lease document holds where the writer puts a code or a
// number, read and saved: anything but a whole number in a code's place is a
// code no row shows, anything but a finite number in a number's place is not
// valid, and a save of the same tree writes every value back as read, so the
// saved document reads again as the same lease.
#include "LeaseDocumentTestSupport.h"

#include "lease/model/LeaseCodes.h"
#include "lease/model/WholeNumber.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using LeaseCodes::Setting;
using LeaseDocTest::Kept;
using LeaseDocTest::TestDefaults;

std::string Written(CFLeaseRecord lease)
{
    plist doc;
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    return doc.XmlText();
}

// The document text with the element after the first <key>key</key> made
// `element`; nothing when the key is not there.
std::optional<std::string> WithElement(std::string text, const std::string& key,
                                       const std::string& element)
{
    const std::string tag = "<key>" + key + "</key>";
    const std::size_t at = text.find(tag);
    if (at == std::string::npos)
        return std::nullopt;
    const std::size_t from = text.find('<', at + tag.size());
    const std::size_t to = text.find('\n', from);
    text.replace(from, to - from, element);
    return text;
}

// The document opened from its text, read, saved into its own tree and
// read again from the saved text.
struct RoundTrip
{
    explicit RoundTrip(const std::string& text)
    {
        const PlistTest::TempFolder folder;
        PlistTest::WriteFile(folder / "lease.qwkv", text);
        plist doc(folder / "lease.qwkv");
        opened = doc.XmlText();
        read = !doc.error && LeaseDocument(first, doc.root()).GetLeaseValues(TestDefaults());
        LeaseDocument(first, doc.root()).SetLeaseValues();
        saved = doc.XmlText();
        PlistTest::WriteFile(folder / "saved.qwkv", saved);
        plist again(folder / "saved.qwkv");
        reread = LeaseDocument(second, again.root()).GetLeaseValues(TestDefaults());
    }

    bool read = false;
    bool reread = false;
    std::string opened;
    std::string saved;
    CFLeaseRecord first;
    CFLeaseRecord second;
};

const char* const kNoWholeNumber[] = {
    "<real>-0.5</real>",
    "<real>2.5</real>",
    "<string>abc</string>",
    "<string></string>",
    "<dict/>",
    "<array><integer>1</integer></array>",
    "<true/>",
    "<real>nan</real>",
    "<real>-inf</real>",
    "<real>+Infinity</real>",
    "<real>1e400</real>",
    "<date>2024-01-01T00:00:00Z</date>",
};

struct CodeSlot
{
    const char* key;
    std::function<std::int32_t(const CFLeaseRecord&)> code;
    // The setting a code no row shows makes unknown; nothing for a code whose
    // unknown values take another path (no rounding, no adjustment) or that
    // the lease's compute method does not read.
    std::optional<Setting> unknown;
};

std::function<std::int32_t(const CFLeaseRecord&)> SlotCode(std::size_t slot)
{
    return [slot](const CFLeaseRecord& l) { return WholeNumber(l.value[slot]); };
}

const CodeSlot kCodeSlots[] = {
    {"ComputeMethod", SlotCode(LeaseSlot::kComputeMethod), Setting::ComputeMethod},
    {"DayCountConvention", SlotCode(LeaseSlot::kDaycount), Setting::DayCount},
    {"YearLength", SlotCode(LeaseSlot::kYearLength), std::nullopt},
    {"AdjustDates", SlotCode(LeaseSlot::kAdjustDates), std::nullopt},
    {"Type", SlotCode(LeaseSlot::kRoundingMethod), std::nullopt},
    {"CPY", SlotCode(LeaseSlot::kCompounding), Setting::Compounding},
    {"PPY", SlotCode(LeaseSlot::kPaymentsPerYear), Setting::PaymentsPerYear},
    {"AdvanceType", [](const CFLeaseRecord& l) { return l.options.advance.paymenttype; },
     Setting::AdvanceType},
    {"Steps", [](const CFLeaseRecord& l) { return l.options.stepup.steps; }, Setting::StepUpCount},
    {"StepUpType", [](const CFLeaseRecord& l) { return l.options.stepup.type[1]; },
     Setting::StepUpType},
    {"SubSteps", [](const CFLeaseRecord& l) { return l.options.stepup.substeps[1]; },
     Setting::StepUpPayments},
    {"StepDownType", [](const CFLeaseRecord& l) { return l.options.stepdown.type[1]; },
     Setting::StepDownType},
    {"SeasonalType", [](const CFLeaseRecord& l) { return l.options.seasonal.monthtype[2]; },
     Setting::SeasonalType},
    {"ResidualType", [](const CFLeaseRecord& l) { return l.options.residual.type; },
     Setting::ResidualType},
    {"OccursType", [](const CFLeaseRecord& l) { return l.options.residual.occurs; },
     Setting::ResidualTiming},
    {"Count", [](const CFLeaseRecord& l) { return l.options.residual.payments; },
     Setting::ResidualType},
};

} // namespace

TEST(LeaseDocumentAsRead, TheLeaseOfEveryOptionIsCalculableAndSavesAsItWasRead)
{
    const RoundTrip trip(Written(EveryNumber()));
    ASSERT_TRUE(trip.read);
    EXPECT_EQ(LeaseCodes::UnknownSetting(trip.first), std::nullopt);
    EXPECT_EQ(trip.saved, trip.opened);
}

TEST(LeaseDocumentAsRead, OnlyAWholeNumberIsACodeAndWhatWasReadIsSavedBack)
{
    const std::string base = Written(EveryNumber());
    for (const CodeSlot& slot : kCodeSlots) {
        for (const char* element : kNoWholeNumber) {
            const std::string what = std::string(slot.key) + " " + element;
            const std::optional<std::string> text = WithElement(base, slot.key, element);
            ASSERT_TRUE(text) << what;
            const RoundTrip trip(*text);
            ASSERT_TRUE(trip.read) << what;
            EXPECT_EQ(slot.code(trip.first), kNotACode) << what;
            EXPECT_EQ(LeaseCodes::UnknownSetting(trip.first), slot.unknown) << what;
            // Saved as read, and read again as the same lease.
            EXPECT_EQ(trip.saved, trip.opened) << what;
            ASSERT_TRUE(trip.reread) << what;
            EXPECT_EQ(Kept(trip.second), Kept(trip.first)) << what;
            EXPECT_EQ(slot.code(trip.second), kNotACode) << what;
        }
    }
}

TEST(LeaseDocumentAsRead, AWholeNumberInAnyNumberFormIsTheCodeItSpells)
{
    const std::string base = Written(EveryNumber());
    const struct
    {
        const char* element;
        std::int32_t code;
    } forms[] = {
        {"<real>1</real>", 1},
        {"<real>1.0</real>", 1},
        {"<string> 1 </string>", 1},
        {"<integer>+1</integer>", 1},
        {"<real>1e0</real>", 1},
        {"<real>-1</real>", -1},
        {"<integer>2147483648</integer>", 2147483647},
    };
    for (const auto& form : forms) {
        const RoundTrip trip(*WithElement(base, "ComputeMethod", form.element));
        ASSERT_TRUE(trip.read) << form.element;
        EXPECT_EQ(WholeNumber(trip.first.value[LeaseSlot::kComputeMethod]), form.code)
            << form.element;
        EXPECT_EQ(trip.saved, trip.opened) << form.element;
    }
}

TEST(LeaseDocumentAsRead, ANumberThatIsNoFiniteNumberIsNotValidAndStaysSo)
{
    const std::string base = Written(EveryNumber());
    const char* const notNumbers[] = {"<real>nanq</real>", "<string>abc</string>",
                                      "<dict/>",           "<true/>",
                                      "<real>nan</real>",  "<real>inf</real>"};
    const struct
    {
        const char* key;
        const char* written; // the value's text, found once
        std::function<bool(const CFLeaseRecord&)> valid;
        std::optional<Setting> unknown; // what the lease then says
    } numbers[] = {
        {"Rate", nullptr, [](const CFLeaseRecord& l) { return l.valid[LeaseSlot::kRate]; },
         std::nullopt},
        {"LeaseAmount", nullptr, [](const CFLeaseRecord& l) { return l.valid[LeaseSlot::kAmount]; },
         std::nullopt},
        {"NumPmts", nullptr, [](const CFLeaseRecord& l) { return l.valid[LeaseSlot::kPayments]; },
         std::nullopt},
        {"Value", "3.5", [](const CFLeaseRecord& l) { return l.options.advance.pctvalid; },
         Setting::AdvanceValue},
        {"Value", "111.25", [](const CFLeaseRecord& l) { return l.options.stepup.amtvalid[1]; },
         Setting::StepUpValue},
        {"Value", "2.75", [](const CFLeaseRecord& l) { return l.options.stepup.pctvalid[2]; },
         Setting::StepUpValue},
        {"Value", "4.125",
         [](const CFLeaseRecord& l) { return l.options.seasonal.monthpctvalid[5]; },
         Setting::SeasonalValue},
        {"Value", "333.5",
         [](const CFLeaseRecord& l) { return l.options.seasonal.monthamtvalid[2]; },
         Setting::SeasonalValue},
        {"Value", "222.75", [](const CFLeaseRecord& l) { return l.options.stepdown.amtvalid[1]; },
         Setting::StepDownValue},
        {"Value", "5555.5", [](const CFLeaseRecord& l) { return l.options.residual.amtvalid; },
         Setting::ResidualValue},
    };
    for (const auto& number : numbers) {
        for (const char* element : notNumbers) {
            const std::string what = std::string(number.key) + " " +
                (number.written ? number.written : "") + " " + element;
            std::string text = base;
            if (number.written) {
                const std::string real = std::string("<real>") + number.written + "</real>";
                const std::size_t at = text.find(real);
                ASSERT_NE(at, std::string::npos) << what;
                text.replace(at, real.size(), element);
            } else {
                text = *WithElement(base, number.key, element);
            }
            const RoundTrip trip(text);
            ASSERT_TRUE(trip.read) << what;
            EXPECT_FALSE(number.valid(trip.first)) << what;
            EXPECT_EQ(LeaseCodes::UnknownSetting(trip.first), number.unknown) << what;
            EXPECT_EQ(trip.saved, trip.opened) << what;
            ASSERT_TRUE(trip.reread) << what;
            EXPECT_FALSE(number.valid(trip.second)) << what;
            EXPECT_EQ(Kept(trip.second), Kept(trip.first)) << what;
        }
    }
}

TEST(LeaseDocumentAsRead, AValueNotValidIsNeverSavedAsAValidOne)
{
    // Not valid in the record, with no entry of its own to keep: nothing is
    // written, and the reopened lease has it not valid again.
    CFLeaseRecord lease = EveryNumber();
    lease.options.residual.amt = 0;
    lease.options.residual.amtvalid = false;
    lease.options.stepup.amtvalid[1] = false;
    const RoundTrip trip(Written(lease));
    ASSERT_TRUE(trip.read);
    EXPECT_FALSE(trip.first.options.residual.amtvalid);
    EXPECT_FALSE(trip.first.options.stepup.amtvalid[1]);
    EXPECT_EQ(LeaseCodes::UnknownSetting(trip.first), Setting::ResidualValue);
}

TEST(LeaseDocumentAsRead, DecimalsAreKeptAsReadAndUsedAsWholeNumbers)
{
    const std::string base = Written(EveryNumber());
    const struct
    {
        const char* key;
        const char* element;
        double held;
    } cases[] = {
        {"Percentages", "<real>2.5</real>", 2.5},
        {"Amounts", "<real>1e10</real>", 1e10},
        {"Amounts", "<real>2.50</real>", 2.5},
        {"Percentages", "<integer>-3</integer>", -3},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.key) + " " + c.element;
        const RoundTrip trip(*WithElement(base, c.key, c.element));
        ASSERT_TRUE(trip.read) << what;
        const std::size_t slot = std::string(c.key) == "Amounts" ? LeaseSlot::kAmountDecimals
                                                                 : LeaseSlot::kPercentageDecimals;
        EXPECT_EQ(trip.first.value[slot], c.held) << what;
        EXPECT_EQ(trip.saved, trip.opened) << what;
        EXPECT_EQ(trip.second.value[slot], c.held) << what;
    }
}

TEST(LeaseDocumentAsRead, AValueBesideATypeThatGivesItNoUseIsSavedBack)
{
    const std::string base = Written(EveryNumber());
    const struct
    {
        const char* typeKey;
        const char* type;
    } cases[] = {
        {"StepUpType", "<integer>99</integer>"},   {"StepUpType", "<integer>-1</integer>"},
        {"StepUpType", "<integer>2</integer>"},    {"SeasonalType", "<integer>99</integer>"},
        {"ResidualType", "<integer>13</integer>"}, {"ResidualType", "<integer>99</integer>"},
        {"AdvanceType", "<integer>2</integer>"},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.typeKey) + " " + c.type;
        const RoundTrip trip(*WithElement(base, c.typeKey, c.type));
        ASSERT_TRUE(trip.read) << what;
        EXPECT_EQ(trip.saved, trip.opened) << what;
        EXPECT_EQ(Kept(trip.second), Kept(trip.first)) << what;
    }
}

TEST(LeaseDocumentAsRead, AChangedValueIsWrittenInTheWritersOwnForm)
{
    const std::string base = Written(EveryNumber());
    const std::string text = *WithElement(base, "ComputeMethod", "<string>abc</string>");
    const PlistTest::TempFolder folder;
    PlistTest::WriteFile(folder / "lease.qwkv", text);
    plist doc(folder / "lease.qwkv");
    CFLeaseRecord lease;
    ASSERT_TRUE(LeaseDocument(lease, doc.root()).GetLeaseValues(TestDefaults()));
    lease.value[LeaseSlot::kComputeMethod] = ComputeMethod::kSimple;
    lease.options.residual.amt = 6;
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    plistDict& options = doc.root().child("ComputeOptions");
    EXPECT_EQ(options.GetType("ComputeMethod"), "integer");
    EXPECT_EQ(options.GetValue("ComputeMethod"), "2");
    EXPECT_EQ(doc.root().child("LeasePayments").child("Residual").GetValue("Value"), "6");
}
