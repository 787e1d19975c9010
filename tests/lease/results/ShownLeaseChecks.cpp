#include "ShownLeaseChecks.h"

#include "core/cashflow/MCashFlow.h"
#include "core/cashflow/PassSettings.h"
#include "lease/model/ScheduleRounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ShownLeaseChecks {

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

bool HasFigures(const LeaseSchedule& schedule)
{
    for (std::int32_t r = 0; r < schedule.RowCount(); ++r)
        for (std::int32_t c = LeaseSchedule::kPayment; c < schedule.ColumnCount(); ++c)
            if (!Units(schedule.Cell(r, c)))
                return false;
    return schedule.RowCount() > 0;
}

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

namespace {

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

std::int32_t Subtype(const ShownLease& lease, std::int32_t row)
{
    return MCashFlow::EventSubType(lease.model.cf.data.Get(row).type);
}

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
// else within what their own rounding may put between them. A negative
// payment pays none of the interest the lessee owes (what it takes out is
// principal), only interest owed to a lessee who paid more than the
// balance; the closed last row pays all the interest due, whatever its
// payment.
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
        const bool closing = r == s.RowCount() - 1 && s.IsLastRowClosed();
        const bool negative = payment < 0 && !closing;
        found.negativeEscrowPayments += negative;
        const __int128 unit = LastUnit(paymentText) + LastUnit(paidText);
        const __int128 allowed = exact ? 0
                                       : unit + LastUnit(s.Cell(r - 1, LeaseSchedule::kBalance)) +
                LastUnit(s.Cell(r, LeaseSchedule::kBalance));
        const __int128 dueAllowed = exact ? 0
                                          : LastUnit(paidText) + LastUnit(interestText) +
                2 * LastUnit(s.Cell(r, LeaseSchedule::kInterestDue));
        const __int128 off = payment - paid - principal;
        const __int128 dueOff = dueBefore + interest - paid - dueAfter;
        // A negative payment pays only interest owed to the lessee, up to the
        // payment: none of what the lessee owes.
        const __int128 owedToLessee = std::min<__int128>(dueBefore + interest, 0);
        const bool paysOwnInterest = !negative ||
            (paid <= 0 && paid >= payment - allowed && paid >= owedToLessee - dueAllowed);
        if (off > allowed || -off > allowed || dueOff > dueAllowed || -dueOff > dueAllowed ||
            !paysOwnInterest)
            found.Report(found.escrowFaults,
                         name() + ", row " + std::to_string(r) + ": payment " + Text(payment) +
                             ", interest paid " + Text(paid) + ", principal paid " +
                             Text(principal) + ", interest " + Text(interest) + ", interest due " +
                             Text(dueBefore) + " then " + Text(dueAfter));
    }
    if (cleared)
        ++found.heldInterestCleared;
}

// Every row's interest is what its period accrued on the balance shown
// before it, rounded as the lease rounds interest: under the US rule the
// principal due, since the interest held apart bears none and the money a
// negative payment lends is principal and bears interest from its row on.
// Exactly where the figures are the engine's to the last unit; else within
// what the shown figures' own rounding may put between them: a unit of the
// interest's last decimal, and the period's rate on a unit of the balance's.
void CheckInterestOnBalance(const ShownLease& lease, const Name& name, Findings& found)
{
    const CashFlow& cf = lease.model.cf;
    const LeaseSchedule& s = lease.schedule;
    const PassSettings settings = PassSettings::Of(cf);
    const DecimalRate decimalRate = DecimalRate::Of(cf.rate());
    const bool exact = ExactFigures(lease);
    const std::int32_t d = cf.roundingAmt();
    const double power = MNumberFormatting::PowerOfTen(d);
    const __int128 unit = LastUnit(MNumberFormatting::FormatDoubleWP(0, d));
    bool lent = false;
    for (std::int32_t r = 1; r < s.RowCount(); ++r) {
        const CashFlowData::MeasuredPeriod period = cf.data.PeriodAt(r);
        const PassSettings::Growth growth =
            settings.GrowthOf(cf.rate(), period.fraction, period.periods, period.oddDays);
        const double rate = growth.value;
        const std::string balanceText = s.Cell(r - 1, LeaseSchedule::kBalance);
        const __int128 before = *Units(balanceText);
        const __int128 shown = *Units(s.Cell(r, LeaseSchedule::kInterest));
        __int128 expected = 0;
        __int128 allowed = 0;
        if (exact) {
            // The shown balance as the double the engine holds for it (owed
            // is negative there): its units of the last decimal over the
            // power of ten.
            const double balance = -static_cast<double>(before / unit) / power;
            const double interest =
                settings.RoundInterest(rate * balance, balance, growth, true, decimalRate, -1,
                                       [&] { return cf.data.ExactPeriodAt(r); });
            expected = static_cast<__int128>(std::llround(-interest * power)) * unit;
        } else {
            const double accrued = rate * static_cast<double>(before);
            expected = static_cast<__int128>(std::round(accrued));
            allowed = unit +
                static_cast<__int128>(
                          std::ceil(std::abs(rate) * static_cast<double>(LastUnit(balanceText)) +
                                    1e-12 * std::abs(accrued)));
        }
        const __int128 off = shown - expected;
        if (off > allowed || -off > allowed)
            found.Report(found.interestFaults,
                         name() + ", row " + std::to_string(r) + ": interest " + Text(shown) +
                             " on a balance of " + Text(before) + ", not " + Text(expected));
        lent = lent || *Units(s.Cell(r - 1, LeaseSchedule::kPayment)) < 0;
    }
    if (lent && settings.usRule)
        ++found.usRuleLending;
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

// The totals are what the payment and interest columns add up to, exactly,
// whether or not the lease rounds its figures and however many digits the
// sum has: the totals add the cells as they show.
void CheckTotals(const ShownLease& lease, const Name& name, Findings& found)
{
    const LeaseSchedule& s = lease.schedule;
    __int128 paid = 0;
    __int128 interest = 0;
    for (std::int32_t r = 0; r < s.RowCount(); ++r) {
        paid += *Units(s.Cell(r, LeaseSchedule::kPayment));
        interest += *Units(s.Cell(r, LeaseSchedule::kInterest));
    }
    const __int128 halfUnit = HalfUnit(lease);
    const std::string totalPaid = lease.results.Result(ResultButtons::kTotalPaid);
    const std::string totalInterest = lease.results.Result(ResultButtons::kTotalInterest);
    const auto off = [](__int128 a, __int128 b) { return a > b ? a - b : b - a; };
    // A total of more than 15 digits shows fewer decimals than its cells:
    // its text may lie half a unit of its own last decimal from the sum.
    const __int128 cellUnit = 2 * halfUnit;
    const auto shortened = [cellUnit](const std::string& text) -> __int128 {
        const __int128 unit = LastUnit(text);
        return unit > cellUnit ? unit / 2 : 0;
    };
    if (!Units(totalPaid) || !Units(totalInterest) ||
        off(*Units(totalPaid), paid) > shortened(totalPaid) ||
        off(*Units(totalInterest), interest) > shortened(totalInterest))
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

} // namespace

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
    CheckInterestOnBalance(lease, name, found);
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
    EXPECT_EQ(found.interestFaults, 0) << found.reports;
    EXPECT_EQ(found.driftFaults, 0) << found.reports;
    EXPECT_EQ(found.warningFaults, 0) << found.reports;
}

} // namespace ShownLeaseChecks
