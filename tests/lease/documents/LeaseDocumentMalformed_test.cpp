// Documents that the system never writes, made by hand: each either reads
// with the defaults of what it lacks, or is refused as a whole and changes
// neither the record nor the tree. None leaves a half-read record, and
// whatever is read can be written and read again.
#include "LeaseDocumentTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using LeaseDocTest::Kept;

struct Malformed
{
    const char* file;
    bool refused;
    // What the read record holds; not used for a refused file.
    std::function<void(const CFLeaseRecord&)> check;
};

// The parameter as test names and failures show it.
void PrintTo(const Malformed& malformed, std::ostream* out)
{
    *out << malformed.file;
}

void NoPaymentOptions(const CFLeaseRecord& lease)
{
    EXPECT_FALSE(lease.options.advance.used());
    EXPECT_FALSE(lease.options.stepup.used());
    EXPECT_FALSE(lease.options.stepdown.used());
    EXPECT_FALSE(lease.options.seasonal.used());
    EXPECT_FALSE(lease.options.residual.used());
}

// The inputs that every fixture with the common "LeaseData" holds.
void CommonData(const CFLeaseRecord& lease)
{
    EXPECT_TRUE(lease.valid[LeaseSlot::kAmount]);
    EXPECT_EQ(lease.value[LeaseSlot::kAmount], 25000);
    EXPECT_EQ(lease.value[LeaseSlot::kPoints], 1.5);
    EXPECT_EQ(lease.precision[LeaseSlot::kPoints], 1);
    EXPECT_EQ(lease.value[LeaseSlot::kLeaseDate], Day(2024, 3, 1));
    EXPECT_EQ(lease.value[LeaseSlot::kFirstPaymentDate], Day(2024, 4, 1));
    EXPECT_EQ(lease.value[LeaseSlot::kPayments], 48);
}

const Malformed kFixtures[] = {
    {"no-lease-payments.qwkv", false,
     [](const CFLeaseRecord& l) {
         CommonData(l);
         EXPECT_EQ(l.value[LeaseSlot::kRate], 8.25);
         NoPaymentOptions(l);
     }},
    {"steps-three-with-one-row.qwkv", true, nullptr},
    // A count of steps beyond the record's 12 rows is kept as read, and the
    // rows read are the record's 12; it is no reason to refuse the document.
    {"steps-thirteen.qwkv", false,
     [](const CFLeaseRecord& l) {
         CommonData(l);
         EXPECT_EQ(l.options.stepup.steps, 13);
         EXPECT_EQ(l.options.stepup.StepCount(), 12);
         EXPECT_EQ(l.options.stepup.stepstotal(), 12);
     }},
    {"negative-steps.qwkv", false,
     [](const CFLeaseRecord& l) {
         CommonData(l);
         EXPECT_LT(l.options.stepdown.steps, 0);
         EXPECT_EQ(l.options.stepdown.StepCount(), 0);
     }},
    // A row without "SubSteps" is a step of 0 payments, which takes none.
    {"step-without-payments.qwkv", false,
     [](const CFLeaseRecord& l) {
         CommonData(l);
         const CFStep& up = l.options.stepup;
         EXPECT_EQ(up.steps, 2);
         EXPECT_EQ(up.substeps[1], 2);
         EXPECT_EQ(up.substeps[2], 0);
         EXPECT_EQ(up.type[2], CFStep::kFixedAmount);
         EXPECT_EQ(up.amt[2], 125);
         EXPECT_EQ(up.stepstotal(), 2);
         EXPECT_EQ(up.MinimumAmt(), 0);
     }},
    // A step's payments are kept as read, beyond the sheet's 12 too.
    {"step-of-thirteen-payments.qwkv", false,
     [](const CFLeaseRecord& l) {
         CommonData(l);
         EXPECT_EQ(l.options.stepdown.substeps[1], 13);
         EXPECT_EQ(l.options.stepdown.stepstotal(), 13);
     }},
    {"step-row-not-a-dict.qwkv", true, nullptr},
    {"step-values-as-string.qwkv", true, nullptr},
    {"rate-integer.qwkv", false,
     [](const CFLeaseRecord& l) {
         EXPECT_TRUE(l.valid[LeaseSlot::kRate]);
         EXPECT_EQ(l.value[LeaseSlot::kRate], 7);
         EXPECT_EQ(l.precision[LeaseSlot::kRate], 0);
     }},
    {"compute-options-string.qwkv", false,
     [](const CFLeaseRecord& l) {
         CommonData(l);
         // The codes of the record the document was read into, a new one.
         EXPECT_EQ(l.value[LeaseSlot::kComputeMethod], ComputeMethod::kCompound);
         EXPECT_EQ(l.value[LeaseSlot::kDaycount], MDaycount::kDaycountAct365F);
         EXPECT_FALSE(l.valid[LeaseSlot::kUSRule]);
         // So is its year length, although no lease can use it; the
         // decimals come from the defaults.
         EXPECT_EQ(l.value[LeaseSlot::kYearLength], CFLeaseRecord().value[LeaseSlot::kYearLength]);
         EXPECT_EQ(l.value[LeaseSlot::kPercentageDecimals], 3);
         EXPECT_EQ(l.value[LeaseSlot::kAmountDecimals], 1);
     }},
    // A frequency no pop-up offers is kept; the window's pop-up shows its
    // default row for it.
    {"ppy-seven.qwkv", false,
     [](const CFLeaseRecord& l) {
         CommonData(l);
         EXPECT_EQ(l.value[LeaseSlot::kPaymentsPerYear], 7);
         EXPECT_EQ(l.value[LeaseSlot::kCompounding], 12);
     }},
    {"seasonal-five-rows.qwkv", false,
     [](const CFLeaseRecord& l) {
         const CFSeasonal& s = l.options.seasonal;
         for (std::size_t m = 1; m <= 12; ++m)
             EXPECT_EQ(s.month[m], m == 3 || m == 5) << "month " << m;
         EXPECT_EQ(s.monthpct[3], 25);
         EXPECT_TRUE(s.monthpctvalid[3]);
         EXPECT_EQ(s.monthtype[5], CFStep::kFixedAmount);
         EXPECT_EQ(s.monthamt[5], 300);
         EXPECT_EQ(s.monthamtprecision[5], 2);
     }},
    {"lease-payments-array.qwkv", false, NoPaymentOptions},
    {"seasonal-values-as-string.qwkv", false, NoPaymentOptions},
    // Decimals are kept as stored; each use holds them within its range.
    {"decimals-out-of-range.qwkv", false,
     [](const CFLeaseRecord& l) {
         EXPECT_EQ(l.value[LeaseSlot::kPercentageDecimals], 40);
         EXPECT_EQ(l.value[LeaseSlot::kAmountDecimals], -2);
     }},
    // A lease date that is no document date is not valid, and the lease
    // says so; a print date that does not split into three fields at "/" is
    // day 0 and valid, and one long before any lease is kept as well.
    {"dates-not-document-dates.qwkv", false,
     [](const CFLeaseRecord& l) {
         EXPECT_FALSE(l.valid[LeaseSlot::kLeaseDate]);
         EXPECT_TRUE(l.unreadable[LeaseSlot::kLeaseDate]);
         EXPECT_FALSE(l.valid[LeaseSlot::kFirstPaymentDate]);
         EXPECT_TRUE(l.unreadable[LeaseSlot::kFirstPaymentDate]);
         EXPECT_TRUE(l.valid[LeaseSlot::kPrintDate]);
         EXPECT_EQ(l.value[LeaseSlot::kPrintDate], Day(1900, 1, 1));
         EXPECT_TRUE(l.printit[LeasePrintItem::kDate]);
     }},
    {"not-a-plist.qwkv", false,
     [](const CFLeaseRecord& l) {
         for (const std::size_t slot :
              {LeaseSlot::kRate, LeaseSlot::kAmount, LeaseSlot::kPoints, LeaseSlot::kPayments,
               LeaseSlot::kLeaseDate, LeaseSlot::kFirstPaymentDate, LeaseSlot::kPrintDate})
             EXPECT_FALSE(l.valid[slot]) << "slot " << slot;
         // Without "LeaseData" both frequencies are 0, as the document
         // gives them; the window's pop-ups show their default rows.
         EXPECT_EQ(l.value[LeaseSlot::kPaymentsPerYear], 0);
         EXPECT_EQ(l.value[LeaseSlot::kCompounding], 0);
         NoPaymentOptions(l);
     }},
};

// What every read lease holds, whatever its document was: no step beyond
// the record's rows and no number that is not one.
void ExpectUsable(const CFLeaseRecord& l)
{
    for (const CFStep* s : {&l.options.stepup, &l.options.stepdown}) {
        EXPECT_GE(s->StepCount(), 0);
        EXPECT_LE(s->StepCount(), 12);
    }
    for (std::size_t slot = 0; slot < l.value.size(); ++slot)
        EXPECT_TRUE(std::isfinite(l.value[slot])) << "slot " << slot;
}

class LeaseDocumentMalformed : public ::testing::TestWithParam<Malformed>
{
protected:
    PlistTest::TempFolder dir;
};

TEST_P(LeaseDocumentMalformed, ReadsWithDefaultsOrIsRefusedWhole)
{
    const Malformed& m = GetParam();
    plist doc(LeaseDocTest::Fixture(m.file));
    const std::string treeBefore = doc.XmlText();

    // A refused file must leave a lease that was there as it was.
    CFLeaseRecord lease;
    if (m.refused)
        FillRegularLease(lease);
    const std::string keptBefore = Kept(lease);

    LeaseDocument document(lease, doc.root());
    const bool read = document.GetLeaseValues(LeaseDocTest::TestDefaults());
    ASSERT_EQ(read, !m.refused);
    EXPECT_EQ(document.errorString().empty(), read) << "a refused document, and only one, says why";
    if (m.refused) {
        EXPECT_EQ(Kept(lease), keptBefore);
        EXPECT_EQ(doc.XmlText(), treeBefore);
        return;
    }
    m.check(lease);
    ExpectUsable(lease);

    // What was read is saved as a sound document that reads back the same.
    const auto file = dir / "saved.qwkv";
    LeaseDocTest::SaveLease(lease, file);
    CFLeaseRecord again;
    ASSERT_TRUE(LeaseDocTest::OpenLease(file, again));
    EXPECT_EQ(Kept(again), Kept(lease));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LeaseDocumentMalformed, ::testing::ValuesIn(kFixtures),
                         [](const auto& info) {
                             std::string name;
                             for (const char c : std::string(info.param.file))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

// A document in which "Rate" was stored as an integer by other means: the
// user's edit reaches the file, as a real.
TEST(LeaseDocumentMalformedEdits, ARateStoredAsAnIntegerIsSavedAsTheEditedReal)
{
    PlistTest::TempFolder dir;
    const auto file = dir / "rate.qwkv";
    std::filesystem::copy_file(LeaseDocTest::Fixture("rate-integer.qwkv"), file);

    plist doc(file);
    CFLeaseRecord lease;
    ASSERT_TRUE(LeaseDocument(lease, doc.root()).GetLeaseValues(LeaseDocTest::TestDefaults()));
    lease.value[LeaseSlot::kRate] = 7.25;
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    ASSERT_TRUE(doc.Save());

    plist saved(file);
    EXPECT_EQ(saved.root().child("LeaseData").GetType("Rate"), "real");
    EXPECT_EQ(saved.root().child("LeaseData").GetValue("Rate"), "7.25");
    EXPECT_TRUE(LeaseDocTest::LibplistAccepts(PlistTest::ReadFile(file)));
}

// A section that holds a plain value is read as missing and written as the
// section it should be.
TEST(LeaseDocumentMalformedEdits, ComputeOptionsAsAStringIsSavedAsADictionary)
{
    plist doc(LeaseDocTest::Fixture("compute-options-string.qwkv"));
    CFLeaseRecord lease;
    ASSERT_TRUE(LeaseDocument(lease, doc.root()).GetLeaseValues(LeaseDocTest::TestDefaults()));
    lease.value[LeaseSlot::kComputeMethod] = ComputeMethod::kSimple;
    LeaseDocument(lease, doc.root()).SetLeaseValues();
    EXPECT_EQ(doc.root().GetType("ComputeOptions"), "dict");
    EXPECT_EQ(doc.root().child("ComputeOptions").GetValue("ComputeMethod"), "2");
}

} // namespace
