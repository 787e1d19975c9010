// The codes of a lease's coded settings the calculation knows: a lease that
// holds another one is not calculated, keeps the code as read, and names the
// setting; a setting its compute method does not read is not judged.
#include "support/LeaseTestSupport.h"

#include "core/dates/ActuarialDaycount.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/LeaseOptionFaults.h"
#include "lease/model/WholeNumber.h"
#include "texts/CodedLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

using LeaseCodes::Setting;

// The slots of a lease hold doubles, so the extremes of a 32-bit code are kept as doubles here. A
// double holds both exactly, which lets a test write one into a slot and later compare it for
// equality.
constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();

// Each test starts from a freshly filled regular lease. The helpers only write to the lease and
// calculate nothing, so a test must call CalculateLease itself before it reads a payment result.
class LeaseCodesTest : public testing::Test
{
protected:
    LeaseCodesTest() { FillRegularLease(model.lease); }

    // Writes the slot directly and checks nothing, which is how a code that the calculation does
    // not know gets into the lease.
    void Set(std::size_t slot, double value) { model.lease.value[slot] = value; }
    // The regular lease with no payment option but what `edit` sets.
    void WithOptions(const std::function<void(CFOptions&)>& edit)
    {
        // The refill comes first, so a test that needs another amount, term or rate must call Set
        // after WithOptions, not before it. The options are then cleared as a whole, so that a
        // fault found later can only come from what the edit wrote or from the slots.
        FillRegularLease(model.lease);
        model.lease.options = {};
        edit(model.lease.options);
    }
    // Makes a residual that is paid and has a valid amount, so that its timing is the one thing
    // left to be judged. The other options keep what they held.
    void UseFixedResidual(std::int32_t occurs)
    {
        CFResidual& residual = model.lease.options.residual;
        residual.payments = 1;
        residual.type = CFResidual::kFixedAmount;
        residual.amt = 1000;
        residual.amtvalid = true;
        residual.occurs = occurs;
    }

    // The guard is declared before the model, so it is constructed first and destroyed last.
    // Swapping the two members would leave the model's constructor and destructor running outside
    // it.
    SettingsGuard globals;
    LeaseModel model;
};

// One code written into one slot, and the setting that must then be reported. An empty unknown
// means that the lease is accepted, either because the code is known or because the method does
// not read that slot.
struct Case
{
    const char* name;
    std::size_t slot;
    // For the rows that test the compute method itself, this is the same number as the code, since
    // both are written to the same slot.
    double method; // the compute method the code is judged under
    double code;
    std::optional<Setting> unknown;
};

} // namespace

TEST_F(LeaseCodesTest, EachCodedSettingIsJudgedWhereTheCalculationReadsIt)
{
    // The same code can be known under one method and unknown under another, which is why a row
    // carries both. Compounding 0 passes under method 0 but is reported under 1 and 3, while 366
    // is reported under 0 and passes under 5. A day count of 99 passes under method 1, and a year
    // length of 0 under method 0, because those methods do not read them.
    const Case cases[] = {
        {"method -1", LeaseSlot::kComputeMethod, -1, -1, Setting::ComputeMethod},
        {"method 6", LeaseSlot::kComputeMethod, 6, 6, Setting::ComputeMethod},
        {"method 99", LeaseSlot::kComputeMethod, 99, 99, Setting::ComputeMethod},
        {"method min", LeaseSlot::kComputeMethod, kInt32Min, kInt32Min, Setting::ComputeMethod},
        {"method max", LeaseSlot::kComputeMethod, kInt32Max, kInt32Max, Setting::ComputeMethod},
        {"method 3", LeaseSlot::kComputeMethod, 3, 3, std::nullopt},
        {"method 5", LeaseSlot::kComputeMethod, 5, 5, std::nullopt},
        {"day count -1", LeaseSlot::kDaycount, 0, -1, Setting::DayCount},
        {"day count 13", LeaseSlot::kDaycount, 0, 13, Setting::DayCount},
        {"day count 24", LeaseSlot::kDaycount, 0, 24, Setting::DayCount},
        {"day count 50", LeaseSlot::kDaycount, 0, 50, Setting::DayCount},
        {"day count max", LeaseSlot::kDaycount, 0, kInt32Max, Setting::DayCount},
        {"day count 23", LeaseSlot::kDaycount, 0, 23, std::nullopt},
        {"day count 12", LeaseSlot::kDaycount, 0, 12, std::nullopt},
        {"day count 99, actuarial", LeaseSlot::kDaycount, 1, 99, std::nullopt},
        {"year length 0", LeaseSlot::kYearLength, 2, 0, Setting::YearLength},
        {"year length 366", LeaseSlot::kYearLength, 1, 366, Setting::YearLength},
        {"year length min", LeaseSlot::kYearLength, 4, kInt32Min, Setting::YearLength},
        {"year length 364", LeaseSlot::kYearLength, 2, 364, std::nullopt},
        {"year length 0, compound", LeaseSlot::kYearLength, 0, 0, std::nullopt},
        {"compounding -1", LeaseSlot::kCompounding, 0, -1, Setting::Compounding},
        {"compounding 7", LeaseSlot::kCompounding, 4, 7, Setting::Compounding},
        {"compounding 0, actuarial", LeaseSlot::kCompounding, 1, 0, Setting::Compounding},
        {"compounding 999, simple", LeaseSlot::kCompounding, 2, 999, Setting::Compounding},
        {"compounding 366, compound", LeaseSlot::kCompounding, 0, 366, Setting::Compounding},
        {"compounding max", LeaseSlot::kCompounding, 5, kInt32Max, Setting::Compounding},
        {"compounding 0, compound", LeaseSlot::kCompounding, 0, 0, std::nullopt},
        {"compounding 366, US rule", LeaseSlot::kCompounding, 5, 366, std::nullopt},
        {"compounding 999, Canadian", LeaseSlot::kCompounding, 3, 999, std::nullopt},
        {"compounding 0, Canadian", LeaseSlot::kCompounding, 3, 0, Setting::Compounding},
        {"payments 0", LeaseSlot::kPaymentsPerYear, 0, 0, Setting::PaymentsPerYear},
        {"payments -1", LeaseSlot::kPaymentsPerYear, 1, -1, Setting::PaymentsPerYear},
        {"payments 365", LeaseSlot::kPaymentsPerYear, 0, 365, Setting::PaymentsPerYear},
        {"payments min", LeaseSlot::kPaymentsPerYear, 0, kInt32Min, Setting::PaymentsPerYear},
        {"payments 52", LeaseSlot::kPaymentsPerYear, 0, 52, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the refill, the code of the row before would stay in its slot and could be
        // reported in place of the one under test.
        FillRegularLease(model.lease);
        Set(LeaseSlot::kComputeMethod, c.method);
        // Written after the method, so that on the compute method rows, where both calls go to the
        // same slot, the code under test is what remains.
        Set(c.slot, c.code);
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), c.unknown);
    }
}

// Method 3 is offered by no compute-method row; its compounding pop-up shows
// a list of its own, whose rows are exactly the codes it is calculated with.
TEST_F(LeaseCodesTest, UnderMethod3TheCompoundingListsRowsAreTheCodesCalculated)
{
    // The list is looked up by the compute method and not named here, so the test follows
    // whichever list the pop-up is given. Both lookups can come back empty, and the two assertions
    // stop the test before either result is dereferenced.
    const std::optional<std::int32_t> type =
        CodedLists::CompoundingListForComputeMethod(ComputeMethod::kCanadian);
    ASSERT_TRUE(type.has_value());
    const CodedLists::List* list = CodedLists::Find(*type);
    ASSERT_NE(list, nullptr);
    // Separator rows are left out because they are no choice a user can make, and their codes must
    // not count as shown.
    std::set<std::int32_t> rows;
    for (const CodedLists::Row& row : list->rows)
        if (!row.separator)
            rows.insert(row.code);
    // The candidates mix codes that a list may show with near misses such as 360, 364 and 366, and
    // with -1 and the largest integer. A code added to the list but not to this row of candidates
    // is not tested here.
    for (const std::int32_t code : {1, 2, 4, 6, 12, 24, 26, 52, 365, 999, 0, 360, 364, 366, -1, 7,
                                    std::numeric_limits<std::int32_t>::max()}) {
        SCOPED_TRACE(code);
        // The one expectation for all the checks below: the two predicates and the calculation
        // itself must agree with the list. If a code were added to the list alone, and were among
        // the candidates, the checks would fail for it.
        const bool shown = rows.count(code) == 1;
        FillRegularLease(model.lease);
        Set(LeaseSlot::kComputeMethod, ComputeMethod::kCanadian);
        Set(LeaseSlot::kCompounding, code);
        EXPECT_EQ(LeaseCodes::IsKnownCompounding(ComputeMethod::kCanadian, code), shown);
        EXPECT_EQ(ActuarialDaycount::IsKnownCompounding(code), shown);
        model.CalculateLease();
        // Compares two truths, so a code the list does not show may end in any result except
        // Solved.
        EXPECT_EQ(model.paymentResult() == LeaseModel::PaymentResult::Solved, shown);
    }
}

TEST_F(LeaseCodesTest, TheResidualTimingCountsOnlyForAResidualThatIsPaid)
{
    // The timings on both sides of the limit: 2 is accepted and 3 is not. In the loop each one is
    // judged three times, on a residual that is absent, on one that is paid, and on one of type
    // 99, and only the paid one may be reported.
    const std::pair<std::int32_t, std::optional<Setting>> cases[] = {
        {-1, Setting::ResidualTiming},
        {3, Setting::ResidualTiming},
        {7, Setting::ResidualTiming},
        {std::numeric_limits<std::int32_t>::max(), Setting::ResidualTiming},
        {0, std::nullopt},
        {2, std::nullopt}};
    for (const auto& [occurs, unknown] : cases) {
        SCOPED_TRACE(occurs);
        FillRegularLease(model.lease);
        // Clears the residual that the pass before set up, then writes the timing alone, so the
        // code is present in the lease while there is no payment for it to apply to.
        model.lease.options.residual = {};
        model.lease.options.residual.occurs = occurs;
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), std::nullopt); // no residual
        // Now the residual is paid and has a valid amount, so the same timing is read and an
        // unknown one is reported.
        UseFixedResidual(occurs);
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), unknown);
        // A residual of no amount adds no event: its timing is not read.
        model.lease.options.residual.type = 99;
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), std::nullopt);
    }
}

TEST_F(LeaseCodesTest, ALeaseWithAnUnknownCodeIsNotCalculatedAndKeepsTheCode)
{
    // Each of these once gave a payment as if valid: 275.81 with a total
    // interest of -0.01 for the day count, no interest at all for the
    // compute method.
    const std::pair<std::size_t, double> cases[] = {
        {LeaseSlot::kDaycount, 99},      {LeaseSlot::kComputeMethod, 99},
        {LeaseSlot::kCompounding, -1},   {LeaseSlot::kPaymentsPerYear, 0},
        {LeaseSlot::kComputeMethod, -1}, {LeaseSlot::kDaycount, kInt32Max}};
    for (const auto& [slot, code] : cases) {
        SCOPED_TRACE(slot);
        FillRegularLease(model.lease);
        // The lease is solved with good codes first, so that a valid payment and APR exist. The
        // second calculation then has to drop them, and a result left standing would show up in
        // the checks below.
        model.CalculateLease();
        ASSERT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Solved);
        Set(slot, code);
        model.CalculateLease();
        EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::NotCalculated);
        EXPECT_FALSE(model.PaymentValid());
        EXPECT_FALSE(model.AprValid());
        // The code must still be in the slot after the refused calculation. Replacing it with a
        // default would change the lease without the user's choice.
        EXPECT_EQ(model.lease.value[slot], code);
        // Nor does solving the events that stand give a figure.
        model.EventsChanged();
        EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::NotCalculated);
    }
}

TEST_F(LeaseCodesTest, AResidualWithAnUnknownTimingIsNotCalculated)
{
    // Timing 7 is the single fault of this lease. Changing nothing but the timing below makes the
    // same lease solve, which shows that the refusal came from it and leaves nothing behind.
    UseFixedResidual(7);
    model.CalculateLease();
    EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::NotCalculated);
    model.lease.options.residual.occurs = CFResidual::kOnNormalEndDate;
    model.CalculateLease();
    EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Solved);
}

TEST_F(LeaseCodesTest, EachUnknownSettingIsNamed)
{
    // The text for the compounding setting depends on the compute method: under method 4 it speaks
    // of a compounding period, under 2 and 5 of a day count period. The numbers here are therefore
    // methods and not faulty codes, except 99, which is both.
    const std::tuple<Setting, std::int32_t, std::string> cases[] = {
        {Setting::ComputeMethod, 99, "Unrecognised compute method!!"},
        {Setting::DayCount, 0,
         "Unknown daycount method, the lease is not calculated until one is chosen"},
        {Setting::YearLength, 2,
         "Unknown year length, the lease is not calculated until one is chosen"},
        {Setting::Compounding, 4,
         "Unknown compounding period, the lease is not calculated until one is chosen"},
        {Setting::Compounding, 2,
         "Unknown day count period, the lease is not calculated until one is chosen"},
        {Setting::Compounding, 5,
         "Unknown day count period, the lease is not calculated until one is chosen"},
        {Setting::PaymentsPerYear, 0,
         "Unknown payment frequency, the lease is not calculated until one is chosen"},
        {Setting::ResidualTiming, 0,
         "Unknown residual payment timing, the lease is not calculated until one is chosen"},
    };
    for (const auto& [setting, method, text] : cases) {
        // The setting is passed to the message directly and not found by judging the lease, so
        // only the method has to be written for the wording to be chosen.
        Set(LeaseSlot::kComputeMethod, method);
        EXPECT_EQ(LeaseCodes::UnknownSettingMessage(setting, model.lease), text);
    }
}

namespace {

// One edit of a payment option and what the lease then says.
struct OptionCase
{
    const char* name;
    // Runs on options that WithOptions has already cleared, so an edit has to write everything its
    // case relies on, the valid flags included.
    std::function<void(CFOptions&)> edit;
    std::optional<Setting> unknown;
};

// Fills steps that are valid in all but their count: one payment each, at 50 percent with its flag
// set. The rows are counted from 1, and row 0 is left alone.
void PercentSteps(CFStep& step, std::int32_t steps)
{
    // The count is stored as given, even when it is out of range, since that is what some cases
    // test.
    step.steps = steps;
    // The clamp keeps the writes inside the rows when the count is not usable. A count of 13 or of
    // the largest integer fills rows 1 to 12, and a count of -1 fills none.
    for (std::int32_t i = 1; i <= std::clamp(steps, 0, 12); ++i) {
        step.type[static_cast<std::size_t>(i)] = CFStep::kPercentage;
        step.substeps[static_cast<std::size_t>(i)] = 1;
        step.pct[static_cast<std::size_t>(i)] = 50;
        step.pctvalid[static_cast<std::size_t>(i)] = true;
    }
}

// The flag is set whatever the percentage is, so that 30 or -1 is refused for its size and not for
// a missing flag. A case that wants the flag missing clears it afterwards.
void PercentAdvance(CFAdvance& a, double pct)
{
    a.paymenttype = CFAdvance::kPercentOfCost;
    a.pct = pct;
    a.pctvalid = true;
}

// Leaves the timing as it was, which after WithOptions is the cleared value. The count, the type
// and the flag are all needed for the percentage to be judged at all.
void PercentResidual(CFResidual& r, double pct)
{
    r.payments = 1;
    r.type = CFResidual::kPercentOfCost;
    r.pct = pct;
    r.pctvalid = true;
}

// The counterpart for an amount: it is the amount's own flag that counts for this type, not the
// one of the percentage.
void FixedResidual(CFResidual& r, double amount)
{
    r.payments = 1;
    r.type = CFResidual::kFixedAmount;
    r.amt = amount;
    r.amtvalid = true;
}

// A schedule of fixed-amount steps, each an amount and its payments.
void FixedSteps(CFStep& step, std::initializer_list<std::pair<double, std::int32_t>> rows)
{
    // The count starts again from 0 and grows with the rows, and the increment comes before the
    // use, so the first pair lands in row 1. Two pairs leave a count of 2 with rows 1 and 2
    // filled. Rows of an earlier, longer schedule are not cleared, but they lie past the count.
    step.steps = 0;
    for (const auto& [amount, payments] : rows) {
        const auto i = static_cast<std::size_t>(++step.steps);
        step.type[i] = CFStep::kFixedAmount;
        step.substeps[i] = payments;
        step.amt[i] = amount;
        step.amtvalid[i] = true;
    }
}

// Months are counted from 1 for January to 12 for December. Selecting the month matters as much as
// the amount, since the type of a month that is not selected is not judged.
void FixedMonth(CFSeasonal& seasonal, std::size_t month, double amount)
{
    seasonal.month[month] = true;
    seasonal.monthtype[month] = CFStep::kFixedAmount;
    seasonal.monthamt[month] = amount;
    seasonal.monthamtvalid[month] = true;
}

} // namespace

TEST_F(LeaseCodesTest, APaymentOptionGivesNoFigureForACodeNoRowOfItsSheetShows)
{
    // The options hold their codes as 32-bit integers, so the limits are taken as integers here
    // and not from the doubles used for the slots.
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The edits are stored now and run only after the loops that build them have ended. They must
    // therefore capture the code by value, as a reference to the loop variable would be dangling
    // by then.
    std::vector<OptionCase> cases;
    for (const std::int32_t code : {-1, 4, 99, kMin, kMax, 100})
        cases.push_back({"advance type", [code](CFOptions& o) { o.advance.paymenttype = code; },
                         // 99, a percentage of cost, without a valid percentage
                         code == 99 ? Setting::AdvanceValue : Setting::AdvanceType});
    // 13 is the first count past the twelve rows. The step up and step down schedules get the same
    // codes but must be reported as different settings.
    for (const std::int32_t code : {-1, 13, 20, 99, kMin, kMax}) {
        cases.push_back({"step up count", [code](CFOptions& o) { PercentSteps(o.stepup, code); },
                         Setting::StepUpCount});
        cases.push_back({"step down count",
                         [code](CFOptions& o) { PercentSteps(o.stepdown, code); },
                         Setting::StepDownCount});
    }
    // Both edges of the range are here: 0 and 13 are refused, while a step of 12 payments is
    // accepted further down.
    for (const std::int32_t code : {-1, 0, 13, 99, kMin, kMax}) {
        cases.push_back({"step payments",
                         [code](CFOptions& o) {
                             // Row 1 stays valid and the bad code goes into row 2, so a check that
                             // looked at the first row alone would miss it.
                             PercentSteps(o.stepup, 2);
                             o.stepup.substeps[2] = code;
                         },
                         Setting::StepUpPayments});
        cases.push_back({"step down payments",
                         [code](CFOptions& o) {
                             PercentSteps(o.stepdown, 1);
                             o.stepdown.substeps[1] = code;
                         },
                         Setting::StepDownPayments});
    }
    for (const std::int32_t code : {-1, 3, 99, kMin, kMax}) {
        cases.push_back({"step type",
                         [code](CFOptions& o) {
                             PercentSteps(o.stepup, 1);
                             o.stepup.type[1] = code;
                         },
                         Setting::StepUpType});
        cases.push_back({"seasonal type",
                         [code](CFOptions& o) {
                             // The month must be selected for its type to be read. The same kind
                             // of code in a month not selected is accepted in a case below.
                             o.seasonal.month[3] = true;
                             o.seasonal.monthtype[3] = code;
                         },
                         Setting::SeasonalType});
        cases.push_back({"residual type",
                         [code](CFOptions& o) {
                             // Starts from a residual that is valid in full and then spoils its
                             // type alone, so that no other residual setting can be reported
                             // first.
                             PercentResidual(o.residual, 10);
                             o.residual.type = code;
                         },
                         // 99 is the sheet's "none" row
                         code == 99 ? std::nullopt : std::optional(Setting::ResidualType)});
    }
    cases.push_back({"residual count no whole number",
                     [](CFOptions& o) {
                         PercentResidual(o.residual, 10);
                         o.residual.payments = kNotACode;
                     },
                     Setting::ResidualCount});
    cases.push_back({"two residual payments",
                     [](CFOptions& o) {
                         // One payment is what the valid residual has. A second one is reported as
                         // a wrong count, although the type and the percentage are good.
                         PercentResidual(o.residual, 10);
                         o.residual.payments = 2;
                     },
                     Setting::ResidualCount});
    // What a sheet can store stays calculable.
    cases.push_back({"twelve steps of twelve payments",
                     [](CFOptions& o) {
                         // Twelve steps of twelve make 144 payments, far more than the regular
                         // lease has. That is no unknown code, so the lease must not be refused
                         // for it.
                         PercentSteps(o.stepup, 12);
                         for (std::size_t i = 1; i <= 12; ++i)
                             o.stepup.substeps[i] = 12;
                     },
                     std::nullopt});
    // The sheet selects at most six months.
    const auto months = [](std::size_t count) {
        // Selects the months from January up to the count and makes them interest only, a type
        // that needs no value. This leaves the number of months as the only thing that can be at
        // fault. The count is captured by value because the edit outlives this call.
        return [count](CFOptions& o) {
            for (std::size_t m = 1; m <= count; ++m) {
                o.seasonal.month[m] = true;
                o.seasonal.monthtype[m] = CFStep::kInterestOnly;
            }
        };
    };
    cases.push_back({"six seasonal months", months(6), std::nullopt});
    cases.push_back({"seven seasonal months", months(7), Setting::SeasonalSelected});
    cases.push_back({"twelve seasonal months", months(12), Setting::SeasonalSelected});
    cases.push_back({"an unselected month of an unknown type",
                     [](CFOptions& o) { o.seasonal.monthtype[3] = 99; }, std::nullopt});
    cases.push_back({"rows past the step count",
                     [](CFOptions& o) {
                         // The count says one step, so row 2 is not part of the schedule, and its
                         // type of 99 and its -1 payments must not be read.
                         PercentSteps(o.stepup, 1);
                         o.stepup.type[2] = 99;
                         o.stepup.substeps[2] = -1;
                     },
                     std::nullopt});
    cases.push_back({"a present residual shown as none",
                     [](CFOptions& o) {
                         PercentResidual(o.residual, 10);
                         o.residual.type = 99;
                     },
                     std::nullopt});
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        WithOptions(c.edit);
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), c.unknown);
        model.CalculateLease();
        // Only a fault in the options may lead to NotCalculated, and such a fault must lead to it.
        // For the accepted cases the test does not ask for Solved, since a lease with known codes
        // may still end in another result.
        EXPECT_EQ(model.paymentResult() == LeaseModel::PaymentResult::NotCalculated,
                  c.unknown.has_value());
    }
}

TEST_F(LeaseCodesTest, AnOptionValueNotValidOrBeyondItsSheetsLimitsGivesNoFigure)
{
    // These cases keep known codes and spoil the value: the flag is missing, the number is past
    // its limit, or two options are too large together. Only the judgement is tested, nothing is
    // calculated.
    const OptionCase cases[] = {
        {"advance percentage not valid",
         [](CFOptions& o) {
             // 5 percent is within the limits, so clearing the flag is the one thing that can make
             // this advance faulty.
             PercentAdvance(o.advance, 5);
             o.advance.pctvalid = false;
         },
         Setting::AdvanceValue},
        {"advance of 30 %", [](CFOptions& o) { PercentAdvance(o.advance, 30); },
         Setting::AdvanceValue},
        {"advance of -1 %", [](CFOptions& o) { PercentAdvance(o.advance, -1); },
         Setting::AdvanceValue},
        {"advance of 25 %", [](CFOptions& o) { PercentAdvance(o.advance, 25); }, std::nullopt},
        {"step percentage not valid",
         [](CFOptions& o) {
             PercentSteps(o.stepup, 2);
             o.stepup.pctvalid[2] = false;
         },
         Setting::StepUpValue},
        {"step of 201 %",
         [](CFOptions& o) {
             PercentSteps(o.stepdown, 1);
             o.stepdown.pct[1] = 201;
         },
         Setting::StepDownValue},
        {"step amount not valid",
         [](CFOptions& o) {
             // The helper set the flag of the percentage, but the type is changed to a fixed
             // amount, whose own flag was never set. An amount of 100 is then not valid, whatever
             // the percentage says.
             PercentSteps(o.stepup, 1);
             o.stepup.type[1] = CFStep::kFixedAmount;
             o.stepup.amt[1] = 100;
         },
         Setting::StepUpValue},
        {"interest-only step needs no value",
         [](CFOptions& o) {
             PercentSteps(o.stepup, 1);
             o.stepup.type[1] = CFStep::kInterestOnly;
             o.stepup.pctvalid[1] = false;
         },
         std::nullopt},
        {"seasonal amount not valid",
         [](CFOptions& o) {
             o.seasonal.month[6] = true;
             o.seasonal.monthtype[6] = CFStep::kFixedAmount;
         },
         Setting::SeasonalValue},
        {"seasonal of -5 %",
         [](CFOptions& o) {
             o.seasonal.month[6] = true;
             o.seasonal.monthpct[6] = -5;
             o.seasonal.monthpctvalid[6] = true;
         },
         Setting::SeasonalValue},
        {"residual of 1,000 % of cost", [](CFOptions& o) { PercentResidual(o.residual, 1000); },
         Setting::ResidualValue},
        // Each limits the other; the residual is named first.
        {"advance and residual together above the cost",
         [](CFOptions& o) {
             // 80 and 25 percent come to 105 percent of the cost, though an advance of 25 percent
             // is accepted when it stands alone.
             PercentResidual(o.residual, 80);
             PercentAdvance(o.advance, 25);
         },
         Setting::ResidualValue},
        {"residual of 100.5 %", [](CFOptions& o) { PercentResidual(o.residual, 100.5); },
         Setting::ResidualValue},
        {"step amounts and a residual together above the largest lease",
         [](CFOptions& o) {
             // The residual takes 50,000,000 and the step 12 x 5,000,000 = 60,000,000. Together
             // they make 110,000,000, above the largest lease of 100,000,000.
             PercentResidual(o.residual, 10);
             o.residual.type = CFResidual::kFixedAmount;
             o.residual.amt = 5e7;
             o.residual.amtvalid = true;
             PercentSteps(o.stepup, 1);
             o.stepup.type[1] = CFStep::kFixedAmount;
             o.stepup.substeps[1] = 12;
             o.stepup.amt[1] = 5e6;
             o.stepup.amtvalid[1] = true;
         },
         Setting::ResidualValue},
        {"residual amount not valid",
         [](CFOptions& o) {
             // The percentage of 10 stays in the residual with its flag set, but it no longer
             // counts once the type is a fixed amount.
             PercentResidual(o.residual, 10);
             o.residual.type = CFResidual::kFixedAmount;
             o.residual.amt = 0;
         },
         Setting::ResidualValue},
        {"residual amount above the largest lease",
         [](CFOptions& o) {
             PercentResidual(o.residual, 10);
             o.residual.type = CFResidual::kFixedAmount;
             o.residual.amt = 2e8;
             o.residual.amtvalid = true;
         },
         Setting::ResidualValue},
        {"residual of 10 %", [](CFOptions& o) { PercentResidual(o.residual, 10); }, std::nullopt},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        WithOptions(c.edit);
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), c.unknown);
    }
}

// The amount the options leave is taken at the amount decimals, as whole
// within the error of the terms it was computed from, and a fixed total at
// its decimal value likewise; the comparisons themselves are as the sheets
// make them. Unrounded, as the limits were laid down, 23.92 % of the largest
// lease leaves 76,079,999.99999999 in doubles, and fixed amounts that take
// exactly the 76,080,000 left were refused, though the step sheet's cap
// offered them and the smallest lease amount for them is 100,000,000.
TEST_F(LeaseCodesTest, FixedAmountsThatTakeExactlyWhatIsLeftFitAndAPartOfAUnitMoreDoesNot)
{
    // Each beside an advance of 23.92 %.
    const OptionCase cases[] = {
        {"step up of 5 x 15,216,000",
         [](CFOptions& o) {
             // The advance takes 23,920,000 of 100,000,000 and leaves 76,080,000, which is exactly
             // 5 x 15,216,000.
             FixedSteps(o.stepup, {{15216000, 5}});
         },
         std::nullopt},
        {"step down of 5 x 15,216,000",
         [](CFOptions& o) {
             FixedSteps(o.stepdown, {{15216000, 5}});
         },
         std::nullopt},
        {"a unit more",
         [](CFOptions& o) {
             // 4 x 15,216,000 + 15,216,000.01 = 76,080,000.01, one cent more than is left.
             FixedSteps(o.stepup, {{15216000, 4}, {15216000.01, 1}});
         },
         Setting::StepUpValue},
        {"a thousandth of a unit more",
         [](CFOptions& o) {
             // The excess of 0.001 would vanish if the total of the steps were rounded to cents
             // before it is compared. It must still be refused, so that total may not be rounded
             // in this way.
             FixedSteps(o.stepup, {{15216000, 4}, {15216000.001, 1}});
         },
         Setting::StepUpValue},
        // 3,789,871.95 + 72,290,128.05, which doubles add to 76,080,000.00000001.
        {"two steps whose total is exactly what is left",
         [](CFOptions& o) {
             FixedSteps(o.stepup, {{1263290.65, 3}, {24096709.35, 3}});
         },
         std::nullopt},
        // The regular payments run from February 2024 to December 2026: a
        // month from May on is paid three times, with or without the steps.
        {"a seasonal month paid three times of all that is left",
         [](CFOptions& o) { FixedMonth(o.seasonal, 8, 25360000); }, std::nullopt},
        {"a seasonal month paid three times of a part of a unit more",
         [](CFOptions& o) { FixedMonth(o.seasonal, 8, 25360000.01); }, Setting::SeasonalValue},
        {"a seasonal month that takes all that is left each of three times",
         [](CFOptions& o) { FixedMonth(o.seasonal, 8, 76080000); }, Setting::SeasonalValue},
        {"a seasonal month of a unit more",
         [](CFOptions& o) { FixedMonth(o.seasonal, 4, 76080000.01); }, Setting::SeasonalValue},
        // 3 x 1,263,290.65 + 3 x 24,096,709.35 again.
        {"a seasonal month paid three times of what the steps leave",
         [](CFOptions& o) {
             FixedSteps(o.stepup, {{1263290.65, 3}});
             FixedMonth(o.seasonal, 8, 24096709.35);
         },
         std::nullopt},
        {"a seasonal month of a unit more than the steps leave",
         [](CFOptions& o) {
             // The steps take 3 x 1,263,290.65 = 3,789,871.95 and leave 72,290,128.05, so even a
             // single April payment is one cent too large.
             FixedSteps(o.stepup, {{1263290.65, 3}});
             FixedMonth(o.seasonal, 4, 72290128.06);
         },
         Setting::SeasonalValue},
        // The months are paid every year: they share what is left over the
        // term, 18 payments from July to December.
        {"six seasonal months that share all that is left over the term",
         [](CFOptions& o) {
             // Five months paid three times take 15 x 4,226,666.66 = 63,399,999.90, and December
             // takes 3 x 4,226,666.70 = 12,680,000.10. The sum is exactly 76,080,000, which is why
             // December differs from the others by four cents.
             for (std::size_t m = 7; m <= 11; ++m)
                 FixedMonth(o.seasonal, m, 4226666.66);
             FixedMonth(o.seasonal, 12, 4226666.70);
         },
         std::nullopt},
        {"six seasonal months that share all that is left within a year",
         [](CFOptions& o) {
             // One round of the six months takes 6 x 12,680,000 = 76,080,000 and would fit. Over
             // the term January is paid twice and the others three times, 17 payments in all,
             // which comes to 215,560,000.
             for (std::size_t m = 1; m <= 6; ++m)
                 FixedMonth(o.seasonal, m, 12680000);
         },
         Setting::SeasonalValue},
        {"six seasonal months that each take all that is left",
         [](CFOptions& o) {
             for (std::size_t m = 1; m <= 6; ++m)
                 FixedMonth(o.seasonal, m, 76080000);
         },
         Setting::SeasonalValue},
        {"seasonal months and a residual that pass what is left together",
         [](CFOptions& o) {
             // Paid once each, the months and the residual come to 76,080,000.01. The fault is
             // named on the months and not on the residual, unlike an advance and a residual that
             // are too large together.
             FixedMonth(o.seasonal, 2, 40000000);
             FixedMonth(o.seasonal, 8, 30000000);
             FixedResidual(o.residual, 6080000.01);
         },
         Setting::SeasonalValue},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The advance is written before the edit of the case, so a case may build on it. Capturing
        // the case by reference is fine here, because WithOptions runs the edit before it returns.
        WithOptions([&c](CFOptions& o) {
            PercentAdvance(o.advance, 23.92);
            c.edit(o);
        });
        // The largest lease: the seasonal months share what the others
        // leave of the lease's own amount.
        Set(LeaseSlot::kAmount, 100'000'000);
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), c.unknown);
        // What fits asks for no lease above the largest.
        if (c.unknown == std::nullopt) {
            // A lease that is judged to fit must not need more than the largest amount, or the
            // judgement and the minimum shown to the user would contradict each other.
            EXPECT_LE(model.MinimumLeaseAmount(), 100'000'000);
        }
    }
}

// Each seasonal month is paid every year of the term. Beside an advance of
// 23.92 % the lease leaves 76,080,000 of the largest amount; on 48 monthly
// payments from 15 February 2024 (the advance takes the first) July to
// December fall 24 times in the regular payments. A term changed after the
// months were set is judged by the lease as it stands.
TEST_F(LeaseCodesTest, SeasonalMonthsAreJudgedAsTheTermPaysThem)
{
    struct MonthsCase
    {
        const char* name;
        // All the payments of the lease, the one the advance takes included: 13 leaves 12 regular
        // payments, and 48 leaves 47.
        double payments;
        double each;
        std::optional<Setting> unknown;
    };
    // At 48 payments the six months are paid 24 times, so 3,170,000 each takes exactly 76,080,000,
    // and one cent more on each goes over by 0.24. At 13 payments they are paid 6 times, so
    // 12,680,000 each takes the same total.
    const MonthsCase cases[] = {
        {"a year's share on 48 payments", 48, 12680000, Setting::SeasonalValue},
        {"the term's share and a cent", 48, 3170000.01, Setting::SeasonalValue},
        {"the term's share", 48, 3170000, std::nullopt},
        // 12 regular payments, February 2024 to January 2025: each month once.
        {"a year's share on a year of payments", 13, 12680000, std::nullopt},
    };
    for (const MonthsCase& c : cases) {
        SCOPED_TRACE(c.name);
        WithOptions([&c](CFOptions& o) {
            PercentAdvance(o.advance, 23.92);
            for (std::size_t m = 7; m <= 12; ++m)
                FixedMonth(o.seasonal, m, c.each);
        });
        Set(LeaseSlot::kPayments, c.payments);
        Set(LeaseSlot::kAmount, 100'000'000);
        Set(LeaseSlot::kRate, 8);
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), c.unknown);
        if (c.unknown == std::nullopt) {
            // The months the lease holds leave it a payment of its own.
            model.CalculateLease();
            ASSERT_TRUE(model.PaymentValid());
            // Variable is the payment that is solved for. Months that took more than the lease
            // leaves them would push it below 0.
            EXPECT_GE(model.cf.variable(), 0);
        }
    }
    // The year's share, taken on a year of payments, no longer fits the term
    // made 48 payments: the months together are at fault, not one of them.
    Set(LeaseSlot::kPayments, 48);
    // The options of the last row above still stand, and only the term has changed. 24 x
    // 12,680,000 = 304,320,000 is now far past 76,080,000. A row added at the end of that table
    // would change what is judged here.
    EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), Setting::SeasonalValue);
    const std::optional<LeaseCodes::OptionFault> fault = LeaseCodes::JudgeOptions(model.lease);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(LeaseCodes::OptionFaultMessage(*fault),
              "The total of the seasonal payments is outside its limits, the lease is not "
              "calculated until it is changed");
}

// The months share what the other options leave of the lease's own amount,
// not of the largest lease: six months of 1,000 on a lease of 10,000 fit a
// year of payments, and a term made 48 payments, or an amount lowered, after
// they were set puts their total at fault (it solved at a payment of
// -472.76). Months the term never pays take nothing.
TEST_F(LeaseCodesTest, SeasonalMonthsShareTheLeasesOwnAmount)
{
    struct AmountCase
    {
        const char* name;
        double amount;
        double payments;
        double each;
        // A percentage of cost, where 0 stands for a lease without an advance.
        double advance;
        std::optional<Setting> unknown;
    };
    // Regular payments from February 2024: July to December are each paid
    // once on 13 payments, four times on 48.
    const AmountCase cases[] = {
        {"a year of payments", 10'000, 13, 1000, 0, std::nullopt},
        {"the term made 48 payments", 10'000, 48, 1000, 0, Setting::SeasonalValue},
        {"all of the amount", 24'000, 48, 1000, 0, std::nullopt},
        {"a cent more than the amount", 23'999.99, 48, 1000, 0, Setting::SeasonalValue},
        {"all an advance of 25 % leaves", 8'000, 13, 1000, 25, std::nullopt},
        {"more than an advance of 25 % leaves", 7'999.99, 13, 1000, 25, Setting::SeasonalValue},
        {"months the term never pays", 10'000, 5, 6000, 0, std::nullopt},
    };
    // The six months cost 6,000 when paid once and 24,000 when paid four times. A lease of 8,000
    // less 25 percent leaves exactly 6,000 and fits, while one cent off the amount does not. On 5
    // payments the term ends before July, so six months of 6,000 each cost nothing.
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.name);
        WithOptions([&c](CFOptions& o) {
            // For 0 the advance is left cleared, and is not set as a valid percentage of 0.
            if (c.advance > 0)
                PercentAdvance(o.advance, c.advance);
            for (std::size_t m = 7; m <= 12; ++m)
                FixedMonth(o.seasonal, m, c.each);
        });
        Set(LeaseSlot::kAmount, c.amount);
        Set(LeaseSlot::kPayments, c.payments);
        EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), c.unknown);
        model.CalculateLease();
        // A lease at fault yields no figure; one that fits never solves below 0.
        EXPECT_EQ(model.PaymentValid(), c.unknown == std::nullopt);
        if (model.PaymentValid()) {
            EXPECT_GE(model.cf.variable(), 0);
        }
    }
    // Steps that take more than the amount before the months leave the
    // amount below its minimum, which holds the lease back in its field: the
    // months are not named for it.
    WithOptions([](CFOptions& o) {
        // 2 x 6,000 = 12,000 is already more than the lease of 10,000, before the 100 in July is
        // counted.
        FixedSteps(o.stepup, {{6000, 2}});
        FixedMonth(o.seasonal, 7, 100);
    });
    Set(LeaseSlot::kAmount, 10'000);
    Set(LeaseSlot::kPayments, 13);
    EXPECT_EQ(LeaseCodes::UnknownSetting(model.lease), std::nullopt);
    // This is where the shortfall shows up: the smallest amount for these options lies above the
    // lease's own 10,000, although no setting is reported.
    EXPECT_GT(model.MinimumLeaseAmount(), 10'000);
}

TEST_F(LeaseCodesTest, EachOptionAtFaultIsNamed)
{
    // Here the setting is found by judging the lease, and the text is then built from that same
    // lease. The step number and the month in a message must therefore be those of the row at
    // fault.
    const std::pair<std::function<void(CFOptions&)>, std::string> cases[] = {
        {[](CFOptions& o) { o.advance.paymenttype = 7; },
         "Unknown advance payments, the lease is not calculated until one is chosen"},
        {[](CFOptions& o) { PercentSteps(o.stepup, 20); },
         "Unknown number of steps of the step up payments, the lease is not calculated until "
         "one is chosen"},
        {[](CFOptions& o) {
             // Steps 1 and 2 are valid, so the message has to find its way to step 3 and its 13
             // payments.
             PercentSteps(o.stepdown, 3);
             o.stepdown.substeps[3] = 13;
         },
         "Unknown number of payments in step 3 of the step down payments, the lease is not "
         "calculated until one is chosen"},
        {[](CFOptions& o) {
             PercentSteps(o.stepup, 2);
             o.stepup.type[2] = -1;
         },
         "Unknown type of step 2 of the step up payments, the lease is not calculated until one "
         "is chosen"},
        {[](CFOptions& o) {
             o.seasonal.month[3] = true;
             o.seasonal.monthtype[3] = 99;
         },
         "Unknown type of the seasonal payment in March, the lease is not calculated until one "
         "is chosen"},
        {[](CFOptions& o) {
             // The percentage is written without its flag, so the text says that the value is not
             // valid, and not that it is outside its limits.
             o.seasonal.month[12] = true;
             o.seasonal.monthpct[12] = 50;
         },
         "The value of the seasonal payment in December is not valid, the lease is not "
         "calculated until it is changed"},
        {[](CFOptions& o) {
             // Either amount alone is below the largest lease of 100,000,000, but the two together
             // are 120,000,000. The text names the total, since neither January nor July can be
             // singled out.
             FixedMonth(o.seasonal, 1, 60000000);
             FixedMonth(o.seasonal, 7, 60000000);
         },
         "The total of the seasonal payments is outside its limits, the lease is not "
         "calculated until it is changed"},
        {[](CFOptions& o) { PercentResidual(o.residual, 1000); },
         "The residual payment value is outside its limits, the lease is not calculated until "
         "it is changed"},
        {[](CFOptions& o) {
             PercentResidual(o.residual, 10);
             o.residual.type = 13;
         },
         "Unknown residual payment type, the lease is not calculated until one is chosen"},
    };
    for (const auto& [edit, text] : cases) {
        SCOPED_TRACE(text);
        WithOptions(edit);
        const std::optional<Setting> unknown = LeaseCodes::UnknownSetting(model.lease);
        ASSERT_TRUE(unknown.has_value());
        EXPECT_EQ(LeaseCodes::UnknownSettingMessage(*unknown, model.lease), text);
    }
}

TEST_F(LeaseCodesTest, ALeaseThatStopsBeingCalculableKeepsNoEventsOrPayment)
{
    // Calculated under compute method 1, where the day count is not read;
    // then compound interest reads the unknown day count.
    Set(LeaseSlot::kComputeMethod, ComputeMethod::kActuarial);
    // The unknown day count stays in the lease for the whole test. Whether it matters is switched
    // by the compute method alone.
    Set(LeaseSlot::kDaycount, 99);
    model.CalculateLease();
    // These checks make sure there are events and a payment to lose. Without them the zeros
    // expected below could be met by a lease that was never calculated.
    ASSERT_EQ(model.paymentResult(), LeaseModel::PaymentResult::Solved);
    ASSERT_GT(model.cf.GetEventCount(), 0);
    ASSERT_GT(model.cf.variable(), 0);
    // Both ways of solving must clear the old figures: the full calculation, and the one that
    // starts from the events that stand.
    for (const auto pass : {&LeaseModel::CalculateLease, &LeaseModel::EventsChanged}) {
        // Solves again under method 1 at the start of each pass. The first pass empties the model,
        // so without this call the second would begin with nothing to clear.
        model.CalculateLease();
        Set(LeaseSlot::kComputeMethod, ComputeMethod::kCompound);
        (model.*pass)();
        EXPECT_EQ(model.paymentResult(), LeaseModel::PaymentResult::NotCalculated);
        // Written as less than 1, so the test does not depend on how an empty event list is
        // counted below that.
        EXPECT_LT(model.cf.GetEventCount(), 1);
        EXPECT_EQ(model.cf.variable(), 0);
        EXPECT_EQ(model.apr, 0);
        EXPECT_EQ(model.datacount, 0);
        // Goes back to the method that does not read the day count, so that the calculation at the
        // start of the next pass can succeed.
        Set(LeaseSlot::kComputeMethod, ComputeMethod::kActuarial);
    }
}
