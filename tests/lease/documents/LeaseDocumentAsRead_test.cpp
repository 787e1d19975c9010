// What a hand-made lease document holds where the writer puts a code or a
// number, read and saved: anything but a whole number in a code's place is a
// code no row shows, anything but a finite number in a number's place is not
// valid, and a save of the same tree writes every value back as read, so the
// saved document reads again as the same lease.
#include "LeaseDocumentTestSupport.h"
#include "support/SlotDocuments.h"

#include "core/dates/MDatesDocument.h"
#include "core/dates/MDaycount.h"
#include "core/plist/PlistText.h"
#include "lease/model/DocumentSlots.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/LeaseModel.h"
#include "lease/model/WholeNumber.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using LeaseCodes::Setting;
using LeaseDocTest::Kept;
using LeaseDocTest::TestDefaults;
using SlotDocuments::Written;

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
    // The setting a code no row shows makes unknown; nothing for a code that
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
    {"AdjustDates", SlotCode(LeaseSlot::kAdjustDates), Setting::AdjustDates},
    {"Type", SlotCode(LeaseSlot::kRoundingMethod), Setting::RoundingMethod},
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
     Setting::ResidualCount},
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
         Setting::Rate},
        {"LeaseAmount", nullptr, [](const CFLeaseRecord& l) { return l.valid[LeaseSlot::kAmount]; },
         Setting::Amount},
        {"NumPmts", nullptr, [](const CFLeaseRecord& l) { return l.valid[LeaseSlot::kPayments]; },
         Setting::Payments},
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
    // The first of the two in the sheets' order is named.
    EXPECT_EQ(LeaseCodes::UnknownSetting(trip.first), Setting::StepUpValue);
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

// A section read twice, a plain value before its dictionary: the dictionary
// is the section the lease is read from, and a save writes both back.
TEST(LeaseDocumentAsRead, APlainValueBeforeASectionLeavesTheSectionItsLease)
{
    const std::string base = Written(EveryNumber());
    const RoundTrip plain(base);
    for (const char* section :
         {"ComputeOptions", "Rounding", "LeaseData", "LeasePayments", "AdvancePmts", "StepUpPmts",
          "SeasonalPmts", "StepDownPmts", "Residual", "Printing"}) {
        const std::string tag = std::string("<key>") + section + "</key>";
        std::string text = base;
        const std::size_t at = text.find(tag);
        ASSERT_NE(at, std::string::npos) << section;
        text.insert(at, tag + "<string>oops</string>\n");
        const RoundTrip trip(text);
        ASSERT_TRUE(trip.read) << section;
        EXPECT_EQ(Kept(trip.first), Kept(plain.first)) << section;
        EXPECT_EQ(LeaseCodes::UnknownSetting(trip.first), std::nullopt) << section;
        EXPECT_EQ(trip.saved, trip.opened) << section;
        ASSERT_TRUE(trip.reread) << section;
        EXPECT_EQ(Kept(trip.second), Kept(trip.first)) << section;
    }
}

// ---- Every slot of the table ---------------------------------------------------------

namespace {

using DocumentSlots::Document;
using SlotKind = DocumentSlots::Kind;
using SlotDocuments::EverySlot;
using SlotDocuments::RowOf;
using SlotDocuments::WithSlot;

// The element path of every value entry under `node`, an array's elements
// as "#", as the table names them.
void ValuePaths(const plistDict& node, const std::string& prefix, std::set<std::string>& paths)
{
    for (std::int32_t i = 0; i < node.count(); ++i) {
        const plistDict::EntryView entry = node.EntryAt(i);
        const std::string key = node.isArray() ? "#" : std::string(entry.key);
        const std::string path = prefix.empty() ? key : prefix + "/" + key;
        if (entry.node)
            ValuePaths(*entry.node, path, paths);
        else
            paths.insert(path);
    }
}

// Every value a written document holds is at a slot of the table, and every
// slot of the document's table is written.
void ExpectTheTableCovers(const plistDict& root, Document document)
{
    std::set<std::string> paths;
    ValuePaths(root, "", paths);
    for (const std::string& path : paths)
        EXPECT_NE(DocumentSlots::Find(document, path), nullptr) << path;
    for (const DocumentSlots::Slot& slot : DocumentSlots::kSlots) {
        if (slot.document == document) {
            EXPECT_EQ(paths.count(std::string(slot.path)), 1u) << slot.path;
        }
    }
}

// One element form a user's file may hold, and the value it spells.
struct Form
{
    const char* element;
    std::optional<double> number; // the number it spells, if any
    bool boolean = false;
    bool date = false; // a document date
};

const Form kForms[] = {
    {"<real>2.5</real>", 2.5},
    {"<string>abc</string>", std::nullopt},
    {"<string></string>", std::nullopt},
    {"<string> </string>", std::nullopt},
    {"<dict/>", std::nullopt},
    {"<array><integer>1</integer></array>", std::nullopt},
    {"<true/>", std::nullopt, true},
    {"<false/>", std::nullopt, true},
    {"<date>2024-01-01T00:00:00Z</date>", std::nullopt},
    {"<data>AAEC</data>", std::nullopt},
    {"<real>nan</real>", std::nullopt},
    {"<real>nanq</real>", std::nullopt},
    {"<real>-inf</real>", std::nullopt},
    {"<real>+Infinity</real>", std::nullopt},
    {"<real>1e400</real>", std::nullopt},
    // No double holds it: no number, not 0.
    {"<real>1e-400</real>", std::nullopt},
    {"<real>4.9e-324</real>", 4.9e-324},
    {"<real>1e308</real>", 1e308},
    {"<real>-1e15</real>", -1e15},
    {"<integer>2147483648</integer>", 2147483648.0},
    {"<integer>2147483647</integer>", 2147483647},
    {"<integer>-2147483648</integer>", -2147483648.0},
    {"<integer>-1</integer>", -1},
    {"<integer>0</integer>", 0},
    {"<integer>1</integer>", 1},
    {"<real>1.0</real>", 1},
    {"<string> 1 </string>", 1},
    {"<real>1e0</real>", 1},
    {"<integer>+2</integer>", 2},
    {"<string>12</string>", 12},
    {"<string>2024/02/30</string>", std::nullopt, false, true},
    {"<string>0000/01/01</string>", std::nullopt, false, true},
    {"<string>2147483647/01/01</string>", std::nullopt, false, true},
    {"<string>1904/06/01</string>", std::nullopt, false, true},
    {"<string>1905/01/01</string>", std::nullopt, false, true},
    {"<string>2200/12/31</string>", std::nullopt, false, true},
    {"<string>02/15/2024</string>", std::nullopt, false, true},
    {"<string>0/0/0</string>", std::nullopt, false, true},
    {"<string>2024-02-15</string>", std::nullopt},
    {"<string>2024/02/15/1</string>", std::nullopt},
};

// The day a date form's document date names.
std::int32_t DayOf(const Form& form)
{
    const std::string_view element = form.element;
    const std::size_t from = element.find('>') + 1;
    return MDates::PlistDateToDaynumber(
        std::string(element.substr(from, element.find("</") - from)));
}

// Whether the window would let a user give the slot this value.
bool Typeable(const DocumentSlots::Slot& slot, const Form& form)
{
    const std::optional<double> v = form.number;
    const bool whole = v && std::isfinite(*v) && *v == std::trunc(*v);
    switch (slot.kind) {
    case SlotKind::Code:
        if (!whole)
            return false;
        // The calculation knows day counts beyond the rows of its list.
        if (slot.setting == Setting::DayCount)
            return MDaycount::IsKnownDaycountMethod(WholeNumber(*v));
        return slot.list == DocumentSlots::kListOfComputeMethod
            ? LeaseCodes::IsKnownCompounding(ComputeMethod::kCompound, WholeNumber(*v))
            : LeaseCodes::ListOffers(slot.list, WholeNumber(*v));
    case SlotKind::Count:
    case SlotKind::Decimals:
        return whole && *v >= slot.low && *v <= slot.high;
    case SlotKind::Number:
        return v && std::isfinite(*v) && *v >= slot.low && *v <= slot.high;
    case SlotKind::Date:
        // A date its field takes: a document date within the field's days.
        return form.date && DayOf(form) >= slot.low && DayOf(form) <= slot.high;
    case SlotKind::Boolean:
        return form.boolean;
    case SlotKind::Text:
        return true;
    case SlotKind::NumberText:
        return v && std::isfinite(*v);
    }
    return false;
}

} // namespace

TEST(DocumentSlotTable, EveryKeyTheDocumentHoldsIsASlotOfTheTableAndEverySlotIsWritten)
{
    CFLeaseRecord lease = EverySlot();
    plist doc;
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    ExpectTheTableCovers(doc.root(), Document::Lease);
}

// The companion document a calculated lease's cash flow writes holds the
// companion's slots of the table, and no key the table lacks.
TEST(DocumentSlotTable, EveryKeyOfTheCompanionDocumentIsASlotOfTheTable)
{
    LeaseModel model;
    model.lease = EverySlot();
    model.CalculateLease();
    ASSERT_GT(model.cf.GetEventCount(), 0);
    const PlistTest::TempFolder folder;
    ASSERT_GE(model.cf.SetDocFile(folder / "lease.qwpd"), 0);
    ASSERT_TRUE(model.cf.WritePlist());
    plist doc(folder / "lease.qwpd");
    ExpectTheTableCovers(doc.root(), Document::Companion);
}

namespace {

// The slots of the lease document, by their place in the table; the format
// version is the writer's own, stamped on every save.
std::vector<std::size_t> LeaseDocumentSlots()
{
    std::vector<std::size_t> slots;
    for (std::size_t k = 0; k < DocumentSlots::kSlots.size(); ++k) {
        const DocumentSlots::Slot& slot = DocumentSlots::kSlots[k];
        if (slot.document == Document::Lease && slot.path != std::string_view("DocVersion"))
            slots.push_back(k);
    }
    return slots;
}

// Each slot is a test of its own, so that none takes long.
class EverySlotInEveryForm : public ::testing::TestWithParam<std::size_t>
{
};

std::string SlotName(const ::testing::TestParamInfo<std::size_t>& info)
{
    std::string name(DocumentSlots::kSlots[info.param].path);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

} // namespace

// Every slot of the lease document given every element form: no figure
// unless the window would let a user give it that value, then one message
// that names the slot; a save of the untouched lease gives the element back
// as read, and the saved document reads as the same lease.
TEST_P(EverySlotInEveryForm, GivesAFigureOnlyForAValueTheWindowTakes)
{
    const std::string base = Written(EverySlot());
    ASSERT_EQ(LeaseCodes::UnknownSetting(EverySlot()), std::nullopt);
    const auto method =
        static_cast<std::int32_t>(EverySlot().value[LeaseSlot::kComputeMethod]);
    ASSERT_EQ(method, ComputeMethod::kCompound);
    const DocumentSlots::Slot& slot = DocumentSlots::kSlots[GetParam()];
    for (const Form& form : kForms) {
        const std::string what = std::string(slot.path) + " " + form.element;
        const std::string text = WithSlot(base, slot, form.element);
        ASSERT_FALSE(text.empty()) << what;
        const RoundTrip trip(text);
        if (!trip.read) {
            // A step count that names rows the document does not hold
            // leaves nothing to read: the document is refused whole.
            EXPECT_TRUE(std::string_view(slot.path).ends_with("/Steps") && form.number &&
                        *form.number >= 2)
                << what;
            continue;
        }
        const std::optional<Setting> fault = LeaseCodes::UnknownSetting(trip.first);
        // A setting the lease's compute method does not use (under
        // compound interest, which this lease's is, the year length and
        // the US rule) is kept as read and judged by no figure.
        if (!DocumentSlots::UsedUnder(slot, method)) {
            EXPECT_EQ(fault, std::nullopt) << what;
            EXPECT_EQ(trip.saved, trip.opened) << what;
            continue;
        }
        if (!slot.setting) {
            // A print item changes no figure and is kept as read.
            EXPECT_EQ(fault, std::nullopt) << what;
            EXPECT_EQ(trip.saved, trip.opened) << what;
            continue;
        }
        if (Typeable(slot, form)) {
            EXPECT_NE(fault, slot.setting) << what;
            EXPECT_NE(trip.saved.find(form.element), std::string::npos) << what;
            continue;
        }
        EXPECT_EQ(fault, slot.setting) << what;
        if (fault != slot.setting)
            continue;
        const std::string message = LeaseCodes::UnknownSettingMessage(*fault, trip.first);
        if (*fault != Setting::ComputeMethod) {
            EXPECT_NE(message.find(DocumentSlots::NameOf(*fault, RowOf(slot) + 1)),
                      std::string::npos)
                << what << ": " << message;
        }
        LeaseModel model;
        model.lease = trip.first;
        model.CalculateLease();
        EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::NotCalculated) << what;
        EXPECT_EQ(trip.saved, trip.opened) << what;
        ASSERT_TRUE(trip.reread) << what;
        EXPECT_EQ(LeaseCodes::UnknownSetting(trip.second), slot.setting) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(DocumentSlotTable, EverySlotInEveryForm,
                         ::testing::ValuesIn(LeaseDocumentSlots()), SlotName);

// A title, a name or a note that another writer or a hand edit laid out over
// lines, or began with white space, or spelled with references or CDATA:
// read as XML reads it (each line end a line feed), saved untouched byte for
// byte, and written in the writer's own form once the lease holds another
// text.
TEST(LeaseDocumentAsRead, ATextIsReadAndSavedAsItStands)
{
    const std::string base = Written(EverySlot());
    const struct
    {
        const char* element;
        const char* text;
    } cases[] = {
        {"<string>first line\n\tsecond line</string>", "first line\n\tsecond line"},
        {"<string>\n\tAcme\n</string>", "\n\tAcme\n"},
        {"<string>one\r\ntwo\r\n</string>", "one\ntwo\n"},
        {"<string>one\rtwo</string>", "one\ntwo"},
        {"<string>\t  Acme &amp; Sons</string>", "\t  Acme & Sons"},
        {"<string>Caf&#233; &quot;A&quot;</string>", "Caf\xC3\xA9 \"A\""},
        {"<string><![CDATA[a <b>]]> c</string>", "a <b> c"},
    };
    for (const DocumentSlots::Slot& slot : DocumentSlots::kSlots) {
        if (slot.document != Document::Lease || slot.kind != SlotKind::Text ||
            slot.field.in != DocumentSlots::Field::In::PrintItem)
            continue;
        for (const auto& c : cases) {
            const std::string what = std::string(slot.path) + " " + c.element;
            const RoundTrip trip(WithSlot(base, slot, c.element));
            ASSERT_TRUE(trip.read) << what;
            EXPECT_EQ(trip.first.printingstring[slot.field.index], c.text) << what;
            EXPECT_EQ(trip.saved, trip.opened) << what;
            EXPECT_EQ(trip.second.printingstring[slot.field.index], c.text) << what;

            // Edited, the text is the writer's: its tabs and line ends as
            // character references, on the element's own line.
            CFLeaseRecord edited = trip.first;
            edited.printingstring[slot.field.index] = std::string(c.text) + "\nmore";
            const PlistTest::TempFolder folder;
            PlistTest::WriteFile(folder / "lease.qwkv", trip.opened);
            plist doc(folder / "lease.qwkv");
            LeaseDocument(edited, doc.root()).SetLeaseValues();
            EXPECT_NE(doc.XmlText().find("<string>" +
                                         PlistText::EscapeXml(std::string(c.text) + "\nmore") +
                                         "</string>\n"),
                      std::string::npos)
                << what;
        }
    }
}

// A print date is a date of the lease only where its field shows it as
// itself: a document date of a four-digit year, also one before the lease's
// first day. Anything else (no document date, an empty text, fields that
// carry over into another year's digits) is no date: the lease holds none,
// no figure depends on it, and a save keeps it as read until the lease
// holds another.
TEST(LeaseDocumentAsRead, APrintDateItsFieldCannotShowIsNoDateAndIsSavedAsRead)
{
    const std::string base = Written(EverySlot());
    const DocumentSlots::Slot& slot = DocumentSlots::At("Printing/Date/Value");
    const struct
    {
        const char* element;
        std::optional<std::int32_t> day; // the lease's print date
    } cases[] = {
        {"<string>2024/02/15</string>", Day(2024, 2, 15)},
        {"<string>1904/06/01</string>", Day(1904, 6, 1)},
        {"<string>9999/12/31</string>", Day(9999, 12, 31)},
        {"<string>2024-02-15</string>", std::nullopt},
        {"<string>2024/02/15/1</string>", std::nullopt},
        {"<string></string>", std::nullopt},
        {"<string>02/15/2024</string>", std::nullopt},
        {"<string>0/0/0</string>", std::nullopt},
        {"<string>0999/12/31</string>", std::nullopt},
        {"<string>10000/01/01</string>", std::nullopt},
        {"<integer>20240215</integer>", std::nullopt},
        {"<date>2024-02-15T00:00:00Z</date>", std::nullopt},
    };
    for (const auto& c : cases) {
        const RoundTrip trip(WithSlot(base, slot, c.element));
        ASSERT_TRUE(trip.read) << c.element;
        const CFLeaseRecord& lease = trip.first;
        EXPECT_EQ(lease.valid[LeaseSlot::kPrintDate], c.day.has_value()) << c.element;
        EXPECT_EQ(lease.unreadable[LeaseSlot::kPrintDate], !c.day) << c.element;
        if (c.day) {
            EXPECT_EQ(lease.value[LeaseSlot::kPrintDate], *c.day) << c.element;
        }
        EXPECT_EQ(LeaseCodes::UnknownSetting(lease), std::nullopt) << c.element;
        EXPECT_EQ(trip.saved, trip.opened) << c.element;
        EXPECT_EQ(trip.second.valid[LeaseSlot::kPrintDate], c.day.has_value()) << c.element;

        // The user's date replaces it.
        CFLeaseRecord dated = lease;
        dated.valid[LeaseSlot::kPrintDate] = true;
        dated.unreadable[LeaseSlot::kPrintDate] = false;
        dated.value[LeaseSlot::kPrintDate] = Day(2024, 3, 1);
        const PlistTest::TempFolder folder;
        PlistTest::WriteFile(folder / "lease.qwkv", trip.opened);
        plist doc(folder / "lease.qwkv");
        LeaseDocument(dated, doc.root()).SetLeaseValues();
        EXPECT_EQ(SlotDocuments::ElementAt(doc.XmlText(), slot), "<string>2024/03/01</string>")
            << c.element;
    }
}
