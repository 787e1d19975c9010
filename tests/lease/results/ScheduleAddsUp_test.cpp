// Over a few thousand generated leases, the figures a user can check by
// hand add up (the checks of ShownLeaseChecks). The figures of leases
// rounded to nearest are pinned by digests of their texts.
#include "GeneratedLeases.h"
#include "ResultsTestSupport.h"
#include "ShownLeaseChecks.h"

#include "support/Shards.h"

#include "core/cashflow/MCashFlow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using namespace ShownLeaseChecks;

constexpr std::uint64_t kSeeds = 2400;
constexpr std::uint64_t kLongSeeds = 400;
constexpr std::uint64_t kLargeSeasonalSeeds = 600;
// Each sweep runs as this many tests side by side.
constexpr int kShards = 8;

// FNV-1a over texts, each closed by a byte no text holds.
class Digest
{
public:
    void Add(const std::string& text)
    {
        for (unsigned char c : text)
            Mix(c);
        Mix(0xFF);
    }
    std::uint64_t value() const { return hash_; }

private:
    void Mix(unsigned char c)
    {
        hash_ ^= c;
        hash_ *= 0x100000001B3ULL;
    }
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// Whether every amount the lease brings is a whole number of the last
// decimal as the lease gives it, before a rounding lease rounds its rows'
// amounts: no percentage of a payment or of the cost, no points, no typed
// figure beyond the decimals that leave a part of a unit. Interest-only rows
// carry the interest due, which the pass writes.
bool WholeBeforeRounding(const ShownLease& lease)
{
    const CashFlowData& data = lease.model.cf.data;
    const double unit = MNumberFormatting::PowerOfTen(lease.model.cf.roundingAmt());
    for (std::int32_t r = 0; r <= data.Ubound(); ++r) {
        const CashFlowDataRecord row = data.Get(r);
        if (MCashFlow::EventSubType(row.type) == MCashFlow::kSubtypeInterestOnly)
            continue;
        const double scaled = row.value * row.variable * unit;
        if (std::abs(scaled - std::round(scaled)) >= 1e-6)
            return false;
    }
    return AmountsAtTheirDecimals(lease);
}

void AddToDigest(const ShownLease& lease, Digest& digest)
{
    const LeaseSchedule& s = lease.schedule;
    for (std::int32_t r = 0; r < s.RowCount(); ++r)
        for (std::int32_t c = 0; c < s.ColumnCount(); ++c)
            digest.Add(s.Cell(r, c));
    for (std::int32_t i = ResultButtons::kPeriodicPayment; i <= ResultButtons::kTotalPaid; ++i)
        digest.Add(lease.results.Result(i));
    // The interest of a lease that is repaid by payments that are not
    // negative: a total that stays as it was.
    bool positive = true;
    for (std::int32_t r = 0; r < s.RowCount(); ++r)
        positive = positive && *Units(s.Cell(r, LeaseSchedule::kPayment)) >= 0;
    if (positive && s.IsLastRowClosed())
        digest.Add(lease.results.Result(ResultButtons::kTotalInterest));
}

// What the closing of the last row leaves as it was: every row but the
// last, the last row's date, label and balance, the periodic payment and
// the amount financed.
void AddAllButTheClosingToDigest(const ShownLease& lease, Digest& digest)
{
    const LeaseSchedule& s = lease.schedule;
    const std::int32_t last = s.RowCount() - 1;
    for (std::int32_t r = 0; r < last; ++r)
        for (std::int32_t c = 0; c < s.ColumnCount(); ++c)
            digest.Add(s.Cell(r, c));
    for (std::int32_t c : {LeaseSchedule::kDate, LeaseSchedule::kID, LeaseSchedule::kBalance})
        digest.Add(s.Cell(last, c));
    for (std::int32_t i : {ResultButtons::kPeriodicPayment, ResultButtons::kAmountFinanced})
        digest.Add(lease.results.Result(i));
}
} // namespace

// The two digests of each shard's leases rounded to nearest.
struct ShardDigests
{
    std::uint64_t allButTheClosing;
    std::uint64_t nearest;
};

// Both digests were last taken when the interest paid of an escrow row came
// to count the interest held apart that its payment clears; with the
// interest paid as it was, both read as before. The first was taken before
// the last row closed with the interest it accrued, and the closing moved
// nothing of it; the second moved as the last row closed with the interest
// it accrued and the leftover of the rounding in its payment (a closed last
// row that accrued none shows no interest, as no other row does, where it
// showed a zero).
// Both were taken again when a row's interest came to be decided from its
// exact value: an exact half goes away from zero, and a near half at many
// decimals goes the way its exact value lies.
// And again when payments a calendar month apart on the 28th to the 30th
// came to be whole periods with no odd days (a month that ends on the later
// date had counted back to the earlier month's last day).
// The first shard's moved when the generated seasonal months came to be
// fitted to what each lease leaves of its own amount (months that take more
// put a lease at fault): the amounts of its months changed.
constexpr ShardDigests kDigests[kShards] = {
    {9486134336986904727u, 12136004192135397856u},
    {15930656854381716261u, 716427698081555955u},
    {13467878933837568598u, 15147638864783232707u},
    {11651495336837781031u, 1172203649653069044u},
    {15073038790088585943u, 7384946358924731956u},
    {965793180265023469u, 13900136358452487243u},
    {2365524424210832387u, 12211237007511879913u},
    {1442791304719982975u, 10124172702492342246u},
};

// What each shard must find of the kinds of lease too few to fall evenly
// among the shards: its part of what the whole sweep must find, in
// proportion to what it found when the floors were set.
constexpr std::int32_t kPinned[kShards] = {42, 41, 31, 43, 32, 48, 41, 26};
constexpr std::int32_t kEscrowLeases[kShards] = {5, 8, 4, 10, 5, 9, 5, 8};
constexpr std::int32_t kHeldInterestCleared[kShards] = {4, 6, 4, 8, 4, 7, 4, 7};
static_assert(Shards::Reach(kPinned, 300));
static_assert(Shards::Reach(kEscrowLeases, 50));
static_assert(Shards::Reach(kHeldInterestCleared, 40));

class ScheduleAddsUpGeneratedLeases : public testing::TestWithParam<int>
{
};

TEST_P(ScheduleAddsUpGeneratedLeases, EveryShardAddsUp)
{
    const int shard = GetParam();
    SettingsGuard globals;
    NumberSeparatorsGuard separators {".", ","};
    Findings found;
    std::int32_t pinned = 0;
    Digest nearest;
    Digest allButTheClosing;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        if (!Shards::Holds(seed - 1, shard, kShards))
            continue;
        WithFigures(GeneratedLeases::Lease(seed), found, [&](const ShownLease& lease) {
            const Name name = [&] {
                return "lease " + std::to_string(seed) + " (" +
                    GeneratedLeases::Describe(lease.model.lease) + ")";
            };
            if (lease.model.cf.roundingType() == MNumberFormatting::kRoundToNearest &&
                WholeBeforeRounding(lease)) {
                ++pinned;
                AddToDigest(lease, nearest);
                AddAllButTheClosingToDigest(lease, allButTheClosing);
            }
            CheckShownLease(lease, name, found);
        });
    }
    EXPECT_GE(found.leases, Shards::ShareOf(2000, kShards));
    EXPECT_GE(found.roundedUpOrDown, Shards::ShareOf(800, kShards));
    EXPECT_GE(pinned, kPinned[shard]);
    EXPECT_GE(found.closedWithLeftover, Shards::ShareOf(500, kShards));
    EXPECT_GE(found.escrowLeases, kEscrowLeases[shard]);
    EXPECT_GE(found.heldInterestCleared, kHeldInterestCleared[shard]);
    ExpectNoFaults(found);
    EXPECT_EQ(allButTheClosing.value(), kDigests[shard].allButTheClosing)
        << allButTheClosing.value();
    EXPECT_EQ(nearest.value(), kDigests[shard].nearest) << nearest.value();
}

INSTANTIATE_TEST_SUITE_P(Shards, ScheduleAddsUpGeneratedLeases, testing::Range(0, kShards));

constexpr std::int32_t kLongEscrowLeases[kShards] = {8, 2, 5, 6, 5, 6, 6, 4};
constexpr std::int32_t kLongHeldInterestCleared[kShards] = {8, 3, 5, 7, 5, 6, 7, 4};
constexpr std::int32_t kNegativeLastPayments[kShards] = {9, 7, 6, 6, 6, 5, 10, 5};
static_assert(Shards::Reach(kLongEscrowLeases, 40));
static_assert(Shards::Reach(kLongHeldInterestCleared, 40));
static_assert(Shards::Reach(kNegativeLastPayments, 50));

// Long leases at rates up to 30 % in whole units, where the leftover of the
// payment's rounding grows largest by the last row, and the typed leases
// whose closed last row shows a negative payment: the same checks, and a
// negative payment cell is always told.
class ScheduleAddsUpLongAndHighGrowthLeases : public testing::TestWithParam<int>
{
};

TEST_P(ScheduleAddsUpLongAndHighGrowthLeases, EveryShardAddsUp)
{
    const int shard = GetParam();
    SettingsGuard globals;
    NumberSeparatorsGuard separators {".", ","};
    Findings found;
    const auto check = [&found](const CFLeaseRecord& record, const std::string& label) {
        WithFigures(record, found, [&](const ShownLease& lease) {
            CheckShownLease(
                lease,
                [&] { return label + " (" + GeneratedLeases::Describe(lease.model.lease) + ")"; },
                found);
        });
    };
    for (std::uint64_t seed = 1; seed <= kLongSeeds; ++seed) {
        if (Shards::Holds(seed - 1, shard, kShards))
            check(GeneratedLeases::LongLease(seed), "long lease " + std::to_string(seed));
    }
    // The typed leases follow the long ones in the sweep.
    for (std::size_t t = 0; t < kLastPaymentLeases.size(); ++t) {
        const LastPaymentLease& typed = kLastPaymentLeases[t];
        if (Shards::Holds(kLongSeeds + t, shard, kShards))
            check(GeneratedLeases::Lease(typed),
                  std::string("typed lease ") + typed.amount + " at " + typed.rate + " %");
    }
    EXPECT_GE(found.leases, Shards::ShareOf(kLongSeeds * 3 / 4, kShards));
    EXPECT_GE(found.escrowLeases, kLongEscrowLeases[shard]);
    EXPECT_GE(found.heldInterestCleared, kLongHeldInterestCleared[shard]);
    EXPECT_GE(found.negativeLastPayments, kNegativeLastPayments[shard]);
    ExpectNoFaults(found);
}

INSTANTIATE_TEST_SUITE_P(Shards, ScheduleAddsUpLongAndHighGrowthLeases,
                         testing::Range(0, kShards));

// Totals summed as doubles drifted from the sums of their cells once the
// figures carried many decimals: 375 semimonthly rows at 9 decimals showed
// a total paid of 208,649.087237805 where the cells add up to ...807.
TEST(ScheduleAddsUp, TotalsOfManyDecimalsAreTheSumsOfTheirCells)
{
    SettingsGuard globals;
    NumberSeparatorsGuard separators {".", ","};
    struct Case
    {
        double amount;
        double rate;
        std::int32_t payments;
        std::int32_t perYear;
        std::int32_t compounding;
        std::int32_t method;
        std::int32_t yearLength;
        std::int32_t rounding;
        std::int32_t decimals;
        std::int32_t leaseDate;
        const char* totalPaid;
    };
    const Case cases[] = {
        {99792.041671363, 11, 375, 24, 2, ComputeMethod::kTValueNormal, 364,
         MNumberFormatting::kRoundDown, 9, Day(2004, 4, 10), "208,649.087237807"},
    };
    for (const Case& c : cases) {
        CFLeaseRecord l;
        FillRegularLease(l);
        l.value[LeaseSlot::kAmount] = c.amount;
        l.value[LeaseSlot::kRate] = c.rate;
        l.value[LeaseSlot::kPayments] = c.payments;
        l.value[LeaseSlot::kPaymentsPerYear] = c.perYear;
        l.value[LeaseSlot::kCompounding] = c.compounding;
        l.value[LeaseSlot::kComputeMethod] = c.method;
        l.value[LeaseSlot::kYearLength] = c.yearLength;
        l.value[LeaseSlot::kRoundingMethod] = c.rounding;
        l.value[LeaseSlot::kAmountDecimals] = c.decimals;
        l.value[LeaseSlot::kLeaseDate] = c.leaseDate;
        l.value[LeaseSlot::kFirstPaymentDate] = c.leaseDate;
        Findings found;
        WithFigures(l, found, [&](const ShownLease& lease) {
            CheckShownLease(lease, [&] { return GeneratedLeases::Describe(l); }, found);
            EXPECT_EQ(lease.results.Result(ResultButtons::kTotalPaid), c.totalPaid);
        });
        EXPECT_EQ(found.leases, 1) << c.totalPaid;
        ExpectNoFaults(found);
    }
}

// Leases under the US rule whose seasonal payments take all the lease
// leaves: the regular payments left pay less than the interest, which is
// held apart without interest until a payment clears it, so every row's
// interest is its period's rate on the principal due shown before it, and
// the rows and totals still add up.
TEST(ScheduleAddsUp, USRuleLeasesWithLargeSeasonalPayments)
{
    SettingsGuard globals;
    NumberSeparatorsGuard separators {".", ","};
    Findings found;
    for (std::uint64_t seed = 1; seed <= kLargeSeasonalSeeds; ++seed) {
        WithFigures(GeneratedLeases::LargeSeasonalLease(seed), found,
                    [&](const ShownLease& lease) {
                        CheckShownLease(
                            lease,
                            [&] {
                                return "large seasonal lease " + std::to_string(seed) + " (" +
                                    GeneratedLeases::Describe(lease.model.lease) + ")";
                            },
                            found);
                    });
    }
    EXPECT_GE(found.escrowLeases, 280);
    EXPECT_GE(found.heldInterestCleared, 270);
    ExpectNoFaults(found);
}

// The typed leases show the payments a user sees, the last one closed with
// the leftover of the rounding: negative in five, told; large at 30 %, not.
TEST(ScheduleAddsUp, TypedLeasesShowTheirLastPaymentAsClosed)
{
    for (const LastPaymentLease& typed : kLastPaymentLeases) {
        SCOPED_TRACE(std::string(typed.amount) + " at " + typed.rate + " % over " + typed.payments);
        CalculatedLease lease;
        lease.model.lease = GeneratedLeases::Lease(typed);
        lease.Calculate();
        const std::int32_t last = lease.LastRow();
        EXPECT_EQ(lease.results->Result(ResultButtons::kPeriodicPayment), typed.payment);
        EXPECT_EQ(lease.schedule->Cell(last - 1, LeaseSchedule::kPayment), typed.payment);
        EXPECT_EQ(lease.schedule->Cell(last, LeaseSchedule::kPayment), typed.lastPayment);
        EXPECT_TRUE(lease.schedule->IsLastRowClosed());
        const LeaseSchedule::LastPaymentCheck& told = lease.schedule->LastPayment();
        if (typed.negative)
            EXPECT_EQ(
                told,
                (LeaseSchedule::LastPaymentCheck {true, "Negative last payment!", last, last, 5}));
        else
            EXPECT_EQ(told, LeaseSchedule::LastPaymentCheck {});
    }
}
