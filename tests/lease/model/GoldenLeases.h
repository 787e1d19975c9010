/*
 * Each group function adds named leases to a Builder, which starts from the same base lease,
 * applies the group's edit at once and stores the result. GoldenLeases runs the groups in a fixed
 * order and hands over the whole list. The entries hold only input and no expected figures, so a
 * test that uses them has to bring its own measure. The random group draws from a constant seed,
 * and a change to one of its draws moves those that follow.
 */
#pragma once
// A table of leases that between them take every path of a calculation:
// every compute method, day count, compounding frequency, payment frequency,
// rounding method and decimals, the US rule, every date adjustment, every
// payment option in its kinds and timings, and 1 to 720 payments. One axis
// at a time is varied around a plain monthly lease, and a seeded mix
// combines them all.
#include "support/LeaseTestSupport.h"

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

// The name tells which axis values made the lease, so that a failure can be traced to its group.
struct GoldenLease
{
    std::string name;
    CFLeaseRecord lease;
};

namespace GoldenLeaseTable {

using Edit = std::function<void(CFLeaseRecord&)>;

// Sets the value together with its valid flag. Where a group writes lease.value directly, the flag
// stays as the base lease has it.
inline void Set(CFLeaseRecord& lease, std::size_t slot, double value)
{
    lease.value[slot] = value;
    lease.valid[slot] = true;
}

// 25,000 over 36 monthly payments at 7.25 %, compound interest on act/365 F
// with monthly compounding, amounts rounded to nearest cents.
inline CFLeaseRecord Base()
{
    // The regular lease fills the whole record, so it has to come first: the lines after it
    // replace some of its fields.
    CFLeaseRecord lease;
    FillRegularLease(lease);
    Set(lease, LeaseSlot::kRate, 7.25);
    Set(lease, LeaseSlot::kAmount, 25000);
    lease.value[LeaseSlot::kDaycount] = 0;
    return lease;
}

// Types 1 to 3 are a number of payments and leave pct unused; only CFAdvance::kPercentOfCost reads
// it.
inline void Advance(CFLeaseRecord& lease, std::int32_t paymenttype, double pct = 0)
{
    lease.options.advance.paymenttype = paymenttype;
    lease.options.advance.pct = pct;
    lease.options.advance.pctvalid = true;
}

struct StepRow
{
    std::int32_t payments;
    std::int32_t type;
    double value; // percent or amount by type
};

// Row i goes to element i + 1, since steps are numbered from 1. The value is stored both as
// percentage and as amount, and the type decides which one counts. Elements past the rows keep
// what they held but are out of use. More than 12 rows would run past the arrays.
inline void Steps(CFStep& step, const std::vector<StepRow>& rows)
{
    step.steps = static_cast<std::int32_t>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        step.substeps[i + 1] = rows[i].payments;
        step.type[i + 1] = rows[i].type;
        step.pct[i + 1] = rows[i].value;
        step.amt[i + 1] = rows[i].value;
        step.pctvalid[i + 1] = true;
        step.amtvalid[i + 1] = true;
    }
}

// Step schedules: a rising percentage, a mix of every kind, and a long one.
inline const std::array<std::vector<StepRow>, 3>& StepSchedules()
{
    // The schedules take 6, 8 and 42 payments, which the groups below rely on when they choose the
    // number of payments. The table is static, so the reference stays good after the call.
    static const std::array<std::vector<StepRow>, 3> schedules = {{
        {{3, CFStep::kPercentage, 40}, {3, CFStep::kPercentage, 70}},
        {{2, CFStep::kPercentage, 10},
         {1, CFStep::kInterestOnly, 0},
         {4, CFStep::kFixedAmount, 350},
         {1, CFStep::kPercentage, 125}},
        {{12, CFStep::kPercentage, 50},
         {12, CFStep::kFixedAmount, 200},
         {6, CFStep::kInterestOnly, 0},
         {12, CFStep::kPercentage, 90}},
    }};
    return schedules;
}

inline void Seasonal(CFLeaseRecord& lease, std::int32_t pattern)
{
    CFSeasonal& s = lease.options.seasonal;
    // Months are numbered from 1, January. As with the steps, the value is stored as percentage
    // and as amount, and the type picks one.
    auto month = [&s](std::size_t m, std::int32_t type, double value) {
        s.month[m] = true;
        s.monthtype[m] = type;
        s.monthpct[m] = value;
        s.monthamt[m] = value;
        s.monthpctvalid[m] = true;
        s.monthamtvalid[m] = true;
    };
    switch (pattern) {
    case 0:
        month(7, CFStep::kPercentage, 50);
        month(8, CFStep::kPercentage, 50);
        break;
    case 1:
        month(1, CFStep::kFixedAmount, 250);
        month(6, CFStep::kInterestOnly, 0);
        month(12, CFStep::kPercentage, 200);
        break;
    default:
        // Six months, the most the sheet selects. The remainder spreads the type codes: months 2,
        // 5 and 11 get 2, months 3 and 9 get 0, month 10 gets 1. The values run from 62 to 71,
        // each different, so that mixed-up months would show.
        for (std::size_t m : {2u, 3u, 5u, 9u, 10u, 11u})
            month(m, static_cast<std::int32_t>(m % 3), 60 + static_cast<double>(m));
        break;
    }
}

inline void Residual(CFLeaseRecord& lease, std::int32_t type, double value, std::int32_t occurs)
{
    CFResidual& r = lease.options.residual;
    // A residual is present only if its payments are not 0; without this line the type and the
    // values would count for nothing.
    r.payments = 1;
    r.type = type;
    r.pct = value;
    r.amt = value;
    r.pctvalid = true;
    r.amtvalid = true;
    r.occurs = occurs;
}

class Builder
{
public:
    // Each edit works on a fresh base lease, so nothing carries over from one entry to the next.
    // The edit has run when Add returns and is not kept.
    void Add(const std::string& name, const Edit& edit)
    {
        CFLeaseRecord lease = Base();
        edit(lease);
        leases_.push_back({name, lease});
    }
    // Moves the list out, so it is to be called once, after the last Add.
    std::vector<GoldenLease> Take() { return std::move(leases_); }

private:
    std::vector<GoldenLease> leases_;
};

// Shortens a number for use in a name. std::to_string writes six decimals: 7.75 comes as
// "7.750000" and becomes "7.75", and 10 comes as "10.000000" and becomes "10". The point stops the
// first loop, which is what saves the zeros of whole numbers. Differences beyond the sixth decimal
// are lost.
inline std::string N(double x)
{
    std::string s = std::to_string(x);
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return s;
}

// Pairs the 6 methods with 13 compounding values, 78 leases. Method 2 gets a year of 360 days, the
// others one of 365.
inline void ComputeMethods(Builder& b)
{
    const std::int32_t frequencies[] = {0, 1, 2, 4, 6, 12, 24, 26, 52, 360, 365, 366, 999};
    for (std::int32_t method = 0; method <= 5; ++method) {
        for (std::int32_t cpy : frequencies) {
            b.Add("method " + N(method) + " cpy " + N(cpy), [=](CFLeaseRecord& l) {
                l.value[LeaseSlot::kComputeMethod] = method;
                l.value[LeaseSlot::kCompounding] = cpy;
                l.value[LeaseSlot::kYearLength] = method == 2 ? 360 : 365;
            });
        }
    }
}

inline void DayCounts(Builder& b)
{
    // The codes are not continuous: 13 to 20 are left out.
    const std::int32_t codes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23};
    for (std::int32_t code : codes) {
        for (std::int32_t cpy : {12, 0, 1, 999}) {
            b.Add("daycount " + N(code) + " cpy " + N(cpy), [=](CFLeaseRecord& l) {
                l.value[LeaseSlot::kDaycount] = code;
                l.value[LeaseSlot::kCompounding] = cpy;
                // Month ends and a leap day cross the conventions' rules.
                Set(l, LeaseSlot::kLeaseDate, Day(2023, 12, 31));
                // From 31 December to 29 February are 60 actual days, but 59 if months have 30
                // days and only the 31st is moved to the 30th, so the conventions give different
                // first periods.
                Set(l, LeaseSlot::kFirstPaymentDate, Day(2024, 2, 29));
                l.value[LeaseSlot::kAdjustDates] = 1;
            });
        }
    }
}

inline void Rounding(Builder& b)
{
    for (std::int32_t method = 0; method <= 3; ++method) {
        for (std::int32_t decimals : {0, 2, 3, 9}) {
            for (std::int32_t compute : {0, 1, 2}) {
                b.Add("rounding " + N(method) + " decimals " + N(decimals) + " method " +
                          N(compute),
                      [=](CFLeaseRecord& l) {
                          l.value[LeaseSlot::kRoundingMethod] = method;
                          l.value[LeaseSlot::kAmountDecimals] = decimals;
                          // Percentages keep 4 decimals while the amount decimals vary, and go to
                          // 9 only together with them.
                          l.value[LeaseSlot::kPercentageDecimals] = decimals == 9 ? 9 : 4;
                          l.value[LeaseSlot::kComputeMethod] = compute;
                          // An amount with cents and a rate with three decimals, in place of the
                          // round figures of the base lease.
                          Set(l, LeaseSlot::kAmount, 12345.67);
                          Set(l, LeaseSlot::kRate, 9.875);
                      });
            }
        }
    }
}

inline void USRule(Builder& b)
{
    // A low first step leaves the payments short of the interest: the US rule
    // holds the unpaid interest apart.
    for (std::int32_t method : {2, 5, 0, 1}) {
        for (bool usRule : {false, true}) {
            for (std::int32_t cpy : {0, 12, 366}) {
                b.Add("us rule " + N(usRule) + " method " + N(method) + " cpy " + N(cpy),
                      [=](CFLeaseRecord& l) {
                          l.value[LeaseSlot::kComputeMethod] = method;
                          // The US rule is switched by the slot's valid flag, not by its value.
                          l.valid[LeaseSlot::kUSRule] = usRule;
                          l.value[LeaseSlot::kCompounding] = cpy;
                          // A month's interest at 18 % on 25,000 is about 375, well above the
                          // fixed 100 of the second step. The two steps take 12 of the 48
                          // payments, which leaves 36 regular ones to repay the debt.
                          Set(l, LeaseSlot::kRate, 18);
                          Set(l, LeaseSlot::kPayments, 48);
                          Steps(l.options.stepup,
                                {{6, CFStep::kPercentage, 5}, {6, CFStep::kFixedAmount, 100}});
                      });
            }
        }
    }
}

inline void Options(Builder& b)
{
    for (std::int32_t n : {1, 2, 3})
        b.Add("advance " + N(n), [=](CFLeaseRecord& l) { Advance(l, n); });
    // A percentage of 0 is a case of its own: the option is in use and takes a payment, but its
    // minimum is 0.
    for (double pct : {0.0, 10.0, 33.3})
        b.Add("advance pct " + N(pct),
              [=](CFLeaseRecord& l) { Advance(l, CFAdvance::kPercentOfCost, pct); });
    for (double points : {0.5, 2.0, 7.75})
        b.Add("points " + N(points), [=](CFLeaseRecord& l) { Set(l, LeaseSlot::kPoints, points); });
    for (std::size_t s = 0; s < StepSchedules().size(); ++s) {
        b.Add("step up " + N(static_cast<double>(s)), [=](CFLeaseRecord& l) {
            // The longest schedule takes 42 payments, so 60 leave 18 regular ones; the 36 of the
            // base lease would leave none.
            Set(l, LeaseSlot::kPayments, 60);
            Steps(l.options.stepup, StepSchedules()[s]);
        });
        b.Add("step down " + N(static_cast<double>(s)), [=](CFLeaseRecord& l) {
            Set(l, LeaseSlot::kPayments, 60);
            Steps(l.options.stepdown, StepSchedules()[s]);
        });
    }
    for (std::int32_t pattern = 0; pattern <= 2; ++pattern)
        b.Add("seasonal " + N(pattern), [=](CFLeaseRecord& l) { Seasonal(l, pattern); });
    for (std::int32_t type : {CFResidual::kPercentOfCost, CFResidual::kFixedAmount}) {
        for (std::int32_t occurs : {0, 1, 2}) {
            b.Add("residual " + N(type) + " occurs " + N(occurs), [=](CFLeaseRecord& l) {
                // Two payments in advance go with each residual, so that the timing of the
                // residual is tried together with them.
                Advance(l, 2);
                // The value has to suit the type: 20 is a percentage, 4,000 an amount.
                Residual(l, type, type == CFResidual::kPercentOfCost ? 20 : 4000, occurs);
            });
        }
    }
    b.Add("every option", [](CFLeaseRecord& l) {
        Set(l, LeaseSlot::kPayments, 72);
        Set(l, LeaseSlot::kPoints, 1.5);
        Advance(l, 3);
        Steps(l.options.stepup, StepSchedules()[1]);
        Steps(l.options.stepdown, StepSchedules()[0]);
        Seasonal(l, 1);
        Residual(l, CFResidual::kPercentOfCost, 15, 1);
    });
    b.Add("options leave no regular payment", [](CFLeaseRecord& l) {
        // 2 payments in advance and two schedules of 6 ask for 14 payments, more than the 10 there
        // are.
        Set(l, LeaseSlot::kPayments, 10);
        Advance(l, 2);
        Steps(l.options.stepup, StepSchedules()[0]);
        Steps(l.options.stepdown, StepSchedules()[0]);
    });
    b.Add("nothing to solve", [](CFLeaseRecord& l) {
        Set(l, LeaseSlot::kPayments, 12);
        // One payment a year keeps every payment in the same month, which is what lets one
        // seasonal month decide them all.
        l.value[LeaseSlot::kPaymentsPerYear] = 1;
        l.value[LeaseSlot::kCompounding] = 1;
        // Every payment (all in February) a fixed amount: no payment is a
        // share of the solved one. Six months, the most the sheet selects;
        // the twelve Februaries pay 24,000 of the 25,000.
        for (std::size_t m = 1; m <= 6; ++m) {
            l.options.seasonal.month[m] = true;
            l.options.seasonal.monthtype[m] = CFStep::kFixedAmount;
            l.options.seasonal.monthamt[m] = 2000;
            l.options.seasonal.monthamtvalid[m] = true;
        }
    });
}

inline void Lengths(Builder& b)
{
    // The lengths 599 to 601 stand around the point where the options below set in, and 719 and
    // 720 at the top of the range.
    for (std::int32_t n : {1, 2, 12, 120, 360, 599, 600, 601, 719, 720}) {
        for (std::int32_t method : {0, 1, 2}) {
            b.Add("payments " + N(n) + " method " + N(method), [=](CFLeaseRecord& l) {
                Set(l, LeaseSlot::kPayments, n);
                Set(l, LeaseSlot::kAmount, 2'500'000);
                l.value[LeaseSlot::kComputeMethod] = method;
                // From 600 payments on the lease also gets points, an advance, both schedules,
                // seasonal months and a residual. 599 and 600 therefore differ in much more than
                // one payment. The schedules take 42 + 8 payments, which leaves most of them
                // regular.
                if (n >= 600) {
                    Set(l, LeaseSlot::kPoints, 1);
                    Advance(l, 2);
                    Steps(l.options.stepup, StepSchedules()[2]);
                    Steps(l.options.stepdown, StepSchedules()[1]);
                    Seasonal(l, 0);
                    Residual(l, CFResidual::kPercentOfCost, 10, 2);
                }
            });
        }
    }
}

inline void Frequencies(Builder& b)
{
    for (std::int32_t ppy : {1, 2, 4, 6, 12, 24, 26, 52, 365}) {
        for (std::int32_t method : {0, 1, 2, 4}) {
            b.Add("ppy " + N(ppy) + " method " + N(method), [=](CFLeaseRecord& l) {
                l.value[LeaseSlot::kPaymentsPerYear] = ppy;
                // Compounding equals the payment frequency in each of these leases.
                l.value[LeaseSlot::kCompounding] = ppy == 365 ? 365 : ppy;
                l.value[LeaseSlot::kComputeMethod] = method;
                // Frequencies of 52 and 365 get 104 payments, two years of weekly ones; the others
                // get 24, which is 24 years at one payment a year.
                Set(l, LeaseSlot::kPayments, ppy >= 52 ? 104 : 24);
                Steps(l.options.stepup, StepSchedules()[0]);
            });
        }
    }
}

inline void DateAdjustments(Builder& b)
{
    // Days 31, 30 and 29 do not exist in every month: 29 January 2023 is followed by a February of
    // 28 days. The 15th is the plain case that exists in each month.
    const std::int32_t firsts[] = {Day(2024, 1, 31), Day(2024, 1, 30), Day(2023, 1, 29),
                                   Day(2024, 6, 15), Day(2024, 11, 30)};
    for (std::int32_t first : firsts) {
        for (std::int32_t adjust = 0; adjust <= 5; ++adjust) {
            for (std::int32_t ppy : {12, 4, 24}) {
                b.Add("adjust " + N(adjust) + " first " + N(first) + " ppy " + N(ppy),
                      [=](CFLeaseRecord& l) {
                          // Dates are day numbers, so plain subtraction puts the lease 40 days
                          // before the first payment. The name of the lease shows that number too,
                          // not a calendar date.
                          Set(l, LeaseSlot::kLeaseDate, first - 40);
                          Set(l, LeaseSlot::kFirstPaymentDate, first);
                          l.value[LeaseSlot::kAdjustDates] = adjust;
                          l.value[LeaseSlot::kPaymentsPerYear] = ppy;
                          l.value[LeaseSlot::kCompounding] = ppy;
                          // Runs through methods 0, 1, 2, 0, 1, 2 as the adjustment goes from 0 to
                          // 5, which saves another loop.
                          l.value[LeaseSlot::kComputeMethod] = adjust % 3;
                          // The schedules take 6 and 8 of the base lease's 36 payments, so both
                          // ends of the lease have steps while regular payments remain between
                          // them.
                          Steps(l.options.stepup, StepSchedules()[0]);
                          Steps(l.options.stepdown, StepSchedules()[1]);
                          Seasonal(l, 0);
                      });
            }
        }
    }
}

// Every axis drawn at once, from a fixed seed.
inline void Mix(Builder& b, std::int32_t count)
{
    // The C++ standard fixes the numbers this generator gives for a seed. pick takes a plain
    // remainder of them, because the standard distributions may give different results from one
    // library to another.
    std::mt19937_64 random(20241215);
    // Gives 0 to n - 1; n must not be 0, as the remainder would be undefined.
    auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::int32_t payments[] = {1, 3, 6, 12, 24, 36, 48, 60, 84, 120, 180, 240, 360, 720};
    // 12 is listed three times, so that 3 in 10 leases are expected to pay monthly.
    const std::int32_t ppys[] = {1, 2, 4, 6, 12, 12, 12, 24, 26, 52};
    const std::int32_t cpys[] = {0, 1, 2, 4, 6, 12, 24, 26, 52, 360, 365, 366, 999};
    const std::int32_t daycounts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 21, 22, 23};
    for (std::int32_t k = 0; k < count; ++k) {
        CFLeaseRecord l = Base();
        Set(l, LeaseSlot::kPayments, payments[pick(std::size(payments))]);
        // Amounts go up in quarters, from 1,000 to 1,250,999.75.
        Set(l, LeaseSlot::kAmount, 1000 + static_cast<double>(pick(5'000'000)) / 4);
        Set(l, LeaseSlot::kRate, static_cast<double>(pick(2400)) / 100);
        // About one lease in three draws points, 0 to 4.99. The second number is drawn only then,
        // so the choice made here also shifts the numbers that later fields get.
        Set(l, LeaseSlot::kPoints, pick(3) == 0 ? static_cast<double>(pick(500)) / 100 : 0);
        const std::int32_t lease = Day(2020, 1, 1) + static_cast<std::int32_t>(pick(2000));
        Set(l, LeaseSlot::kLeaseDate, lease);
        // The first payment falls 0 to 99 days after the lease date, so both can be on the same
        // day.
        Set(l, LeaseSlot::kFirstPaymentDate, lease + static_cast<std::int32_t>(pick(100)));
        // Draws as many numbers as ever, so that every other lease stays as it
        // was, and takes only a date adjustment Compute Options offers.
        l.value[LeaseSlot::kAdjustDates] = static_cast<double>(pick(6) % 2);
        l.value[LeaseSlot::kPaymentsPerYear] = ppys[pick(std::size(ppys))];
        l.value[LeaseSlot::kCompounding] = cpys[pick(std::size(cpys))];
        l.value[LeaseSlot::kDaycount] = daycounts[pick(std::size(daycounts))];
        l.value[LeaseSlot::kRoundingMethod] = static_cast<double>(pick(4));
        l.value[LeaseSlot::kAmountDecimals] = static_cast<double>(pick(5));
        l.value[LeaseSlot::kPercentageDecimals] = static_cast<double>(pick(7));
        l.value[LeaseSlot::kComputeMethod] = static_cast<double>(pick(6));
        l.value[LeaseSlot::kYearLength] = pick(2) == 0 ? 360 : 365;
        l.valid[LeaseSlot::kUSRule] = pick(2) == 0;
        // About a third of the leases get 1 to 3 payments in advance. A quarter of the rest, a
        // sixth of the total, get a percentage of 0 to 29, and half have no advance.
        if (pick(3) == 0)
            Advance(l, static_cast<std::int32_t>(pick(3)) + 1);
        else if (pick(4) == 0)
            Advance(l, CFAdvance::kPercentOfCost, static_cast<double>(pick(30)));
        if (pick(3) == 0)
            Steps(l.options.stepup, StepSchedules()[pick(3)]);
        if (pick(3) == 0)
            Steps(l.options.stepdown, StepSchedules()[pick(3)]);
        if (pick(3) == 0)
            Seasonal(l, static_cast<std::int32_t>(pick(3)));
        if (pick(3) == 0)
            Residual(l, static_cast<std::int32_t>(pick(2)), static_cast<double>(pick(30)),
                     static_cast<std::int32_t>(pick(3)));
        // The drawn lease replaces the base lease that Add passes in; the capture is a copy, as l
        // ends with this turn of the loop.
        b.Add("mix " + N(k), [l](CFLeaseRecord& lease) { lease = l; });
    }
}

} // namespace GoldenLeaseTable

// Gives 557 leases: 397 from the groups that vary chosen axes and 160 from the mix. The order of
// the calls fixes the place of each lease in the list. As the mix comes last and draws one lease
// after another, a higher count only adds leases at the end.
inline std::vector<GoldenLease> GoldenLeases()
{
    using namespace GoldenLeaseTable;
    Builder b;
    ComputeMethods(b);
    DayCounts(b);
    Rounding(b);
    USRule(b);
    Options(b);
    Lengths(b);
    Frequencies(b);
    DateAdjustments(b);
    Mix(b, 160);
    return b.Take();
}
