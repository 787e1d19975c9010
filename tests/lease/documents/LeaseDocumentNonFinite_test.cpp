// A lease document made by hand may spell a number that is not finite
// ("nan", "inf", "1e400") where a number belongs. Such a value reads as 0 and
// not valid, as the same number does in a binary lease document, and every
// other value of the document reads as it would without it.
#include "LeaseDocumentTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using LeaseDocTest::Kept;
using LeaseDocTest::TestDefaults;

// A value of the record with its valid flag and decimals.
struct Field
{
    double* value;
    bool* valid;
    std::int32_t* precision;
};

struct Slot
{
    const char* name;
    // The value as the document writes it, found once in the document.
    const char* written;
    std::function<Field(CFLeaseRecord&)> field;
};

Field LeaseField(CFLeaseRecord& l, std::size_t slot)
{
    return {&l.value[slot], &l.valid[slot], &l.precision[slot]};
}

const Slot kSlots[] = {
    {"rate", "7.25", [](CFLeaseRecord& l) { return LeaseField(l, LeaseSlot::kRate); }},
    {"amount", "25000.5", [](CFLeaseRecord& l) { return LeaseField(l, LeaseSlot::kAmount); }},
    {"points", "1.375", [](CFLeaseRecord& l) { return LeaseField(l, LeaseSlot::kPoints); }},
    {"payments", "37", [](CFLeaseRecord& l) { return LeaseField(l, LeaseSlot::kPayments); }},
    {"advance percentage", "3.5",
     [](CFLeaseRecord& l) -> Field {
         CFAdvance& a = l.options.advance;
         return {&a.pct, &a.pctvalid, &a.pctprecision};
     }},
    {"step-up amount", "111.25",
     [](CFLeaseRecord& l) -> Field {
         CFStep& s = l.options.stepup;
         return {&s.amt[1], &s.amtvalid[1], &s.amtprecision[1]};
     }},
    {"step-up percentage", "2.75",
     [](CFLeaseRecord& l) -> Field {
         CFStep& s = l.options.stepup;
         return {&s.pct[2], &s.pctvalid[2], &s.pctprecision[2]};
     }},
    {"step-down amount", "222.75",
     [](CFLeaseRecord& l) -> Field {
         CFStep& s = l.options.stepdown;
         return {&s.amt[1], &s.amtvalid[1], &s.amtprecision[1]};
     }},
    {"seasonal amount", "333.5",
     [](CFLeaseRecord& l) -> Field {
         CFSeasonal& s = l.options.seasonal;
         return {&s.monthamt[2], &s.monthamtvalid[2], &s.monthamtprecision[2]};
     }},
    {"seasonal percentage", "4.125",
     [](CFLeaseRecord& l) -> Field {
         CFSeasonal& s = l.options.seasonal;
         return {&s.monthpct[5], &s.monthpctvalid[5], &s.monthpctprecision[5]};
     }},
    {"residual amount", "5555.5",
     [](CFLeaseRecord& l) -> Field {
         CFResidual& r = l.options.residual;
         return {&r.amt, &r.amtvalid, &r.amtprecision};
     }},
};

const char* const kSpellings[] = {"nan", "NaN", "inf", "-inf", "+infinity", "1e400", "-1e400"};

std::string Written(CFLeaseRecord lease)
{
    plist doc;
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    return doc.XmlText();
}

// Opens the text as a lease document file; false when it is refused.
bool Open(const std::string& text, CFLeaseRecord& lease)
{
    const PlistTest::TempFolder folder;
    PlistTest::WriteFile(folder / "lease.qwkv", text);
    plist doc(folder / "lease.qwkv");
    return !doc.error && LeaseDocument(lease, doc.root()).GetLeaseValues(TestDefaults());
}

} // namespace

TEST(LeaseDocumentNonFinite, ANumberThatIsNotFiniteReadsAsZeroAndNotValid)
{
    const std::string base = Written(EveryNumber());
    CFLeaseRecord asRead;
    ASSERT_TRUE(Open(base, asRead));

    for (const Slot& slot : kSlots) {
        const std::string element = std::string(">") + slot.written + "<";
        const std::size_t at = base.find(element);
        ASSERT_NE(at, std::string::npos) << slot.name;
        ASSERT_EQ(base.find(element, at + 1), std::string::npos) << slot.name << " twice";
        ASSERT_TRUE(*slot.field(asRead).valid) << slot.name;

        for (const char* spelling : kSpellings) {
            std::string text = base;
            text.replace(at + 1, element.size() - 2, spelling);
            const std::string what = std::string(slot.name) + " " + spelling;
            CFLeaseRecord read;
            ASSERT_TRUE(Open(text, read)) << what;

            const Field f = slot.field(read);
            EXPECT_EQ(*f.value, 0) << what;
            EXPECT_FALSE(*f.valid) << what;
            // Every other value as read without it.
            CFLeaseRecord expected = asRead;
            const Field e = slot.field(expected);
            *e.value = 0;
            *e.valid = false;
            *e.precision = *f.precision;
            EXPECT_EQ(Kept(read), Kept(expected)) << what;

            // The property list itself keeps the text as it stands.
            const PlistTest::TempFolder folder;
            PlistTest::WriteFile(folder / "lease.qwkv", text);
            EXPECT_NE(
                plist(folder / "lease.qwkv").XmlText().find(std::string(">") + spelling + "<"),
                std::string::npos)
                << what;
            // And a save writes no such number back.
            EXPECT_EQ(Written(read).find(std::string(">") + spelling + "<"), std::string::npos)
                << what;
        }
    }
}
