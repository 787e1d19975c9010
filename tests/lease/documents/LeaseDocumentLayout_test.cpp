// The XML lease document as written: every key, its element type and its
// text, section by section, and libplist's parser taking every file.
#include "LeaseDocumentTestSupport.h"

#include <gtest/gtest.h>

namespace {

using LeaseDocTest::Tree;

// The tree SetLeaseValues makes of a lease, in a document that held nothing.
class Written
{
public:
    // The record is taken by value, so a test can go on changing its lease and build another
    // Written from it without touching this one. The plist starts empty, so no key left by an
    // earlier case can show up in the result.
    explicit Written(CFLeaseRecord lease) : lease_(std::move(lease))
    {
        LeaseDocument(lease_, doc_.root()).SetLeaseValues();
        // gtest's ASSERT macros return from the function and cannot stand in a constructor, so a
        // refusal is recorded here and the test goes on. The XML text is printed with the failure.
        EXPECT_TRUE(LeaseDocTest::LibplistAccepts(doc_.XmlText())) << doc_.XmlText();
    }

    std::string Section(std::string_view key) { return Tree(doc_.root().child(key)); }
    // The result is a string of its own, so this may be called on a temporary, as in
    // Written(lease).Payment("Residual"), whose plist is gone at the end of the statement.
    std::string Payment(std::string_view key)
    {
        return Tree(doc_.root().child("LeasePayments").child(key));
    }
    // The reference lives only as long as this object. Tests that walk the tree, or read it back
    // into a record, therefore keep a named Written.
    plist& doc() { return doc_; }

private:
    CFLeaseRecord lease_;
    plist doc_;
};

// The expected texts below rest on these figures: 10000 over 36 payments, CPY and PPY of 12, no
// steps, no residual and no season selected. A change in FillRegularLease shifts them in many
// tests at once.
CFLeaseRecord RegularLease()
{
    CFLeaseRecord lease;
    FillRegularLease(lease);
    return lease;
}

TEST(LeaseDocumentLayout, RootComputeOptionsAndLeaseDataHoldEveryKeyWithItsType)
{
    CFLeaseRecord lease = RegularLease();
    lease.value[LeaseSlot::kRate] = 7.5;
    // The US rule has its answer in the valid flag itself; no value is set for it, and the flag
    // comes out as USRule:boolean=true.
    lease.valid[LeaseSlot::kUSRule] = true;
    Written w(lease);

    EXPECT_EQ(w.doc().root().GetType("DocVersion"), "string");
    EXPECT_EQ(w.doc().root().GetValue("DocVersion"), "2.0.0b1");
    EXPECT_EQ(w.Section("ComputeOptions"),
              "{AdjustDates:integer=0,ComputeMethod:integer=0,DayCountConvention:integer=3,"
              "Rounding:{Amounts:integer=2,Percentages:integer=5,Type:integer=1},"
              "USRule:boolean=true,YearLength:integer=365}");
    // The element type follows the key, not the figure: LeaseAmount and Points are reals though
    // 10000 and 0 are whole, while the counts are integers and the dates are strings with
    // two-digit months and days.
    EXPECT_EQ(w.Section("LeaseData"),
              "{CPY:integer=12,FirstPaymentDate:string=2024/02/15,LeaseAmount:real=10000,"
              "LeaseDate:string=2024/01/15,NumPmts:integer=36,PPY:integer=12,Points:real=0,"
              "Rate:real=7.5}");
}

TEST(LeaseDocumentLayout, InputsThatAreNotValidAreLeftOutButTheFrequenciesAreAlwaysWritten)
{
    CFLeaseRecord lease = RegularLease();
    // Only the flags are cleared and the figures stay in the record, so it is the flag, not a
    // zero, that keeps a key out of the document.
    for (const std::size_t slot :
         {LeaseSlot::kRate, LeaseSlot::kAmount, LeaseSlot::kPoints, LeaseSlot::kPayments,
          LeaseSlot::kLeaseDate, LeaseSlot::kFirstPaymentDate})
        lease.valid[slot] = false;
    Written w(lease);
    EXPECT_EQ(w.Section("LeaseData"), "{CPY:integer=12,PPY:integer=12}");
}

TEST(LeaseDocumentLayout, PrintingHoldsEveryItemAndTheDateOnlyWhileItIsValid)
{
    CFLeaseRecord lease = RegularLease();
    lease.printit = {true, false, true, false, true, false, true, false, true, true, true};
    // Entries pair by index with printit: index 0 comes out as Title, 1 as PreparedBy, 2 as
    // PreparedFor and 4 as Note. The two "unused" texts belong to items that have no Value key and
    // must not appear. The ampersand, the angle brackets and the carriage return are there because
    // the tree must show them unchanged while the XML made from it must still parse.
    lease.printingstring = {
        "Offer", "Ann & Bob", "<Client>", "unused", "Line 1\rLine 2", "unused", "", "", "", "", ""};
    lease.value[LeaseSlot::kPrintDate] = Day(2025, 3, 9);
    lease.valid[LeaseSlot::kPrintDate] = true;
    Written w(lease);
    EXPECT_EQ(
        w.Section("Printing"),
        "{Amortization:{Print:boolean=true},Date:{Print:boolean=false,Value:string=2025/03/09},"
        "Details:{Print:boolean=false},Note:{Print:boolean=true,Value:string=Line 1\rLine 2},"
        "PreparedBy:{Print:boolean=false,Value:string=Ann & Bob},"
        "PreparedFor:{Print:boolean=true,Value:string=<Client>},Rate:{Print:boolean=false},"
        "Title:{Print:boolean=true,Value:string=Offer}}");

    // Print and Value do not depend on each other: above, the date was written although its Print
    // is false; here the Value goes and Print stays.
    lease.valid[LeaseSlot::kPrintDate] = false;
    Written undated(lease);
    EXPECT_EQ(Tree(undated.doc().root().child("Printing").child("Date")), "{Print:boolean=false}");
}

TEST(LeaseDocumentLayout, AdvancePaymentsWriteTheirPercentageOnlyForAPercentageOfCost)
{
    CFLeaseRecord lease = RegularLease();
    lease.options.advance.paymenttype = 2;
    lease.options.advance.pct = 7; // kept by the window, not by the document
    EXPECT_EQ(Written(lease).Payment("AdvancePmts"), "{AdvanceType:integer=2}");

    // Type 99 is the one that carries a percentage, and it needs pctvalid as well: 99 with a valid
    // 5 writes Value 5, and the same 5 without the flag writes the type alone.
    lease.options.advance.paymenttype = 99;
    lease.options.advance.pct = 5;
    lease.options.advance.pctvalid = true;
    EXPECT_EQ(Written(lease).Payment("AdvancePmts"), "{AdvanceType:integer=99,Value:real=5}");

    // A percentage that is not valid is not written as a valid one.
    lease.options.advance.pctvalid = false;
    EXPECT_EQ(Written(lease).Payment("AdvancePmts"), "{AdvanceType:integer=99}");
}

TEST(LeaseDocumentLayout, SeasonalPaymentsAlwaysWriteTwelveRowsInMonthOrder)
{
    CFLeaseRecord lease = RegularLease();
    // The arrays are indexed by month number, 1 to 12, so s.month[7] is the row with Month 7. The
    // reference points into the lease, so these edits reach the record that is written.
    CFSeasonal& s = lease.options.seasonal;
    s.month[7] = true;
    s.monthtype[7] = CFStep::kPercentage;
    s.monthpct[7] = 50;
    s.monthpctvalid[7] = true;
    s.monthamt[7] = 99; // the other kind is not written
    s.monthamtvalid[7] = true;
    s.month[12] = true;
    s.monthtype[12] = CFStep::kFixedAmount;
    s.monthamt[12] = 1200;
    s.monthamtvalid[12] = true;
    s.month[3] = true;
    s.monthtype[3] = CFStep::kInterestOnly;
    // An interest-only month has no figure of its own, so this 10 must not come out as a Value.
    s.monthpct[3] = 10;
    s.monthpct[5] = 80; // not selected

    // A month that is not selected keeps its row but carries neither type nor Value, whatever the
    // record holds for it, as month 5 with its 80 shows.
    const auto off = [](int m) {
        return "{Month:integer=" + std::to_string(m) + ",Selected:boolean=false}";
    };
    EXPECT_EQ(Written(lease).Payment("SeasonalPmts"),
              "{Values:[" + off(1) + "," + off(2) +
                  ",{Month:integer=3,SeasonalType:integer=2,Selected:boolean=true}," + off(4) +
                  "," + off(5) + "," + off(6) +
                  ",{Month:integer=7,SeasonalType:integer=0,Selected:boolean=true,Value:real=50}," +
                  off(8) + "," + off(9) + "," + off(10) + "," + off(11) +
                  ",{Month:integer=12,SeasonalType:integer=1,Selected:boolean=true,"
                  "Value:real=1200}]}");

    // With no month selected the twelve rows are still there, so a row's place in the array gives
    // its month in both cases.
    EXPECT_EQ(Written(RegularLease()).Payment("SeasonalPmts"),
              "{Values:[" + off(1) + "," + off(2) + "," + off(3) + "," + off(4) + "," + off(5) +
                  "," + off(6) + "," + off(7) + "," + off(8) + "," + off(9) + "," + off(10) + "," +
                  off(11) + "," + off(12) + "]}");
}

TEST(LeaseDocumentLayout, AResidualWritesItsTimingTypeAndValueOnlyWhilePresent)
{
    CFLeaseRecord lease = RegularLease();
    CFResidual& r = lease.options.residual;
    r.type = CFResidual::kPercentOfCost;
    r.pct = 10;
    r.amt = 500;
    r.pctvalid = true;
    r.amtvalid = true;
    r.occurs = CFResidual::kOnePeriodAfterLast;
    // The count is still 0, so the type, the timing and both valid figures set above are left out.
    EXPECT_EQ(Written(lease).Payment("Residual"), "{Count:integer=0}");

    // The type picks the figure: percent of cost takes the 10 and leaves the 500, though both are
    // valid. The fixed amount below does the reverse.
    r.payments = 1;
    EXPECT_EQ(Written(lease).Payment("Residual"),
              "{Count:integer=1,OccursType:integer=1,ResidualType:integer=0,Value:real=10}");

    r.payments = 5; // any count but 0 is one residual payment
    r.type = CFResidual::kFixedAmount;
    r.occurs = CFResidual::kOnLastPaymentDate;
    EXPECT_EQ(Written(lease).Payment("Residual"),
              "{Count:integer=1,OccursType:integer=2,ResidualType:integer=1,Value:real=500}");

    // Present but of neither kind (the sheet's "none" code): type and timing
    // are written back as read, with no value.
    r.type = 99;
    EXPECT_EQ(Written(lease).Payment("Residual"),
              "{Count:integer=1,OccursType:integer=2,ResidualType:integer=99}");
}

TEST(LeaseDocumentLayout, APresentResidualOfTypeNinetyNineReadsAndSavesAsItWas)
{
    CFLeaseRecord lease = RegularLease();
    CFResidual& r = lease.options.residual;
    r.payments = 1;
    r.type = 99;
    r.occurs = CFResidual::kOnePeriodAfterLast;
    Written w(lease);
    CFLeaseRecord read;
    ASSERT_TRUE(LeaseDocument(read, w.doc().root()).GetLeaseValues(LeaseDocTest::TestDefaults()));
    EXPECT_EQ(read.options.residual.payments, 1);
    EXPECT_EQ(read.options.residual.type, 99);
    EXPECT_EQ(read.options.residual.occurs, CFResidual::kOnePeriodAfterLast);
    EXPECT_FALSE(read.options.residual.amtvalid);
    EXPECT_FALSE(read.options.residual.pctvalid);
    // Writing the record that was read must give the text of the first save, so opening and saving
    // such a lease changes nothing in its residual.
    EXPECT_EQ(Written(read).Payment("Residual"), Written(lease).Payment("Residual"));
}

TEST(LeaseDocumentLayout, StepSchedulesWriteOneRowPerStepUnderTheirOwnTypeKey)
{
    CFLeaseRecord lease = RegularLease();
    CFStep& up = lease.options.stepup;
    // Steps are numbered from 1 in the arrays, and this count decides how many rows are written:
    // step 3 below is filled in but stays out.
    up.steps = 2;
    up.type[1] = CFStep::kPercentage;
    up.substeps[1] = 3;
    up.pct[1] = 50;
    up.pctvalid[1] = true;
    up.type[2] = CFStep::kFixedAmount;
    up.substeps[2] = 6;
    up.amt[2] = 250.5;
    up.amtvalid[2] = true;
    up.pct[2] = 75;                    // the other kind is not written
    up.type[3] = CFStep::kFixedAmount; // above the steps in use
    up.amt[3] = 1;
    CFStep& down = lease.options.stepdown;
    down.steps = 1;
    down.type[1] = CFStep::kInterestOnly;
    down.substeps[1] = 4;
    // As with the seasonal months, interest only takes no Value, so the 20 is dropped and the row
    // holds just its type and SubSteps.
    down.pct[1] = 20;

    Written w(lease);
    EXPECT_EQ(w.Payment("StepUpPmts"),
              "{Steps:integer=2,Values:[{StepUpType:integer=0,SubSteps:integer=3,Value:real=50},"
              "{StepUpType:integer=1,SubSteps:integer=6,Value:real=250.5}]}");
    EXPECT_EQ(w.Payment("StepDownPmts"),
              "{Steps:integer=1,Values:[{StepDownType:integer=2,SubSteps:integer=4}]}");
    // An unused schedule still writes both keys, with Values as an empty array.
    EXPECT_EQ(Written(RegularLease()).Payment("StepUpPmts"), "{Steps:integer=0,Values:[]}");
}

TEST(LeaseDocumentLayout, AStepCountBeyondTheScheduleIsWrittenAsHeldWithTheRowsItCanHold)
{
    CFLeaseRecord lease = RegularLease();
    // The schedule has room for 12 steps. Steps keeps the 40 but Values stops at 12 rows, so the
    // number of rows must be taken from the array and not from Steps.
    lease.options.stepup.steps = 40;
    Written w(lease);
    plistDict& up = w.doc().root().child("LeasePayments").child("StepUpPmts");
    EXPECT_EQ(up.GetValue("Steps"), "40");
    EXPECT_EQ(up.child("Values").count(), 12);
}

// A step's payments are written within 0..12, as they are calculated, so a
// saved document reads back with the same payments.
// A step's payments are written as the record holds them, a count no sheet
// offers too, and read back the same.
TEST(LeaseDocumentLayout, AStepsPaymentsAreWrittenAsHeld)
{
    CFLeaseRecord lease = RegularLease();
    CFStep& down = lease.options.stepdown;
    down.steps = 3;
    down.substeps[1] = 0;
    // More payments than the 12 of the row after it, and a step of 0 before it: neither is brought
    // into a range on writing or on reading.
    down.substeps[2] = 40;
    down.substeps[3] = 12;
    for (std::size_t i = 1; i <= 3; ++i)
        down.type[i] = CFStep::kInterestOnly;
    Written w(lease);
    EXPECT_EQ(w.Payment("StepDownPmts"),
              "{Steps:integer=3,Values:[{StepDownType:integer=2,SubSteps:integer=0},"
              "{StepDownType:integer=2,SubSteps:integer=40},"
              "{StepDownType:integer=2,SubSteps:integer=12}]}");

    CFLeaseRecord read;
    ASSERT_TRUE(LeaseDocument(read, w.doc().root()).GetLeaseValues(LeaseDocTest::TestDefaults()));
    EXPECT_EQ(read.options.stepdown.steps, 3);
    // The whole array is compared, so the entries above the three steps in use must match too.
    EXPECT_EQ(read.options.stepdown.substeps, down.substeps);
    // 0 + 40 + 12 = 52; a limit of 12 for each step would give 24.
    EXPECT_EQ(read.options.stepdown.stepstotal(), 52);
}

TEST(LeaseDocumentLayout, LeasePaymentsHoldsTheFiveOptionsAndNothingElse)
{
    Written w(RegularLease());
    plistDict& payments = w.doc().root().child("LeasePayments");
    std::vector<std::string> keys;
    // The keys are listed by index because child() makes a dict that is missing, which would hide
    // a key the writer left out. They are sorted since their order in the file is not what is
    // tested.
    for (std::int32_t i = 0; i < payments.count(); ++i)
        keys.emplace_back(payments.EntryAt(i).key);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys,
              (std::vector<std::string> {"AdvancePmts", "Residual", "SeasonalPmts", "StepDownPmts",
                                         "StepUpPmts"}));
    std::vector<std::string> root;
    for (std::int32_t i = 0; i < w.doc().root().count(); ++i)
        root.emplace_back(w.doc().root().EntryAt(i).key);
    std::sort(root.begin(), root.end());
    EXPECT_EQ(root,
              (std::vector<std::string> {"ComputeOptions", "DocVersion", "LeaseData",
                                         "LeasePayments", "Printing"}));
}

TEST(LeaseDocumentLayout, OtherKeysSurviveInTheUpdatedSectionsAndGoFromTheRebuiltOnes)
{
    CFLeaseRecord lease = RegularLease();
    plist doc;
    plistDict& root = doc.root();
    root.SetString("Comment", "kept");
    root.child("ComputeOptions").SetInteger("Theme", 3);
    root.child("ComputeOptions").child("Rounding").SetBoolean("Extra", true);
    root.child("LeaseData").SetString("Currency", "EUR");
    root.child("LeasePayments").SetInteger("Bonus", 1);
    root.child("Printing").child("Title").SetString("Font", "Serif");
    root.SetString("DocVersion", "1.0");

    // Written cannot be used here, as it starts from an empty plist; the writer has to work on a
    // document that already holds keys of others.
    LeaseDocument(lease, root).SetLeaseValues();
    EXPECT_EQ(root.GetValue("Comment"), "kept");
    EXPECT_EQ(root.GetValue("DocVersion"), "2.0.0b1");
    EXPECT_EQ(root.child("ComputeOptions").GetValue("Theme"), "3");
    // ComputeOptions and LeaseData are updated key by key, down into the nested Rounding dict.
    // LeasePayments and Printing are made anew, so a foreign key in them is lost at any depth.
    EXPECT_EQ(root.child("ComputeOptions").child("Rounding").GetValue("Extra"), "true");
    EXPECT_EQ(root.child("LeaseData").GetValue("Currency"), "EUR");
    EXPECT_FALSE(root.child("LeasePayments").Exists("Bonus"));
    EXPECT_FALSE(root.child("Printing").child("Title").Exists("Font"));
}

// A document made by other means may hold a key in another type than the
// one written there; the writer brings it to its own type, so the user's
// value is saved.
TEST(LeaseDocumentLayout, TheWriterReplacesAKeyOfAnotherType)
{
    CFLeaseRecord lease = RegularLease();
    lease.value[LeaseSlot::kRate] = 7.25;
    plist doc;
    plistDict& root = doc.root();
    root.child("DocVersion").SetString("x", "y");
    // An integer element cannot hold the new rate: had the type stayed, 7.25 would lose its
    // fraction. Below, keys that should hold a single value are dicts, and sections are a string
    // or an array.
    root.child("LeaseData").SetInteger("Rate", 7);
    root.child("LeaseData").child("NumPmts").SetInteger("x", 1);
    root.child("LeaseData").SetString("LeaseAmount", "lots");
    root.SetString("ComputeOptions", "none");
    root.child("Printing"); // replaced as a whole
    root.child("LeaseData").child("CPY");
    root.AddArray("LeasePayments");

    LeaseDocument(lease, root).SetLeaseValues();
    EXPECT_EQ(root.GetType("DocVersion"), "string");
    // The type is asked for before child() is called on the section, since child() can itself make
    // a dict and would then answer for the writer.
    EXPECT_EQ(root.GetType("ComputeOptions"), "dict");
    plistDict& data = root.child("LeaseData");
    EXPECT_EQ(Tree(data),
              "{CPY:integer=12,FirstPaymentDate:string=2024/02/15,LeaseAmount:real=10000,"
              "LeaseDate:string=2024/01/15,NumPmts:integer=36,PPY:integer=12,Points:real=0,"
              "Rate:real=7.25}");
    EXPECT_EQ(root.child("ComputeOptions").GetValue("YearLength"), "365");
    EXPECT_EQ(root.GetType("LeasePayments"), "dict");
    // This test does not go through Written, so the check by libplist is made here.
    EXPECT_TRUE(LeaseDocTest::LibplistAccepts(doc.XmlText())) << doc.XmlText();
}

} // namespace
