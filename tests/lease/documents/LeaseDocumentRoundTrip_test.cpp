// Lease record -> tree -> file -> tree -> record: every input a lease
// document keeps comes back, for leases that together use every option,
// with the decimals that reading derives. Each lease below holds those
// decimals already, so what comes back must equal what went in.
#include "LeaseDocumentTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One lease of the suite. `fill` changes a lease that FillRegularLease has already set up, so a
// case names just the inputs in which it differs from that one.
struct Case
{
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::function<void(CFLeaseRecord&)> fill;
};

// The parameter as test names and failures show it.
void PrintTo(const Case& leaseCase, std::ostream* out)
{
    *out << leaseCase.name;
}

// Sets the three parts of an entered input together. Leaving out `precision` sets the decimals to
// 0, which replaces what the regular lease had there.
void Valid(CFLeaseRecord& lease, std::size_t slot, double value, std::int32_t precision = 0)
{
    lease.value[slot] = value;
    lease.valid[slot] = true;
    lease.precision[slot] = precision;
}

const Case kCases[] = {
    {"RateWithOneDecimal", [](CFLeaseRecord& l) { Valid(l, LeaseSlot::kRate, 7.5, 1); }},
    {"ResidualOnePeriodAfter",
     [](CFLeaseRecord& l) {
         CFResidual& r = l.options.residual;
         r.payments = 1;
         r.type = CFResidual::kPercentOfCost;
         r.pct = 10;
         r.pctvalid = true;
         r.occurs = CFResidual::kOnePeriodAfterLast;
     }},
    {"ResidualAmountOnLastPaymentDate",
     [](CFLeaseRecord& l) {
         CFResidual& r = l.options.residual;
         r.payments = 1;
         r.type = CFResidual::kFixedAmount;
         r.amt = 1500.75;
         r.amtvalid = true;
         r.amtprecision = 2;
         r.occurs = CFResidual::kOnLastPaymentDate;
     }},
    {"SeasonalJulyHalfDecemberFixedMarchInterestOnly",
     [](CFLeaseRecord& l) {
         CFSeasonal& s = l.options.seasonal;
         s.month[7] = true;
         s.monthtype[7] = CFStep::kPercentage;
         s.monthpct[7] = 50;
         s.monthpctvalid[7] = true;
         s.month[12] = true;
         s.monthtype[12] = CFStep::kFixedAmount;
         s.monthamt[12] = 1200;
         s.monthamtvalid[12] = true;
         // Two decimals though 1200 is whole: Kept writes the decimals of a fixed amount, so they
         // must be the ones reading gives. The 50 percent above gets none set.
         s.monthamtprecision[12] = 2;
         s.month[3] = true;
         // An interest-only month has neither amount nor percentage, and Kept writes just its
         // type.
         s.monthtype[3] = CFStep::kInterestOnly;
     }},
    {"TwoAdvancePayments", [](CFLeaseRecord& l) { l.options.advance.paymenttype = 2; }},
    {"AdvanceOfFivePercent",
     [](CFLeaseRecord& l) {
         // The field holds either a number of payments, as the 2 in the case above, or this code.
         // Kept writes the percentage fields for the code alone.
         l.options.advance.paymenttype = CFAdvance::kPercentOfCost;
         l.options.advance.pct = 5;
         l.options.advance.pctvalid = true;
     }},
    {"AdvanceOfTwelveAndAHalfPercent",
     [](CFLeaseRecord& l) {
         l.options.advance.paymenttype = CFAdvance::kPercentOfCost;
         l.options.advance.pct = 12.5;
         l.options.advance.pctvalid = true;
         l.options.advance.pctprecision = 1;
     }},
    {"TwoStepsUpAndTwoStepsDown",
     [](CFLeaseRecord& l) {
         CFStep& up = l.options.stepup;
         // Steps count from 1, so entries 1 and 2 are filled and entry 0 stays unused.
         up.steps = 2;
         up.type[1] = CFStep::kPercentage;
         up.substeps[1] = 3;
         up.pct[1] = 50;
         up.pctvalid[1] = true;
         up.type[2] = CFStep::kFixedAmount;
         up.substeps[2] = 6;
         up.amt[2] = 250.5;
         up.amtvalid[2] = true;
         up.amtprecision[2] = 2;
         CFStep& down = l.options.stepdown;
         down.steps = 2;
         down.type[1] = CFStep::kInterestOnly;
         down.substeps[1] = 4;
         down.type[2] = CFStep::kPercentage;
         down.substeps[2] = 12;
         down.pct[2] = 12.125;
         down.pctvalid[2] = true;
         down.pctprecision[2] = 3;
     }},
    {"TwelveStepsOfTwelvePayments",
     [](CFLeaseRecord& l) {
         CFStep& up = l.options.stepup;
         up.steps = 12;
         for (std::size_t i = 1; i <= 12; ++i) {
             up.type[i] = CFStep::kFixedAmount;
             up.substeps[i] = 12;
             // Gives 100, 200 and so on up to 1200, a different amount for each step, so steps
             // that change places show up in the comparison.
             up.amt[i] = 100.0 * static_cast<double>(i);
             up.amtvalid[i] = true;
             up.amtprecision[i] = 2;
         }
     }},
    {"USRuleMethodWithExactDays",
     [](CFLeaseRecord& l) {
         l.value[LeaseSlot::kComputeMethod] = ComputeMethod::kTValueUSRule;
         // The US rule is kept as the valid flag of its slot; Kept writes that flag and not the
         // slot's value.
         l.valid[LeaseSlot::kUSRule] = true;
         l.value[LeaseSlot::kCompounding] = Compounding::kExactDays;
         l.value[LeaseSlot::kDaycount] = MDaycount::kDaycountAct365L;
         l.value[LeaseSlot::kYearLength] = 360;
         l.value[LeaseSlot::kAdjustDates] = 1;
         l.value[LeaseSlot::kRoundingMethod] = MNumberFormatting::kRoundDown;
         l.value[LeaseSlot::kAmountDecimals] = 0;
         l.value[LeaseSlot::kPercentageDecimals] = 9;
     }},
    {"SimpleInterestDailyWeeklyPayments",
     [](CFLeaseRecord& l) {
         l.value[LeaseSlot::kComputeMethod] = ComputeMethod::kSimple;
         l.value[LeaseSlot::kCompounding] = 365;
         l.value[LeaseSlot::kPaymentsPerYear] = 52;
         l.value[LeaseSlot::kYearLength] = 364;
         l.value[LeaseSlot::kRoundingMethod] = MNumberFormatting::kRoundNone;
     }},
    {"NoCompoundingBiweekly",
     [](CFLeaseRecord& l) {
         l.value[LeaseSlot::kCompounding] = Compounding::kNone;
         l.value[LeaseSlot::kPaymentsPerYear] = 26;
     }},
    {"PrintItemsWithTextsAndDate",
     [](CFLeaseRecord& l) {
         // Turns off items 1, 4, 7 and so on and turns on the rest, so a flag that lands on a
         // neighbouring item can be noticed.
         for (std::size_t i = 0; i <= LeasePrintItem::kDetails; ++i)
             l.printit[i] = i % 3 != 1;
         // These characters are markup in XML and come back only if they are escaped on writing.
         l.printingstring[LeasePrintItem::kTitle] = "Offer <A & B>";
         l.printingstring[LeasePrintItem::kPreparedBy] = "Zürich branch, 5 € fee";
         // The blanks at both ends belong to the text and must not be trimmed.
         l.printingstring[LeasePrintItem::kPreparedFor] = "  spaced  ";
         // An XML reader turns a literal carriage return into a line feed, so writing this one out
         // as it is would not bring it back.
         l.printingstring[LeasePrintItem::kNote] = "Line one\rLine two\r\tindented";
         Valid(l, LeaseSlot::kPrintDate, Day(2031, 12, 31));
     }},
    {"NothingEnteredYet",
     [](CFLeaseRecord& l) {
         // Clears only the flags and leaves the old numbers. Kept leaves out or writes as 0 the
         // value of an invalid slot, so those numbers don't count.
         for (const std::size_t slot :
              {LeaseSlot::kRate, LeaseSlot::kAmount, LeaseSlot::kPoints, LeaseSlot::kPayments,
               LeaseSlot::kLeaseDate, LeaseSlot::kFirstPaymentDate, LeaseSlot::kPrintDate})
             l.valid[slot] = false;
     }},
    {"LargestAmountAndFinestRate",
     [](CFLeaseRecord& l) {
         Valid(l, LeaseSlot::kAmount, 99999999.5, 1);
         // Ten decimals, all of which must survive: Kept prints 17 significant digits, enough to
         // tell any two doubles apart.
         Valid(l, LeaseSlot::kRate, 12.3456789012, 10);
         Valid(l, LeaseSlot::kPoints, 0.000001, 6);
         Valid(l, LeaseSlot::kPayments, 720);
         Valid(l, LeaseSlot::kLeaseDate, Day(1905, 1, 1));
         Valid(l, LeaseSlot::kFirstPaymentDate, Day(2200, 12, 31));
     }},
};

class LeaseDocumentRoundTrip : public ::testing::TestWithParam<Case>
{
protected:
    // GoogleTest builds a new fixture for each case, so each writes its lease.qwkv in a folder of
    // its own.
    PlistTest::TempFolder dir;
};

TEST_P(LeaseDocumentRoundTrip, KeepsEveryInputItHolds)
{
    CFLeaseRecord lease;
    FillRegularLease(lease);
    // Must follow FillRegularLease, which would otherwise write over the inputs of the case.
    GetParam().fill(lease);

    const auto file = dir / "lease.qwkv";
    // SaveLease writes from a copy, so `lease` stays as filled and can serve as the expected value
    // below.
    const std::string written = LeaseDocTest::SaveLease(lease, file);

    CFLeaseRecord read;
    ASSERT_TRUE(LeaseDocTest::OpenLease(file, read));
    // Compares texts instead of records, so fields that the current settings don't use may differ.
    EXPECT_EQ(LeaseDocTest::Kept(read), LeaseDocTest::Kept(lease)) << written;

    // Saving what was read writes the same document again.
    plist doc(file);
    // A fresh record, so what is written back comes from the file and the defaults and not from
    // `lease`.
    CFLeaseRecord again;
    ASSERT_TRUE(LeaseDocument(again, doc.root()).GetLeaseValues(LeaseDocTest::TestDefaults()));
    LeaseDocument(again, doc.root()).SetLeaseValues();
    // Compares the tree's text in memory with the bytes saved first, without a second save.
    EXPECT_EQ(doc.XmlText(), written);
}

INSTANTIATE_TEST_SUITE_P(Leases, LeaseDocumentRoundTrip, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
