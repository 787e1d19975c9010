// Reading an XML lease document: the decimals derived on reading, the
// defaults of missing keys (stored into the tree), codes and dates stored as
// read, and the option rows as the readers find them.
#include "LeaseDocumentTestSupport.h"

#include <gtest/gtest.h>

#include <string_view>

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

// The compute options a document lacks are added in the order the window
// reads them, so a document saved after it is read has them in that order.
TEST_F(LeaseDocumentRead, MissingComputeOptionsAreAddedInTheOrderTheyAreRead)
{
    Read();
    const auto keys = [](const plistDict& node) {
        std::string joined;
        for (std::int32_t i = 0; i < node.count(); ++i)
            joined += std::string(node.EntryAt(i).key) + " ";
        return joined;
    };
    plistDict& options = root().child("ComputeOptions");
    EXPECT_EQ(keys(options),
              "Rounding USRule YearLength AdjustDates ComputeMethod "
              "DayCountConvention ");
    EXPECT_EQ(keys(options.child("Rounding")), "Type Percentages Amounts ");
}

// One key of the lease data at a time: the key alone chooses the rule, in
// any case, and the slot says where the value lives.
TEST_F(LeaseDocumentRead, OneLeaseDataKeyFollowsTheRuleOfItsKeyForTheSlotItIsGiven)
{
    lease.value[LeaseSlot::kAmount] = 12345.5;
    lease.valid[LeaseSlot::kAmount] = true;
    LeaseDocument(lease, root()).SetLeaseData("Rate", LeaseSlot::kAmount);
    EXPECT_EQ(Tree(data()), "{Rate:real=12345.5}");
    ASSERT_TRUE(LeaseDocument(lease, root()).GetLeaseData("rate", LeaseSlot::kPoints));
    EXPECT_EQ(lease.value[LeaseSlot::kPoints], 12345.5);
    EXPECT_TRUE(lease.valid[LeaseSlot::kPoints]);
    // A date key reads a date, whatever slot it is given.
    data().SetString("LeaseDate", "2024/01/15");
    ASSERT_TRUE(LeaseDocument(lease, root()).GetLeaseData("LeaseDate", LeaseSlot::kPrintDate));
    EXPECT_EQ(lease.value[LeaseSlot::kPrintDate], Day(2024, 1, 15));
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

// Codes, also those no pop-up offers (for the compute method at hand or at
// all), and decimals beyond what the rounding uses, are stored as read: a
// document saved untouched keeps them.
TEST_F(LeaseDocumentRead, CodesAndDecimalsAreStoredAsRead)
{
    struct Case
    {
        const char* key;
        std::int32_t stored;
        std::size_t slot;
        std::int32_t method = ComputeMethod::kCompound;
    };
    const Case cases[] = {
        {"PPY", 7, LeaseSlot::kPaymentsPerYear},
        {"PPY", 0, LeaseSlot::kPaymentsPerYear},
        {"PPY", 26, LeaseSlot::kPaymentsPerYear},
        {"CPY", 13, LeaseSlot::kCompounding},
        {"CPY", Compounding::kNone, LeaseSlot::kCompounding, ComputeMethod::kActuarial},
        {"CPY", Compounding::kDaily360, LeaseSlot::kCompounding, ComputeMethod::kSimple},
        {"YearLength", 300, LeaseSlot::kYearLength},
        {"ComputeMethod", 7, LeaseSlot::kComputeMethod},
        {"DayCountConvention", 13, LeaseSlot::kDaycount},
        {"AdjustDates", -1, LeaseSlot::kAdjustDates},
        {"Type", 4, LeaseSlot::kRoundingMethod},
        {"Percentages", 12, LeaseSlot::kPercentageDecimals},
        {"Amounts", -3, LeaseSlot::kAmountDecimals},
    };
    for (const Case& c : cases) {
        plist fresh;
        plistDict& options = fresh.root().child("ComputeOptions");
        if (std::string_view(c.key) != "ComputeMethod")
            options.SetInteger("ComputeMethod", c.method);
        plistDict& target = std::string_view(c.key) == "PPY" || std::string_view(c.key) == "CPY"
            ? fresh.root().child("LeaseData")
            : std::string_view(c.key) == "Type" || std::string_view(c.key) == "Percentages" ||
                std::string_view(c.key) == "Amounts"
            ? options.child("Rounding")
            : options;
        target.SetInteger(c.key, c.stored);
        CFLeaseRecord read;
        ASSERT_TRUE(LeaseDocument(read, fresh.root()).GetLeaseValues(TestDefaults()));
        EXPECT_EQ(read.value[c.slot], c.stored) << c.key << " " << c.stored;

        LeaseDocument(read, fresh.root()).SetLeaseValues();
        EXPECT_EQ(target.GetInteger(c.key), c.stored) << c.key << " " << c.stored;
    }
}

// A lease date is valid when it is three numbers joined by "/", whatever day
// they carry over to; no calendar range applies. Anything else is no date a
// field could show: not valid, and the lease says so. The print date, which
// changes no figure, is read alike: such a text is no print date (never day
// 0, 1 January 1904, shown and printed in its place).
TEST_F(LeaseDocumentRead, DatesAreValidWhateverTheyReadAs)
{
    struct Case
    {
        const char* text;
        std::int32_t day;
    };
    for (const Case& c :
         {Case {"2010/05/01", Day(2010, 5, 1)}, Case {"2010/5/1", Day(2010, 5, 1)},
          Case {"2010/13/01", Day(2011, 1, 1)}, Case {"1905/01/01", Day(1905, 1, 1)},
          Case {"2200/12/31", Day(2200, 12, 31)}, Case {"2010-05-01", 0},
          Case {"1904/12/31", Day(1904, 12, 31)}, Case {"2201/01/01", Day(2201, 1, 1)},
          Case {"", 0}}) {
        plist fresh;
        fresh.root().child("LeaseData").SetString("LeaseDate", c.text);
        fresh.root().child("Printing").child("Date").SetString("Value", c.text);
        CFLeaseRecord read;
        ASSERT_TRUE(LeaseDocument(read, fresh.root()).GetLeaseValues(TestDefaults()));
        const bool date = std::string_view(c.text).find('/') != std::string_view::npos;
        EXPECT_EQ(read.valid[LeaseSlot::kLeaseDate], date) << c.text;
        EXPECT_EQ(read.unreadable[LeaseSlot::kLeaseDate], !date) << c.text;
        EXPECT_EQ(read.valid[LeaseSlot::kPrintDate], date) << c.text;
        EXPECT_EQ(read.unreadable[LeaseSlot::kPrintDate], !date) << c.text;
        if (date) {
            EXPECT_EQ(read.value[LeaseSlot::kLeaseDate], c.day) << c.text;
            EXPECT_EQ(read.value[LeaseSlot::kPrintDate], c.day) << c.text;
        }
    }
}

TEST_F(LeaseDocumentRead, OnlyANumberIsReadAsANumber)
{
    data().SetString("Rate", "abc");
    data().SetDate("LeaseAmount", DateValue());
    data().child("Points").SetInteger("x", 1);
    data().SetInteger("NumPmts", 900);
    root().child("ComputeOptions").SetString("USRule", "true");
    root().child("Printing").child("Title").SetInteger("Print", 1);
    root().child("Printing").child("Note").child("Value");
    Read();
    // A text, a date or a container in a number's place is not valid.
    for (const std::size_t slot : {LeaseSlot::kRate, LeaseSlot::kAmount, LeaseSlot::kPoints}) {
        EXPECT_FALSE(lease.valid[slot]) << slot;
        EXPECT_EQ(lease.value[slot], 0) << slot;
    }
    // So is a number of payments no lease can have; the window's field
    // judges it.
    EXPECT_TRUE(lease.valid[LeaseSlot::kPayments]);
    EXPECT_EQ(lease.value[LeaseSlot::kPayments], 900);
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

TEST_F(LeaseDocumentRead, AResidualCountIsReadAndSavedAsItStands)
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

    // Written back as read.
    LeaseDocument(lease, root()).SetLeaseValues();
    EXPECT_EQ(payments("Residual").GetValue("Count"), "2");
}

// Option codes no sheet offers are stored as read; the calculation and the
// sheets take their own paths for them.
TEST_F(LeaseDocumentRead, UnknownOptionCodesAreStoredAsRead)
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
    EXPECT_EQ(lease.options.advance.paymenttype, 4);
    EXPECT_EQ(lease.options.residual.type, 5);
    EXPECT_EQ(lease.options.residual.occurs, 9);
    EXPECT_EQ(lease.options.seasonal.monthtype[1], 8);
}

} // namespace
