// Reading an XML lease document: the decimals derived on reading, the
// defaults of missing keys (stored into the tree), the codes a lease cannot
// use, the date checks, and the option rows as the readers find them.
#include "LeaseDocumentTestSupport.h"

#include <gtest/gtest.h>

namespace {

using LeaseDocTest::TestDefaults;
using LeaseDocTest::Tree;

class LeaseDocumentRead : public ::testing::Test
{
protected:
    plistDict& root() { return doc.root(); }
    plistDict& data() { return root().child("LeaseData"); }
    plistDict& rounding() { return root().child("ComputeOptions").child("Rounding"); }
    plistDict& payments(std::string_view key) { return root().child("LeasePayments").child(key); }

    // Reads the tree into `lease`; the read must be accepted.
    void Read() { ASSERT_TRUE(LeaseDocument(lease, root()).GetLeaseValues(TestDefaults())); }

    plist doc;
    CFLeaseRecord lease;
};

TEST_F(LeaseDocumentRead, InputsTakeTheDecimalsTheirValuesNeed)
{
    data().SetString("Rate", "7.50"); // a text as typed by hand still reads
    data().SetDouble("LeaseAmount", 10000);
    data().SetDouble("Points", 0.125);
    data().SetInteger("NumPmts", 36);
    Read();
    EXPECT_EQ(lease.value[LeaseSlot::kRate], 7.5);
    EXPECT_EQ(lease.precision[LeaseSlot::kRate], 1);
    EXPECT_EQ(lease.precision[LeaseSlot::kAmount], 0);
    EXPECT_EQ(lease.precision[LeaseSlot::kPoints], 3);
    EXPECT_TRUE(lease.valid[LeaseSlot::kPayments]);
}

// A percentage keeps the decimals its value needs, at most the document's
// percentage decimals; an amount takes the document's amount decimals.
TEST_F(LeaseDocumentRead, OptionValuesTakeTheDocumentsDecimals)
{
    struct Row
    {
        double pct;
        std::int32_t pctDecimals;
        std::int32_t expected;
    };
    for (const Row& row : {Row {12.125, 2, 2}, Row {12.5, 2, 1}, Row {50, 2, 0}, Row {12.5, 5, 1},
                           Row {12.5, 0, 0}}) {
        plist fresh;
        plistDict& r = fresh.root();
        r.child("ComputeOptions").child("Rounding").SetInteger("Percentages", row.pctDecimals);
        r.child("ComputeOptions").child("Rounding").SetInteger("Amounts", 2);
        plistDict& advance = r.child("LeasePayments").child("AdvancePmts");
        advance.SetInteger("AdvanceType", 99);
        advance.SetDouble("Value", row.pct);
        plistDict& residual = r.child("LeasePayments").child("Residual");
        residual.SetInteger("Count", 1);
        residual.SetInteger("ResidualType", 1);
        residual.SetDouble("Value", 250.5);
        CFLeaseRecord read;
        ASSERT_TRUE(LeaseDocument(read, r).GetLeaseValues(TestDefaults()));
        EXPECT_EQ(read.options.advance.pctprecision, row.expected)
            << row.pct << " " << row.pctDecimals;
        EXPECT_TRUE(read.options.advance.pctvalid);
        EXPECT_EQ(read.options.residual.amtprecision, 2);
    }
}

TEST_F(LeaseDocumentRead, MissingComputeOptionsKeepTheRecordsCodesAndStoreThemInTheTree)
{
    lease.value[LeaseSlot::kComputeMethod] = ComputeMethod::kTValueNormal;
    lease.value[LeaseSlot::kDaycount] = MDaycount::kDaycount30EPlus_360;
    lease.value[LeaseSlot::kYearLength] = 364;
    lease.value[LeaseSlot::kAdjustDates] = 1;
    lease.value[LeaseSlot::kRoundingMethod] = MNumberFormatting::kRoundDown;
    lease.valid[LeaseSlot::kUSRule] = true;
    data().SetInteger("CPY", Compounding::kExactDays);
    data().SetInteger("PPY", 52);
    Read();
    EXPECT_EQ(lease.value[LeaseSlot::kComputeMethod], ComputeMethod::kTValueNormal);
    EXPECT_EQ(lease.value[LeaseSlot::kDaycount], MDaycount::kDaycount30EPlus_360);
    EXPECT_EQ(lease.value[LeaseSlot::kYearLength], 364);
    EXPECT_EQ(lease.value[LeaseSlot::kAdjustDates], 1);
    EXPECT_EQ(lease.value[LeaseSlot::kRoundingMethod], MNumberFormatting::kRoundDown);
    EXPECT_TRUE(lease.valid[LeaseSlot::kUSRule]);
    EXPECT_EQ(lease.value[LeaseSlot::kPercentageDecimals], 3);
    EXPECT_EQ(lease.value[LeaseSlot::kAmountDecimals], 1);
    EXPECT_EQ(lease.value[LeaseSlot::kCompounding], Compounding::kExactDays);
    EXPECT_EQ(Tree(root().child("ComputeOptions")),
              "{AdjustDates:integer=1,ComputeMethod:integer=4,DayCountConvention:integer=5,"
              "Rounding:{Amounts:integer=1,Percentages:integer=3,Type:integer=3},"
              "USRule:boolean=true,YearLength:integer=364}");
}

// Reading adds every default it takes to the tree, but never an input
// whose absence says it is not valid.
TEST_F(LeaseDocumentRead, AnEmptyDocumentGetsTheKeysItsDefaultsCameFrom)
{
    Read();
    EXPECT_EQ(Tree(data()), "{CPY:integer=0,PPY:integer=0}");
    EXPECT_EQ(Tree(root().child("Printing").child("Title")), "{Print:boolean=false,Value:string=}");
    EXPECT_EQ(Tree(root().child("Printing").child("Date")), "{Print:boolean=false}");
    EXPECT_EQ(Tree(payments("AdvancePmts")), "{AdvanceType:integer=0}");
    EXPECT_EQ(Tree(payments("Residual")), "{Count:integer=0}");
    EXPECT_EQ(Tree(payments("StepUpPmts")), "{Steps:integer=0,Values:[]}");
}

TEST_F(LeaseDocumentRead, CodesNoLeaseCanUseTakeTheNewDocumentsCodes)
{
    struct Case
    {
        const char* key;
        std::int32_t stored;
        std::size_t slot;
        double expected;
    };
    const Case cases[] = {
        {"PPY", 7, LeaseSlot::kPaymentsPerYear, 4},
        {"PPY", 365, LeaseSlot::kPaymentsPerYear, 4},
        {"PPY", 0, LeaseSlot::kPaymentsPerYear, 4},
        {"PPY", 26, LeaseSlot::kPaymentsPerYear, 26},
        {"CPY", 13, LeaseSlot::kCompounding, 4},
        {"CPY", Compounding::kContinuous, LeaseSlot::kCompounding, Compounding::kContinuous},
        {"YearLength", 300, LeaseSlot::kYearLength, 360},
        {"ComputeMethod", 7, LeaseSlot::kComputeMethod, ComputeMethod::kActuarial},
        {"DayCountConvention", 13, LeaseSlot::kDaycount, MDaycount::kDaycountActAct},
        {"DayCountConvention", MDaycount::kDaycountActActEUR, LeaseSlot::kDaycount,
         MDaycount::kDaycountActActEUR},
        {"AdjustDates", -1, LeaseSlot::kAdjustDates, 1},
        {"Type", 4, LeaseSlot::kRoundingMethod, MNumberFormatting::kRoundUp},
        {"Percentages", 12, LeaseSlot::kPercentageDecimals, 9},
        {"Amounts", -3, LeaseSlot::kAmountDecimals, 0},
    };
    for (const Case& c : cases) {
        plist fresh;
        plistDict& options = fresh.root().child("ComputeOptions");
        plistDict& target = std::string_view(c.key) == "PPY" || std::string_view(c.key) == "CPY"
            ? fresh.root().child("LeaseData")
            : std::string_view(c.key) == "Type" || std::string_view(c.key) == "Percentages" ||
                std::string_view(c.key) == "Amounts"
            ? options.child("Rounding")
            : options;
        target.SetInteger(c.key, c.stored);
        CFLeaseRecord read;
        ASSERT_TRUE(LeaseDocument(read, fresh.root()).GetLeaseValues(TestDefaults()));
        EXPECT_EQ(read.value[c.slot], c.expected) << c.key << " " << c.stored;
    }
}

// The compounding code must be one the compute method's pop-up offers; a
// default that it does not offer either gives way to monthly compounding.
TEST_F(LeaseDocumentRead, CompoundingIsCheckedAgainstTheComputeMethod)
{
    struct Case
    {
        std::int32_t method;
        std::int32_t cpy;
        std::int32_t defaultCpy;
        double expected;
    };
    for (const Case& c :
         {Case {ComputeMethod::kCompound, Compounding::kNone, 4, Compounding::kNone},
          Case {ComputeMethod::kActuarial, Compounding::kNone, 4, 4},
          Case {ComputeMethod::kActuarial, Compounding::kNone, Compounding::kNone, 12},
          Case {ComputeMethod::kSimple, Compounding::kDaily360, 2, 2},
          Case {ComputeMethod::kTValueUSRule, 365, Compounding::kExactDays,
                Compounding::kExactDays},
          Case {ComputeMethod::kTValueNormal, Compounding::kExactDays, 4, Compounding::kExactDays},
          Case {ComputeMethod::kCanadian, Compounding::kDaily360, 4, Compounding::kDaily360}}) {
        plist fresh;
        fresh.root().child("ComputeOptions").SetInteger("ComputeMethod", c.method);
        fresh.root().child("LeaseData").SetInteger("CPY", c.cpy);
        SettingsSnapshot defaults = TestDefaults();
        defaults.compounding = c.defaultCpy;
        CFLeaseRecord read;
        ASSERT_TRUE(LeaseDocument(read, fresh.root()).GetLeaseValues(defaults));
        EXPECT_EQ(read.value[LeaseSlot::kCompounding], c.expected)
            << "method " << c.method << " cpy " << c.cpy;
    }
}

TEST_F(LeaseDocumentRead, DatesMustBeDocumentDatesWithinTheCalendar)
{
    struct Case
    {
        const char* text;
        bool valid;
        std::int32_t day;
    };
    for (const Case& c :
         {Case {"2010/05/01", true, Day(2010, 5, 1)}, Case {"2010/5/1", true, Day(2010, 5, 1)},
          Case {"2010/13/01", true, Day(2011, 1, 1)}, Case {"1905/01/01", true, Day(1905, 1, 1)},
          Case {"2200/12/31", true, Day(2200, 12, 31)}, Case {"2010-05-01", false, 0},
          Case {"1904/12/31", false, 0}, Case {"2201/01/01", false, 0}, Case {"", false, 0}}) {
        plist fresh;
        fresh.root().child("LeaseData").SetString("LeaseDate", c.text);
        fresh.root().child("Printing").child("Date").SetString("Value", c.text);
        CFLeaseRecord read;
        ASSERT_TRUE(LeaseDocument(read, fresh.root()).GetLeaseValues(TestDefaults()));
        EXPECT_EQ(read.valid[LeaseSlot::kLeaseDate], c.valid) << c.text;
        EXPECT_EQ(read.valid[LeaseSlot::kPrintDate], c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(read.value[LeaseSlot::kLeaseDate], c.day) << c.text;
            EXPECT_EQ(read.value[LeaseSlot::kPrintDate], c.day) << c.text;
        }
    }
}

TEST_F(LeaseDocumentRead, NumbersAreReadFromAnyPlainValue)
{
    data().SetString("Rate", "abc");
    data().SetDate("LeaseAmount", DateValue());
    data().child("Points").SetInteger("x", 1);
    data().SetInteger("NumPmts", 900);
    root().child("ComputeOptions").SetString("USRule", "true");
    root().child("Printing").child("Title").SetInteger("Print", 1);
    root().child("Printing").child("Note").child("Value");
    Read();
    // Presence makes a number valid, whatever it reads as.
    EXPECT_TRUE(lease.valid[LeaseSlot::kRate]);
    EXPECT_EQ(lease.value[LeaseSlot::kRate], 0);
    EXPECT_EQ(lease.value[LeaseSlot::kAmount], -1);
    EXPECT_EQ(lease.value[LeaseSlot::kPoints], 0);
    // A number of payments no lease can have is not.
    EXPECT_FALSE(lease.valid[LeaseSlot::kPayments]);
    EXPECT_FALSE(lease.valid[LeaseSlot::kUSRule]);
    EXPECT_FALSE(lease.printit[LeasePrintItem::kTitle]);
    EXPECT_EQ(lease.printingstring[LeasePrintItem::kNote], "");
}

TEST_F(LeaseDocumentRead, SeasonalRowsAreFoundByPosition)
{
    payments("SeasonalPmts").AddArray("Values");
    plistDict& rows = payments("SeasonalPmts").child("Values");
    for (int m = 1; m <= 14; ++m) {
        rows.AppendDict();
        plistDict& row = rows.index(rows.count() - 1);
        row.SetInteger("Month", 13 - m); // disagrees with the position
        row.SetBoolean("Selected", m == 2 || m == 13);
    }
    rows.index(3).Remove("Selected"); // April: no "Selected" reads as selected
    rows.index(1).SetInteger("SeasonalType", 1);
    rows.index(1).SetDouble("Value", 1200);
    Read();
    const CFSeasonal& s = lease.options.seasonal;
    for (std::size_t m = 1; m <= 12; ++m)
        EXPECT_EQ(s.month[m], m == 2 || m == 4) << "month " << m;
    EXPECT_EQ(s.monthtype[2], CFStep::kFixedAmount);
    EXPECT_EQ(s.monthamt[2], 1200);
    EXPECT_TRUE(s.monthamtvalid[2]);
    EXPECT_EQ(s.monthtype[4], CFStep::kPercentage);
    EXPECT_FALSE(s.monthpctvalid[4]);
}

TEST_F(LeaseDocumentRead, StepRowsBeyondTheStepsAreIgnoredAndMissingValuesAreNotValid)
{
    plistDict& up = payments("StepUpPmts");
    up.SetInteger("Steps", 2);
    up.AddArray("Values");
    plistDict& rows = up.child("Values");
    for (int i = 0; i < 3; ++i) {
        rows.AppendDict();
        rows.index(i).SetInteger("SubSteps", 2 + i);
        rows.index(i).SetDouble("Value", 10.0 * (i + 1));
    }
    rows.index(1).SetInteger("StepUpType", 1);
    rows.index(1).Remove("Value");
    rows.index(2).SetInteger("StepUpType", 1);
    Read();
    const CFStep& s = lease.options.stepup;
    EXPECT_EQ(s.steps, 2);
    EXPECT_EQ(s.type[1], CFStep::kPercentage); // no type key
    EXPECT_EQ(s.pct[1], 10);
    EXPECT_TRUE(s.pctvalid[1]);
    EXPECT_EQ(s.substeps[2], 3);
    EXPECT_EQ(s.type[2], CFStep::kFixedAmount);
    EXPECT_FALSE(s.amtvalid[2]);
    EXPECT_EQ(s.type[3], CFStep::kPercentage); // the third row is not read
    EXPECT_EQ(s.substeps[3], 1);
    EXPECT_FALSE(lease.options.stepdown.used());
}

TEST_F(LeaseDocumentRead, AResidualCountIsReadAsItStandsAndSavedAsOne)
{
    plistDict& residual = payments("Residual");
    residual.SetInteger("Count", 2);
    residual.SetInteger("ResidualType", 1);
    residual.SetDouble("Value", 750);
    lease.options.residual.occurs = CFResidual::kOnLastPaymentDate;
    Read();
    const CFResidual& r = lease.options.residual;
    EXPECT_EQ(r.payments, 2);
    EXPECT_TRUE(r.used());
    EXPECT_EQ(r.amt, 750);
    EXPECT_EQ(r.occurs, CFResidual::kOnLastPaymentDate); // no "OccursType": kept
    EXPECT_FALSE(residual.Exists("OccursType"));

    LeaseDocument(lease, root()).SetLeaseValues();
    EXPECT_EQ(payments("Residual").GetValue("Count"), "1");
}

TEST_F(LeaseDocumentRead, UnknownOptionCodesReadAsTheirMissingKeys)
{
    payments("AdvancePmts").SetInteger("AdvanceType", 4);
    plistDict& residual = payments("Residual");
    residual.SetInteger("Count", 1);
    residual.SetInteger("ResidualType", 5);
    residual.SetInteger("OccursType", 9);
    payments("SeasonalPmts").AddArray("Values");
    plistDict& rows = payments("SeasonalPmts").child("Values");
    rows.AppendDict();
    rows.index(0).SetBoolean("Selected", true);
    rows.index(0).SetInteger("SeasonalType", 8);
    Read();
    EXPECT_EQ(lease.options.advance.paymenttype, 0);
    EXPECT_EQ(lease.options.residual.type, CFResidual::kPercentOfCost);
    EXPECT_EQ(lease.options.residual.occurs, CFResidual::kOnNormalEndDate);
    EXPECT_EQ(lease.options.seasonal.monthtype[1], CFStep::kPercentage);
}

} // namespace
