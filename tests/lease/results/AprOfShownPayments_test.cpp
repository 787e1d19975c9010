// Over generated leases made long or fast-growing (up to 720 payments at up
// to 30 %, mostly shown without decimals, under every rounding method, with
// points, advance payments and every payment option), the APR the
// information list shows is the rate of the payments the schedule shows:
// the rate at which the Payment cells, dated as their rows, repay the
// amount lent (the points are not lent), each period's interest taken by
// the lease's own day count and compounding, unrounded. What the payments
// leave owed at a rate is worked out here by a walk of its own over the
// cells' texts; only the interest factor of one period is the engine's.
#include "GeneratedLeases.h"
#include "ResultsTestSupport.h"
#include "ShownLeaseChecks.h"

#include "support/Shards.h"

#include "core/cashflow/MCalcsFinancial.h"
#include "lease/model/LeaseDecimals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::uint64_t kSeeds = 400;
constexpr int kMostReported = 8;

// A generated lease made long or fast-growing: its settings and payment
// options as the generator gives them, over 240 to 720 payments three times
// in five, at 0 to 30 %, its amounts mostly shown without decimals, with
// points and advance payments more often.
CFLeaseRecord Lease(std::uint64_t seed)
{
    CFLeaseRecord l = GeneratedLeases::Lease(seed);
    GeneratedLeases::Sequence s(~seed);
    const auto set = [&l](std::size_t slot, double value) {
        l.value[slot] = value;
        l.valid[slot] = true;
    };
    const std::int32_t d = s.Chance(75) ? 0 : s.Between(1, 2);
    const auto p = static_cast<std::int32_t>(l.value[LeaseSlot::kPercentageDecimals]);
    l.value[LeaseSlot::kAmountDecimals] = d;
    set(LeaseSlot::kAmount, s.Figure(1000, s.Chance(70) ? 200'000 : 5'000'000, d));
    set(LeaseSlot::kRate, s.Figure(0, 30, std::min(p, 3)));
    set(LeaseSlot::kPoints, s.Chance(35) ? s.Figure(0.25, 3, 2) : 0);
    const std::int32_t payments = s.Chance(60) ? s.Between(240, 720) : s.Between(1, 239);
    set(LeaseSlot::kPayments, payments);
    if (s.Chance(25)) {
        CFAdvance& advance = l.options.advance;
        if (s.Chance(50)) {
            advance.paymenttype = CFAdvance::kPercentOfCost;
            advance.pct = s.Figure(1, 20, std::min(p, 3));
            advance.pctvalid = true;
        } else {
            advance.paymenttype = s.Between(1, std::min(3, payments));
        }
    }
    GeneratedLeases::FitSeasonalMonths(l);
    return l;
}

// The value of a shown figure ("1,234.56", "-24"); none for a text that is
// no figure ("?", "Too big!").
std::optional<double> Figure(const std::string& text)
{
    std::string digits;
    for (char c : text) {
        if (c == ',')
            continue;
        if ((c < '0' || c > '9') && c != '.' && c != '-')
            return std::nullopt;
        digits += c;
    }
    if (digits.empty())
        return std::nullopt;
    return std::stod(digits);
}

// The day of a "dd/mm/yyyy" cell.
std::int32_t DayOf(const std::string& text)
{
    int day = 0;
    int month = 0;
    int year = 0;
    EXPECT_EQ(std::sscanf(text.c_str(), "%d/%d/%d", &day, &month, &year), 3) << text;
    return Day(year, month, day);
}

// What a row moves: the amount lent (negative) or a payment, on its day.
struct Flow
{
    std::int32_t day;
    double amount;
    bool lent;
};

// The flows of the shown schedule: the lease row lends what its balance
// shows, a points row lends nothing (the APR is the rate on the lease amount
// alone), and every Payment cell pays what it shows, the closed last row's
// included. Nothing when a cell shows no figure.
std::optional<std::vector<Flow>> ShownFlows(const LeaseSchedule& s)
{
    std::vector<Flow> flows;
    double balanceBefore = 0;
    for (std::int32_t r = 0; r < s.RowCount(); ++r) {
        const std::optional<double> balance = Figure(s.Cell(r, LeaseSchedule::kBalance));
        if (!balance)
            return std::nullopt;
        const std::string id = s.Cell(r, LeaseSchedule::kID);
        const std::string payment = s.Cell(r, LeaseSchedule::kPayment);
        const std::int32_t day = DayOf(s.Cell(r, LeaseSchedule::kDate));
        if (id == "lease") {
            flows.push_back({day, -(*balance - balanceBefore), true});
        } else if (id != "points" && !payment.empty()) {
            const std::optional<double> paid = Figure(payment);
            if (!paid)
                return std::nullopt;
            flows.push_back({day, *paid, false});
        }
        balanceBefore = *balance;
    }
    return flows;
}

// How the lease accrues interest, as the calculation takes its settings.
struct Accrual
{
    explicit Accrual(const CashFlow& cf)
        : method(cf.computeMethod()),
          cpy(cf.cpy()),
          daycount(cf.daycount()),
          yearLength(cf.yearLength()),
          compType(cf.compType()),
          usRule(cf.USRule() && cf.computeMethod() == ComputeMethod::kSimple)
    {}

    // The periods between the flows: a year fraction under compound
    // interest, else whole compounding periods and odd days.
    struct Period
    {
        double fraction = 0;
        std::int32_t periods = 0;
        std::int32_t oddDays = 0;
    };
    Period Between(std::int32_t from, std::int32_t to) const
    {
        Period period;
        if (method == ComputeMethod::kCompound) {
            period.fraction = MDaycount::Daycount(daycount, from, to);
        } else {
            ActuarialDaycount split;
            split.CalculateDaycount(from, to, cpy);
            period.periods = split.fullPeriods;
            period.oddDays = split.oddDays;
        }
        return period;
    }

    // What one unit grows to over the period at the annual rate in percent.
    double Factor(const Period& period, double rate) const
    {
        if (method == ComputeMethod::kCompound) {
            const double effective =
                MCalcsFinancial::iper(rate / 100, cpy, 1, MCalcsFinancial::kCompound);
            return MCalcsFinancial::factorFV(effective, period.fraction, compType)
                .value_or(std::numeric_limits<double>::quiet_NaN());
        }
        return ActuarialDaycount().InterestFactor(rate / 100, period.periods, period.oddDays, cpy,
                                                  yearLength, method, false);
    }

    std::int32_t method;
    std::int32_t cpy;
    std::int32_t daycount;
    std::int32_t yearLength;
    std::int32_t compType;
    bool usRule;
};

// The shown flows priced at a rate: what is still owed after the last one.
// The interest of each period accrues on the principal owed, unrounded; a
// payment pays the interest due first, and under the US rule a payment
// short of the interest the lessee owes leaves the rest of it apart, earning
// nothing, while the money a negative payment lends is principal.
class ShownCashFlow
{
public:
    ShownCashFlow(std::vector<Flow> flows, const CashFlow& cf)
        : flows_(std::move(flows)), accrual_(cf), periods_(flows_.size())
    {
        for (std::size_t i = 1; i < flows_.size(); ++i)
            periods_[i] = accrual_.Between(flows_[i - 1].day, flows_[i].day);
    }

    // Every payment moved by `shift` (the payments of a lease that does not
    // round lie within half a unit of the cells).
    double Owed(double rate, double shift = 0) const
    {
        double principal = 0;
        double interestOwed = 0;
        for (std::size_t i = 0; i < flows_.size(); ++i) {
            const double interest =
                i == 0 ? 0 : (accrual_.Factor(periods_[i], rate) - 1) * principal;
            const double due = interestOwed + interest;
            const bool lent = flows_[i].lent;
            const double amount = lent ? flows_[i].amount : flows_[i].amount + shift;
            if (lent) {
                principal -= amount;
                if (accrual_.usRule)
                    interestOwed = due;
                else
                    principal += interest;
            } else if (accrual_.usRule && i > 0 && due > 0 && amount < due) {
                // Only interest is held apart: a negative payment pays none
                // of it and lends its money as principal.
                interestOwed = due - std::max(amount, 0.0);
                principal -= std::min(amount, 0.0);
            } else {
                principal -= amount - due;
                interestOwed = 0;
            }
        }
        return principal + interestOwed;
    }

    // Whether a payment shown is negative: the lessee is paid, and more than
    // one rate may repay the lease.
    bool PaysOut() const
    {
        return std::any_of(flows_.begin(), flows_.end(),
                           [](const Flow& f) { return !f.lent && f.amount < 0; });
    }

    // What the rows lend, for the size of a rounding error of the pass.
    double Lent() const
    {
        double lent = 0;
        for (const Flow& f : flows_)
            lent -= f.lent ? f.amount : 0;
        return lent;
    }

    // The rate in percent, 0 to 100, at which the payments repay what the
    // rows lend, for a report; none when even 0 % leaves a debt or 100 %
    // money over.
    std::optional<double> Rate() const
    {
        double low = 0;
        double high = 100;
        if (Owed(low) > 0 || Owed(high) < 0)
            return std::nullopt;
        for (int round = 0; round < 64; ++round) {
            const double middle = (low + high) / 2;
            (Owed(middle) > 0 ? high : low) = middle;
        }
        return (low + high) / 2;
    }

private:
    std::vector<Flow> flows_;
    Accrual accrual_;
    std::vector<Accrual::Period> periods_;
};

struct Findings
{
    std::int32_t leases = 0;
    std::int32_t longLeases = 0;
    std::int32_t rounded = 0;
    std::int32_t withPoints = 0;
    std::int32_t rates = 0;
    std::int32_t faults = 0;
    std::string reports;

    void Report(const std::string& what)
    {
        if (++faults <= kMostReported)
            reports += what + "\n";
    }
};

} // namespace

// The sweep runs as this many tests side by side.
constexpr int kShards = 8;

// What each shard must find of the kinds of lease too few to fall evenly
// among the shards: its part of what the whole sweep must find, in
// proportion to what it found when the floors were set.
constexpr std::int32_t kLongLeases[kShards] = {25, 20, 28, 22, 33, 22, 28, 27};
constexpr std::int32_t kRounded[kShards] = {31, 33, 32, 34, 33, 32, 32, 28};
constexpr std::int32_t kEscrowLeases[kShards] = {6, 3, 4, 9, 4, 8, 5, 6};
// The negative payments were set again when the generated seasonal months
// came to be fitted to what each lease leaves of its own amount: the months
// that took more lent through negative payments in shards 1 and 7.
constexpr std::int32_t kNegativeEscrowPayments[kShards] = {120, 0, 0, 0, 120, 0, 0, 0};
static_assert(Shards::Reach(kLongLeases, 200));
static_assert(Shards::Reach(kRounded, 250));
static_assert(Shards::Reach(kEscrowLeases, 40));
static_assert(Shards::Reach(kNegativeEscrowPayments, 240));

class AprOfShownPaymentsGeneratedLongAndHighGrowthLeases : public testing::TestWithParam<int>
{
};

TEST_P(AprOfShownPaymentsGeneratedLongAndHighGrowthLeases, EveryShardsAprRepaysItsLeases)
{
    const int shard = GetParam();
    SettingsGuard globals;
    NumberSeparatorsGuard separators {".", ","};
    Findings found;
    // The same leases shown add up as every generated lease does: escrow
    // leases among them pay negative payments and close on interest-only
    // rows.
    ShownLeaseChecks::Findings shownFound;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        if (!Shards::Holds(seed - 1, shard, kShards))
            continue;
        LeaseModel model;
        model.lease = Lease(seed);
        model.CalculateLease();
        if (!model.PaymentValid())
            continue;
        const ShownLeaseChecks::ShownLease shownLease(model);
        const LeaseSchedule& schedule = shownLease.schedule;
        if (ShownLeaseChecks::HasFigures(schedule)) {
            ++shownFound.leases;
            ShownLeaseChecks::CheckShownLease(
                shownLease,
                [&] { return "lease " + std::to_string(seed) + " (" +
                          GeneratedLeases::Describe(model.lease) + ")"; },
                shownFound);
        }
        const std::optional<std::vector<Flow>> flows = ShownFlows(schedule);
        if (!flows || flows->size() < 2)
            continue;
        ++found.leases;
        found.longLeases += schedule.RowCount() > 240;
        found.withPoints += model.lease.value[LeaseSlot::kPoints] > 0;
        const bool rounds = model.cf.roundingType() != MNumberFormatting::kRoundNone;
        found.rounded += rounds;

        const InfoList info(model, FieldValidity::FromRecord(model.lease), kDayMonthYear);
        const std::string aprText = info.Cell(7, 3);
        const std::int32_t p = LeaseDecimals::Percentages(model.lease);
        const double unit = std::pow(10.0, -p);
        const std::string name =
            "lease " + std::to_string(seed) + " (" + GeneratedLeases::Describe(model.lease) + ")";

        // A lease that rounds pays what its cells show; one that does not
        // pays amounts the cells show to the nearest of their last decimal.
        const ShownCashFlow shown(*flows, model.cf);
        const double halfUnit = rounds ? 0 : std::pow(10.0, -model.cf.roundingAmt()) / 2;
        const double noise = 1e-9 * shown.Lent();
        const std::optional<double> rate = shown.Rate();
        const std::string ofPayments =
            " for payments whose rate is " + (rate ? std::to_string(*rate) : std::string("none"));
        const std::optional<double> apr =
            aprText.size() > 2 ? Figure(aprText.substr(0, aprText.size() - 2)) : std::nullopt;
        if (!apr) {
            // No rate shown: none lies clear of the search's ends, where
            // only one rate can repay the lease.
            if (!shown.PaysOut() && shown.Owed(unit, -halfUnit) < -noise &&
                shown.Owed(100 - unit, halfUnit) > noise)
                found.Report(name + ": APR " + aprText + ofPayments);
            continue;
        }
        ++found.rates;
        // To its last shown digit: a rate within half a unit of the APR, and
        // the search's own tolerance of a hundredth of a unit, repays the
        // lease (more than one may where a payment is negative).
        const double allowed = unit / 2 + unit / 100;
        const double below = std::max(*apr - allowed, 0.0);
        const double above = *apr + allowed;
        const bool repays =
            std::min(shown.Owed(below, halfUnit), shown.Owed(above, halfUnit)) <= noise &&
            std::max(shown.Owed(below, -halfUnit), shown.Owed(above, -halfUnit)) >= -noise;
        if (!repays)
            found.Report(name + ": APR " + aprText + ofPayments);
    }
    EXPECT_GE(found.leases, Shards::ShareOf(350, kShards));
    EXPECT_GE(found.longLeases, kLongLeases[shard]);
    EXPECT_GE(found.rounded, kRounded[shard]);
    EXPECT_GE(found.withPoints, Shards::ShareOf(100, kShards));
    EXPECT_GE(found.rates, Shards::ShareOf(300, kShards));
    EXPECT_EQ(found.faults, 0) << found.reports;
    EXPECT_GE(shownFound.leases, Shards::ShareOf(350, kShards));
    EXPECT_GE(shownFound.escrowLeases, kEscrowLeases[shard]);
    EXPECT_GE(shownFound.negativeEscrowPayments, kNegativeEscrowPayments[shard]);
    ShownLeaseChecks::ExpectNoFaults(shownFound);
}

INSTANTIATE_TEST_SUITE_P(Shards, AprOfShownPaymentsGeneratedLongAndHighGrowthLeases,
                         testing::Range(0, kShards));
