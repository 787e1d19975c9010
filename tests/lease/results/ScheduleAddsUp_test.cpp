// Over a few thousand generated leases, the figures a user can check by
// hand add up: every shown balance is the shown balance before it less the
// shown principal, every row's payment is its interest and its principal,
// the totals are the schedule's own sums and Total paid less Total interest
// is the amount financed, the last row shows no negative interest on a
// balance owed at a positive rate, every escrow row's payment is the
// interest and the principal it paid, every payment cell below zero is
// told, and the engine's balances under round up and round down do not lose
// a unit to the binary representation of a decimal. The figures of leases
// rounded to nearest are pinned by digests of their texts.
#include "GeneratedLeases.h"
#include "ResultsTestSupport.h"

#include "core/cashflow/MCashFlow.h"
#include "lease/model/ScheduleRounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace {

constexpr std::uint64_t kSeeds = 2400;
constexpr std::uint64_t kLongSeeds = 400;
constexpr int kMostReported = 8;

// A shown amount in units of 10^-9, the finest decimals a lease shows;
// nothing for a text that is no figure ("?", "Too big!").
std::optional<__int128> Units(const std::string& text)
{
    if (text.empty())
        return 0;
    __int128 units = 0;
    bool negative = false;
    int decimals = -1;
    for (char c : text) {
        if (c == '-' && units == 0 && decimals < 0) {
            negative = true;
        } else if (c == ',') {
            continue;
        } else if (c == '.') {
            decimals = 0;
        } else if (c >= '0' && c <= '9') {
            units = units * 10 + (c - '0');
            if (decimals >= 0)
                ++decimals;
        } else {
            return std::nullopt;
        }
    }
    for (int d = std::max(decimals, 0); d < 9; ++d)
        units *= 10;
    return negative ? -units : units;
}

std::string Text(__int128 units)
{
    const bool negative = units < 0;
    unsigned __int128 u = negative ? -units : units;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
        u /= 10;
    } while (u != 0);
    while (digits.size() < 10)
        digits.insert(digits.begin(), '0');
    digits.insert(digits.end() - 9, '.');
    return (negative ? "-" : "") + digits;
}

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

// A calculated lease and what the window shows of it.
struct ShownLease
{
    explicit ShownLease(const LeaseModel& calculated)
        : model(calculated),
          schedule(calculated, kDayMonthYear),
          results(calculated, schedule, FieldValidity::FromRecord(calculated.lease))
    {
    }

    const LeaseModel& model;
    LeaseSchedule schedule;
    ResultButtons results;
};

bool HasFigures(const LeaseSchedule& schedule)
{
    for (std::int32_t r = 0; r < schedule.RowCount(); ++r)
        for (std::int32_t c = LeaseSchedule::kPayment; c < schedule.ColumnCount(); ++c)
            if (!Units(schedule.Cell(r, c)))
                return false;
    return schedule.RowCount() > 0;
}

std::int32_t Subtype(const ShownLease& lease, std::int32_t row)
{
    return MCashFlow::EventSubType(lease.model.cf.data.Get(row).type);
}

// A lease's name in a failure message, made only when one is reported.
using Name = std::function<std::string()>;

// What the checks found over all leases.
struct Findings
{
    std::int32_t leases = 0;
    std::int32_t roundedUpOrDown = 0;
    std::int32_t pinned = 0;
    std::int32_t balanceFaults = 0;
    std::int32_t totalFaults = 0;
    std::int32_t driftFaults = 0;
    std::int32_t rowFaults = 0;
    std::int32_t financedFaults = 0;
    std::int32_t lastInterestFaults = 0;
    std::int32_t escrowFaults = 0;
    std::int32_t warningFaults = 0;
    std::int32_t closedWithLeftover = 0;
    std::int32_t escrowLeases = 0;
    std::int32_t heldInterestCleared = 0;
    std::int32_t negativeLastPayments = 0;
    std::string reports;

    void Report(std::int32_t& count, const std::string& what)
    {
        if (++count <= kMostReported)
            reports += what + "\n";
    }
};

void CheckBalances(const ShownLease& lease, const Name& name, Findings& found)
{
    const LeaseSchedule& s = lease.schedule;
    for (std::int32_t r = 1; r < s.RowCount(); ++r) {
        // The lease and points rows show no principal: they lend the balance.
        if (Subtype(lease, r) == MCashFlow::kSubtypeOutflow)
            continue;
        const __int128 before = *Units(s.Cell(r - 1, LeaseSchedule::kBalance));
        const __int128 principal = *Units(s.Cell(r, LeaseSchedule::kPrincipal));
        const __int128 after = *Units(s.Cell(r, LeaseSchedule::kBalance));
        if (before - principal != after)
            found.Report(found.balanceFaults, name() + ", row " + std::to_string(r) + ": " +
                             Text(before) + " - " + Text(principal) + " shown as " + Text(after));
    }
}

// Whether every amount a row brings is a whole number of the last decimal,
// and every balance and principal shows all its decimals: then nothing is
// rounded between the engine's figures and the shown ones.
bool AmountsAtTheirDecimals(const ShownLease& lease)
{
    const CashFlowData& data = lease.model.cf.data;
    const std::int32_t d = lease.model.cf.roundingAmt();
    const double unit = MNumberFormatting::PowerOfTen(d);
    const double longest = std::pow(10.0, 15 - d);
    const auto whole = [unit](double x) {
        const double scaled = x * unit;
        return std::abs(scaled - std::round(scaled)) < 1e-6;
    };
    for (std::int32_t r = 0; r <= data.Ubound(); ++r) {
        const CashFlowDataRecord row = data.Get(r);
        if (!whole(row.screenpayment) || !whole(row.amount))
            return false;
        if (std::abs(row.screenbalance + row.screenescrow) >= longest ||
            std::abs(row.screenprincipal) >= longest)
            return false;
    }
    return true;
}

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

// Whether the shown figures are the engine's to the last unit: a rounding
// lease whose amounts and balances show all their decimals.
bool ExactFigures(const ShownLease& lease)
{
    return lease.model.cf.roundingType() != MNumberFormatting::kRoundNone &&
        AmountsAtTheirDecimals(lease);
}

// Half a unit of the lease's last decimal, in the units of Units.
__int128 HalfUnit(const ShownLease& lease)
{
    const std::int32_t d = lease.model.cf.roundingAmt();
    return *Units(MNumberFormatting::FormatPlistDoubleWP(0.5 * std::pow(10.0, -d),
                                                         std::min(d + 1, 9)));
}

// One unit of a shown figure's last decimal, in the units of Units; none
// for an empty cell.
__int128 LastUnit(const std::string& text)
{
    if (text.empty())
        return 0;
    const std::size_t point = text.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : text.size() - point - 1;
    __int128 unit = 1;
    for (std::size_t d = decimals; d < 9; ++d)
        unit *= 10;
    return unit;
}

// Every row's payment is its interest and its principal, and in the escrow
// layout what it paid of the interest due before, or less what it left due:
// exactly where the figures are the engine's, else within what their own
// rounding may put between them (the principal is the difference of two
// shown balances, which show fewer decimals where their whole number is
// long). The lease and points rows lend; they show no payment and no
// principal.
void CheckRows(const ShownLease& lease, const Name& name, Findings& found)
{
    const LeaseSchedule& s = lease.schedule;
    const bool exact = ExactFigures(lease);
    for (std::int32_t r = 1; r < s.RowCount(); ++r) {
        if (Subtype(lease, r) == MCashFlow::kSubtypeOutflow)
            continue;
        const std::string paymentText = s.Cell(r, LeaseSchedule::kPayment);
        const std::string interestText = s.Cell(r, LeaseSchedule::kInterest);
        const __int128 payment = *Units(paymentText);
        const __int128 interest = *Units(interestText) +
            *Units(s.Cell(r - 1, LeaseSchedule::kInterestDue)) -
            *Units(s.Cell(r, LeaseSchedule::kInterestDue));
        const __int128 principal = *Units(s.Cell(r, LeaseSchedule::kPrincipal));
        const __int128 allowed = exact
            ? 0
            : LastUnit(s.Cell(r - 1, LeaseSchedule::kBalance)) +
                LastUnit(s.Cell(r, LeaseSchedule::kBalance)) + LastUnit(paymentText) +
                LastUnit(interestText) + 2 * LastUnit(s.Cell(r, LeaseSchedule::kInterestDue));
        const __int128 off = payment - interest - principal;
        if (off > allowed || -off > allowed)
            found.Report(found.rowFaults, name() + ", row " + std::to_string(r) + ": payment " +
                             Text(payment) + ", interest " + Text(interest) + ", principal " +
                             Text(principal));
    }
}

// In the escrow layout every row's payment is the interest it paid and the
// principal it paid, and the interest due falls by what was paid of it:
// the interest paid is this period's interest and what it cleared of the
// interest held apart before. Exactly where the figures are the engine's,
// else within what their own rounding may put between them.
void CheckEscrowRows(const ShownLease& lease, const Name& name, Findings& found)
{
    const LeaseSchedule& s = lease.schedule;
    if (!s.IsEscrowColumnShown())
        return;
    ++found.escrowLeases;
    const bool exact = ExactFigures(lease);
    bool cleared = false;
    for (std::int32_t r = 1; r < s.RowCount(); ++r) {
        if (Subtype(lease, r) == MCashFlow::kSubtypeOutflow)
            continue;
        const std::string paymentText = s.Cell(r, LeaseSchedule::kPayment);
        const std::string interestText = s.Cell(r, LeaseSchedule::kInterest);
        const std::string paidText = s.Cell(r, LeaseSchedule::kInterestPaid);
        const __int128 payment = *Units(paymentText);
        const __int128 paid = *Units(paidText);
        const __int128 principal = *Units(s.Cell(r, LeaseSchedule::kPrincipal));
        const __int128 dueBefore = *Units(s.Cell(r - 1, LeaseSchedule::kInterestDue));
        const __int128 dueAfter = *Units(s.Cell(r, LeaseSchedule::kInterestDue));
        const __int128 interest = *Units(interestText);
        cleared = cleared || (dueBefore != 0 && paid > interest);
        const __int128 unit = LastUnit(paymentText) + LastUnit(paidText);
        const __int128 allowed = exact ? 0
                                       : unit + LastUnit(s.Cell(r - 1, LeaseSchedule::kBalance)) +
                LastUnit(s.Cell(r, LeaseSchedule::kBalance));
        const __int128 dueAllowed = exact ? 0
                                          : LastUnit(paidText) + LastUnit(interestText) +
                2 * LastUnit(s.Cell(r, LeaseSchedule::kInterestDue));
        const __int128 off = payment - paid - principal;
        const __int128 dueOff = dueBefore + interest - paid - dueAfter;
        if (off > allowed || -off > allowed || dueOff > dueAllowed || -dueOff > dueAllowed)
            found.Report(found.escrowFaults,
                         name() + ", row " + std::to_string(r) + ": payment " + Text(payment) +
                             ", interest paid " + Text(paid) + ", principal paid " +
                             Text(principal) + ", interest " + Text(interest) + ", interest due " +
                             Text(dueBefore) + " then " + Text(dueAfter));
    }
    if (cleared)
        ++found.heldInterestCleared;
}

// A payment cell below zero is told: "Negative last payment!" with its
// alert when it is the last row's, the closed row's payment included, else
// "Negative payment!" at the first such row; the row told is marked and
// scrolled to. A lease whose cells show no negative payment is not told of
// one.
void CheckNegativePayments(const ShownLease& lease, const Name& name, Findings& found)
{
    const LeaseSchedule& s = lease.schedule;
    const std::int32_t last = s.RowCount() - 1;
    std::int32_t first = -1;
    for (std::int32_t r = 0; r <= last && first < 0; ++r)
        if (*Units(s.Cell(r, LeaseSchedule::kPayment)) < 0)
            first = r;
    const bool lastNegative = *Units(s.Cell(last, LeaseSchedule::kPayment)) < 0;
    const LeaseSchedule::LastPaymentCheck& told = s.LastPayment();
    bool right = true;
    if (lastNegative) {
        ++found.negativeLastPayments;
        right =
            told == LeaseSchedule::LastPaymentCheck {true, "Negative last payment!", last, last, 5};
    } else if (first >= 0) {
        right =
            told == LeaseSchedule::LastPaymentCheck {false, "Negative payment!", first, first, 8};
    } else {
        right = !told.negative && told.labelText.find("Negative") == std::string::npos;
    }
    if (!right)
        found.Report(found.warningFaults,
                     name() + ": payment cells " +
                         s.Cell(first < 0 ? 0 : first, LeaseSchedule::kPayment) + " … " +
                         s.Cell(last, LeaseSchedule::kPayment) + ", told \"" +
                         s.LastPayment().labelText + "\" at row " +
                         std::to_string(s.LastPayment().highlightedRow));
}

// The last row's interest is what its period accrued: on a balance owed at
// a positive rate it is never negative.
void CheckLastInterest(const ShownLease& lease, const Name& name, Findings& found)
{
    const LeaseSchedule& s = lease.schedule;
    const std::int32_t last = s.RowCount() - 1;
    if (last < 1 || !(lease.model.lease.value[LeaseSlot::kRate] > 0) ||
        *Units(s.Cell(last - 1, LeaseSchedule::kBalance)) <= 0)
        return;
    if (*Units(s.Cell(last, LeaseSchedule::kInterest)) < 0)
        found.Report(found.lastInterestFaults, name() + ": the last row's interest is " +
                         s.Cell(last, LeaseSchedule::kInterest));
}

// A lease its payments repay shows what it lent: Total paid less Total
// interest is the amount financed.
void CheckFinanced(const ShownLease& lease, const Name& name, Findings& found)
{
    if (!lease.schedule.IsLastRowClosed())
        return;
    const std::string paid = lease.results.Result(ResultButtons::kTotalPaid);
    const std::string interest = lease.results.Result(ResultButtons::kTotalInterest);
    const std::string financed = lease.results.Result(ResultButtons::kAmountFinanced);
    if (!Units(paid) || !Units(interest) || !Units(financed))
        return; // "Too big!"
    const std::int32_t d = lease.model.cf.roundingAmt();
    const bool longSum = std::abs(lease.schedule.TotalPaid()) * MNumberFormatting::PowerOfTen(d) >
        0x1p40;
    const __int128 allowed =
        ExactFigures(lease) && !longSum ? 0 : 4 * HalfUnit(lease) * (lease.schedule.RowCount() + 1);
    const __int128 off = *Units(paid) - *Units(interest) - *Units(financed);
    if (off > allowed || -off > allowed)
        found.Report(found.financedFaults, name() + ": Total paid " + paid + " less Total interest " +
                         interest + " against the amount financed " + financed);
}

// The totals are what the payment and interest columns add up to: exactly
// where every figure is rounded to the decimals shown, else within the half
// unit each shown figure may differ from the figure it shows.
void CheckTotals(const ShownLease& lease, const Name& name, Findings& found)
{
    const LeaseSchedule& s = lease.schedule;
    __int128 paid = 0;
    __int128 interest = 0;
    for (std::int32_t r = 0; r < s.RowCount(); ++r) {
        paid += *Units(s.Cell(r, LeaseSchedule::kPayment));
        interest += *Units(s.Cell(r, LeaseSchedule::kInterest));
    }
    const std::int32_t d = lease.model.cf.roundingAmt();
    const bool exact = ExactFigures(lease);
    const __int128 halfUnit = HalfUnit(lease);
    // A sum of 15 digits may lose its last one to the binary sum itself.
    const bool longSum = std::abs(lease.schedule.TotalPaid()) * MNumberFormatting::PowerOfTen(d) >
        0x1p40;
    const __int128 allowed = exact && !longSum ? 0 : halfUnit * (s.RowCount() + 1);
    const std::string totalPaid = lease.results.Result(ResultButtons::kTotalPaid);
    const std::string totalInterest = lease.results.Result(ResultButtons::kTotalInterest);
    const auto off = [](__int128 a, __int128 b) { return a > b ? a - b : b - a; };
    if (!Units(totalPaid) || !Units(totalInterest) || off(*Units(totalPaid), paid) > allowed ||
        off(*Units(totalInterest), interest) > allowed)
        found.Report(found.totalFaults, name() + ": totals " + totalPaid + " and " + totalInterest +
                         ", the columns add up to " + Text(paid) + " and " + Text(interest));
}

// Under round up and round down a principal of whole units of the last
// decimal moves the engine's balance by exactly that much.
void CheckDrift(const ShownLease& lease, const Name& name, Findings& found)
{
    const CashFlowData& data = lease.model.cf.data;
    const double unit = MNumberFormatting::PowerOfTen(lease.model.cf.roundingAmt());
    const auto whole = [unit](double x) {
        const double scaled = x * unit;
        return std::abs(scaled - std::round(scaled)) < 1e-6;
    };
    for (std::int32_t r = 1; r <= data.Ubound(); ++r) {
        const CashFlowDataRecord before = data.Get(r - 1);
        const CashFlowDataRecord row = data.Get(r);
        // Beyond 2^40 units a double has too few bits left below the last
        // decimal to tell a decimal from its neighbours.
        const double largest = std::max({std::abs(before.screenbalance), std::abs(row.screenbalance),
                                         std::abs(row.screenprincipal)});
        if (!whole(row.screenprincipal) || largest * unit > 0x1p40)
            continue;
        const double moved = (row.screenbalance + row.screenescrow) -
            (before.screenbalance + before.screenescrow) - row.screenprincipal;
        if (std::abs(moved * unit) > 1e-3)
            found.Report(found.driftFaults, name() + ", row " + std::to_string(r) +
                             ": the balance moved by its principal and " +
                             std::to_string(moved));
    }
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

// Calculates the lease and hands what the window shows of it to the checks,
// when it shows figures: a payment the model settled, and rows.
void WithFigures(const CFLeaseRecord& record, Findings& found,
                 const std::function<void(const ShownLease&)>& checks)
{
    LeaseModel model;
    model.lease = record;
    model.CalculateLease();
    if (!model.PaymentValid())
        return;
    const ShownLease lease(model);
    if (!HasFigures(lease.schedule))
        return;
    ++found.leases;
    checks(lease);
}

// Every check of what the window shows of a calculated lease.
void CheckShownLease(const ShownLease& lease, const Name& name, Findings& found)
{
    const LeaseModel& model = lease.model;
    const std::int32_t rounding = model.cf.roundingType();
    if (rounding == MNumberFormatting::kRoundUp || rounding == MNumberFormatting::kRoundDown) {
        ++found.roundedUpOrDown;
        CheckDrift(lease, name, found);
    }
    if (lease.schedule.IsLastRowClosed() &&
        ScheduleRounding::Owed(model.cf.data.Get(model.cf.data.Ubound())) != 0)
        ++found.closedWithLeftover;
    CheckBalances(lease, name, found);
    CheckRows(lease, name, found);
    CheckEscrowRows(lease, name, found);
    CheckTotals(lease, name, found);
    CheckFinanced(lease, name, found);
    CheckLastInterest(lease, name, found);
    CheckNegativePayments(lease, name, found);
}

void ExpectNoFaults(const Findings& found)
{
    EXPECT_EQ(found.balanceFaults, 0) << found.reports;
    EXPECT_EQ(found.rowFaults, 0) << found.reports;
    EXPECT_EQ(found.escrowFaults, 0) << found.reports;
    EXPECT_EQ(found.totalFaults, 0) << found.reports;
    EXPECT_EQ(found.financedFaults, 0) << found.reports;
    EXPECT_EQ(found.lastInterestFaults, 0) << found.reports;
    EXPECT_EQ(found.driftFaults, 0) << found.reports;
    EXPECT_EQ(found.warningFaults, 0) << found.reports;
}

} // namespace

TEST(ScheduleAddsUp, GeneratedLeases)
{
    SettingsGuard globals;
    NumberSeparatorsGuard separators {".", ","};
    Findings found;
    Digest nearest;
    Digest allButTheClosing;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        WithFigures(GeneratedLeases::Lease(seed), found, [&](const ShownLease& lease) {
            const Name name = [&] {
                return "lease " + std::to_string(seed) + " (" +
                    GeneratedLeases::Describe(lease.model.lease) + ")";
            };
            if (lease.model.cf.roundingType() == MNumberFormatting::kRoundToNearest &&
                WholeBeforeRounding(lease)) {
                ++found.pinned;
                AddToDigest(lease, nearest);
                AddAllButTheClosingToDigest(lease, allButTheClosing);
            }
            CheckShownLease(lease, name, found);
        });
    }
    EXPECT_GE(found.leases, 2000);
    EXPECT_GE(found.roundedUpOrDown, 800);
    EXPECT_GE(found.pinned, 300);
    EXPECT_GE(found.closedWithLeftover, 500);
    EXPECT_GE(found.escrowLeases, 50);
    EXPECT_GE(found.heldInterestCleared, 40);
    ExpectNoFaults(found);
    // Both digests were last taken when the interest paid of an escrow row
    // came to count the interest held apart that its payment clears; with
    // the interest paid as it was, both read as before. The first was taken
    // before the last row closed with the interest it accrued, and the
    // closing moved nothing of it.
    EXPECT_EQ(allButTheClosing.value(), 8412363062028723564u) << allButTheClosing.value();
    // The last row closed with the interest it accrued and the leftover of
    // the rounding in its payment.
    EXPECT_EQ(nearest.value(), 4630776144289432784u) << nearest.value();
}

// Long leases at rates up to 30 % in whole units, where the leftover of the
// payment's rounding grows largest by the last row, and the typed leases
// whose closed last row shows a negative payment: the same checks, and a
// negative payment cell is always told.
TEST(ScheduleAddsUp, LongAndHighGrowthLeases)
{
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
    for (std::uint64_t seed = 1; seed <= kLongSeeds; ++seed)
        check(GeneratedLeases::LongLease(seed), "long lease " + std::to_string(seed));
    for (const LastPaymentLease& typed : kLastPaymentLeases)
        check(GeneratedLeases::Lease(typed),
              std::string("typed lease ") + typed.amount + " at " + typed.rate + " %");
    EXPECT_GE(found.leases, kLongSeeds * 3 / 4);
    EXPECT_GE(found.escrowLeases, 40);
    EXPECT_GE(found.heldInterestCleared, 40);
    EXPECT_GE(found.negativeLastPayments, 50);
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
