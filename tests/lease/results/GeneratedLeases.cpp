/*
 * Builds lease records for tests out of a seed. A Sequence turns the seed into draws; a builder
 * starts from the regular lease, lets DrawComputeOptions choose the calculation settings, then
 * draws amount, rate, term and dates, and after them the payment options that are sized by these.
 * The draws share one running state, so adding, dropping or moving one changes what is drawn after
 * it for the same seed. Where seasonal months are drawn, FitSeasonalMonths comes last, as it reads
 * the finished lease.
 */
#include "GeneratedLeases.h"

#include "support/LeaseTestSupport.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseDecimals.h"
#include "lease/model/OptionLimits.h"
#include "lease/model/OptionLists.h"
#include "texts/CodedLists.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string_view>

namespace GeneratedLeases {
namespace {

// The codes a list offers as rows.
std::vector<std::int32_t> Codes(std::int32_t listType)
{
    // An unknown list type leaves this empty instead of failing, while OneOf needs at least one
    // code. Separator rows are skipped, as they are no choice of their own.
    std::vector<std::int32_t> codes;
    if (const CodedLists::List* list = CodedLists::Find(listType))
        for (const CodedLists::Row& row : list->rows)
            if (!row.separator)
                codes.push_back(row.code);
    return codes;
}

// A step series of one to three steps of one to three payments each.
void FillStep(Sequence& s, CFStep& step, std::int32_t amountDecimals, double amount)
{
    step.steps = s.Between(1, 3);
    for (std::int32_t i = 1; i <= step.steps; ++i) {
        const auto at = static_cast<std::size_t>(i);
        step.substeps[at] = s.Between(1, 3);
        step.type[at] = s.Between(CFStep::kPercentage, CFStep::kInterestOnly);
        // Percentage and amount are both filled whatever type was drawn, so a step takes four
        // draws in each case. For an amount of 10,000 the fixed payment lies between 50 and 500.
        step.pct[at] = s.Figure(10, 150, 2);
        step.pctvalid[at] = true;
        step.amt[at] = s.Figure(amount / 200, amount / 20, amountDecimals);
        step.amtvalid[at] = true;
    }
}

// The compute method with one of its compounding rows, the day count, the
// year length, the payment frequency, the rounding method and the US rule.
void DrawComputeOptions(Sequence& s, CFLeaseRecord& l)
{
    // Drawn first, because the compounding list depends on it; the dereference below relies on
    // every method in this range having such a list.
    const std::int32_t method = s.Between(ComputeMethod::kCompound, ComputeMethod::kTValueUSRule);
    l.value[LeaseSlot::kComputeMethod] = method;
    l.value[LeaseSlot::kCompounding] =
        s.OneOf(Codes(*CodedLists::CompoundingListForComputeMethod(method)));
    l.value[LeaseSlot::kDaycount] = s.OneOf(Codes(OptionLists::kDayCount));
    l.value[LeaseSlot::kYearLength] = s.OneOf(Codes(OptionLists::kYearLength));
    l.value[LeaseSlot::kPaymentsPerYear] = s.OneOf({1, 2, 4, 12, 12, 12, 24, 26, 52});
    l.value[LeaseSlot::kRoundingMethod] = s.Between(0, 3);
    l.valid[LeaseSlot::kUSRule] = s.Chance(50);
}

void Set(CFLeaseRecord& l, std::size_t slot, double value)
{
    l.value[slot] = value;
    l.valid[slot] = true;
}

// Reads a decimal point whatever the locale. Text that does not start with a number gives 0, and
// reading stops at the first character that does not fit.
double Number(const char* text)
{
    double value = 0;
    const std::string_view digits(text);
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

} // namespace

// The state moves on by a fixed odd step that wraps at 64 bits, so it passes through all 2^64
// values before it repeats; the shifts and multiplications then scatter neighbouring states.
std::uint64_t Sequence::Next()
{
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Both ends can come up: Between(1, 3) has a span of 3 and adds 0, 1 or 2 to low. high must not
// lie below low, since Between(0, -1) has a span of 0 to divide by, and high - low must fit 32
// bits.
std::int32_t Sequence::Between(std::int32_t low, std::int32_t high)
{
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<std::int32_t>(Next() % span);
}

bool Sequence::Chance(std::int32_t percent)
{
    return Between(0, 99) < percent;
}

// The list must not be empty, as Between would get -1 for its upper end. A code listed three times
// is three times as likely, which is how monthly payments are favoured.
std::int32_t Sequence::OneOf(const std::vector<std::int32_t>& codes)
{
    return codes[static_cast<std::size_t>(Between(0, static_cast<std::int32_t>(codes.size()) - 1))];
}

double Sequence::Figure(double low, double high, std::int32_t decimals)
{
    // The range is cut into steps of one unit of the last decimal. Figure(0, 3, 2) has a unit of
    // 100 and 300 steps, so 301 picks from 0.00 to 3.00.
    const double unit = MNumberFormatting::PowerOfTen(decimals);
    const double steps = std::floor((high - low) * unit);
    // The shift leaves 53 bits, as many as a double holds exactly, so the fraction lies from 0 up
    // to but not including 1 and the pick does not pass steps.
    const double pick = std::floor(static_cast<double>(Next() >> 11) * 0x1p-53 * (steps + 1));
    // Read back from its decimal text, as a typed figure is.
    const std::string text = MNumberFormatting::FormatPlistDoubleWP(low + pick / unit, decimals);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void FitSeasonalMonths(CFLeaseRecord& lease)
{
    CFSeasonal& seasonal = lease.options.seasonal;
    const std::int32_t d = LeaseDecimals::Amounts(lease);
    const double most = OptionLimits::SeasonalMaxAmounts(
        lease.options, OptionLimits::LimitBaseOf(lease), d);
    // Each pass rounds down, and 0 always fits: a few passes at most.
    for (double total = OptionLimits::SeasonalTotalOf(lease); total > 0 && total > most;
         total = OptionLimits::SeasonalTotalOf(lease)) {
        // With a cap of 900 and a total of 1,200 the share is 0.75, and a month of 400 becomes
        // 300. A negative cap counts as 0, which clears the fixed months instead of turning them
        // negative.
        const double share = std::max(most, 0.0) / total;
        for (std::size_t m = 1; m <= 12; ++m) {
            if (seasonal.month[m] && seasonal.monthtype[m] == CFStep::kFixedAmount)
                seasonal.monthamt[m] = MNumberFormatting::RoundValue(
                    seasonal.monthamt[m] * share, d, MNumberFormatting::kRoundDown);
        }
    }
}

CFLeaseRecord Lease(std::uint64_t seed)
{
    Sequence s(seed);
    CFLeaseRecord l;
    FillRegularLease(l);
    DrawComputeOptions(s, l);
    const std::int32_t d = s.Between(0, 9);
    const std::int32_t p = s.Between(0, 5);
    l.value[LeaseSlot::kAmountDecimals] = d;
    l.value[LeaseSlot::kPercentageDecimals] = p;

    const double amount = s.Figure(1000, s.Chance(80) ? 100'000 : 5'000'000, std::min(d, 2));
    Set(l, LeaseSlot::kAmount, amount);
    Set(l, LeaseSlot::kRate, s.Figure(0, s.Chance(90) ? 15 : 60, std::min(p, 3)));
    Set(l, LeaseSlot::kPoints, s.Chance(20) ? s.Figure(0, 3, std::min(p, 2)) : 0);
    const std::int32_t payments = s.Between(1, 48);
    Set(l, LeaseSlot::kPayments, payments);
    // Days stop at 28, a day that every month has.
    const std::int32_t leaseDate = Day(2020 + s.Between(0, 10), s.Between(1, 12), s.Between(1, 28));
    Set(l, LeaseSlot::kLeaseDate, leaseDate);
    Set(l, LeaseSlot::kFirstPaymentDate, leaseDate + s.OneOf({0, 7, 14, 30, 31, 45, 61, 92, 365}));

    CFOptions& o = l.options;
    if (s.Chance(20)) {
        if (s.Chance(50)) {
            o.advance.paymenttype = CFAdvance::kPercentOfCost;
            o.advance.pct = s.Figure(1, 20, std::min(p, 3));
            o.advance.pctvalid = true;
        } else {
            // The same field holds either the kind of advance or the number of advance payments;
            // the number is kept within the term, so a lease of 2 payments gets 1 or 2.
            o.advance.paymenttype = s.Between(1, std::min(3, payments));
        }
    }
    if (s.Chance(15))
        FillStep(s, o.stepup, d, amount);
    if (s.Chance(15))
        FillStep(s, o.stepdown, d, amount);
    if (s.Chance(20)) {
        for (std::size_t m = 1; m <= 12; ++m) {
            if (!s.Chance(25))
                continue;
            o.seasonal.month[m] = true;
            o.seasonal.monthtype[m] = s.Between(CFStep::kPercentage, CFStep::kInterestOnly);
            o.seasonal.monthpct[m] = s.Figure(0, 200, 2);
            o.seasonal.monthpctvalid[m] = true;
            o.seasonal.monthamt[m] = s.Figure(0, amount / 10, d);
            o.seasonal.monthamtvalid[m] = true;
        }
    }
    if (s.Chance(20)) {
        CFResidual& r = o.residual;
        r.payments = 1;
        r.type = s.Between(CFResidual::kPercentOfCost, CFResidual::kFixedAmount);
        r.pct = s.Figure(1, 40, std::min(p, 3));
        r.pctvalid = true;
        r.amt = s.Figure(100, amount / 3, d);
        r.amtvalid = true;
        r.occurs = s.Between(CFResidual::kOnNormalEndDate, CFResidual::kOnLastPaymentDate);
    }
    // Comes after advance, steps and residual, because the cap is what they leave; a lease without
    // fixed months comes back unchanged.
    FitSeasonalMonths(l);
    return l;
}

CFLeaseRecord LongLease(std::uint64_t seed)
{
    // Apart from the seeds of Lease, so that the two sets share no lease.
    Sequence s(seed ^ 0x4C6F6E674C656173ULL);
    CFLeaseRecord l;
    FillRegularLease(l);
    DrawComputeOptions(s, l);
    const std::int32_t p = s.Between(0, 5);
    l.value[LeaseSlot::kAmountDecimals] = 0;
    l.value[LeaseSlot::kPercentageDecimals] = p;
    const double amount = s.Figure(1000, s.Chance(80) ? 100'000 : 5'000'000, 0);
    Set(l, LeaseSlot::kAmount, amount);
    Set(l, LeaseSlot::kRate, s.Chance(15) ? 0 : s.Figure(0, 30, std::min(p, 3)));
    Set(l, LeaseSlot::kPoints, 0);
    // As many payments as the window takes, as long as the last one falls
    // before the last day a date field takes.
    const auto perYear = static_cast<std::int32_t>(l.value[LeaseSlot::kPaymentsPerYear]);
    // Keeps the term within 160 years: 160 yearly, 320 half-yearly or 640 quarterly payments, and
    // 720 from monthly payments on.
    const std::int32_t most = std::min(720, perYear * 160);
    const std::int32_t payments = s.Chance(60) ? s.Between(most / 2, most) : s.Between(1, most);
    Set(l, LeaseSlot::kPayments, payments);
    const std::int32_t leaseDate = Day(2020 + s.Between(0, 10), s.Between(1, 12), s.Between(1, 28));
    Set(l, LeaseSlot::kLeaseDate, leaseDate);
    Set(l, LeaseSlot::kFirstPaymentDate, leaseDate + s.OneOf({0, 14, 30, 31, 61, 92, 365}));

    // Steps below the interest: under the US rule simple interest holds
    // the interest they leave unpaid apart until a payment clears it.
    CFOptions& o = l.options;
    // The steps cover at most 3 times 3 payments, so a term above 12 leaves at least four payments
    // outside them.
    if (s.Chance(30) && payments > 12)
        FillStep(s, o.stepup, 0, amount);
    if (s.Chance(10) && payments > 12) {
        CFResidual& r = o.residual;
        r.payments = 1;
        r.type = CFResidual::kFixedAmount;
        r.amt = s.Figure(100, amount / 3, 0);
        r.amtvalid = true;
        r.occurs = s.Between(CFResidual::kOnNormalEndDate, CFResidual::kOnLastPaymentDate);
    }
    return l;
}

CFLeaseRecord LargeSeasonalLease(std::uint64_t seed)
{
    CFLeaseRecord l = Lease(seed);
    // Apart from the seeds of Lease, so that the draws below are new ones.
    Sequence s(seed ^ 0x4C656E64696E6721ULL);
    // The compounding drawn in Lease may not be in the new method's list, so it is drawn again
    // together with the method.
    const std::int32_t method =
        s.Chance(50) ? ComputeMethod::kSimple : ComputeMethod::kTValueUSRule;
    l.value[LeaseSlot::kComputeMethod] = method;
    l.value[LeaseSlot::kCompounding] =
        s.OneOf(Codes(*CodedLists::CompoundingListForComputeMethod(method)));
    l.valid[LeaseSlot::kUSRule] = true;
    // At most six decimals: a seasonal payment of millions then still shows
    // every digit of its principal (a figure shows 15 significant digits).
    const auto d = std::min(static_cast<std::int32_t>(l.value[LeaseSlot::kAmountDecimals]), 6);
    l.value[LeaseSlot::kAmountDecimals] = d;
    const double amount = l.value[LeaseSlot::kAmount];
    CFSeasonal& seasonal = l.options.seasonal;
    seasonal = CFSeasonal {};
    // A month may be drawn twice; the later figure then replaces the earlier one, so fewer months
    // may be set than the loop has turns.
    for (std::int32_t k = s.Between(2, 4); k > 0; --k) {
        const auto m = static_cast<std::size_t>(s.Between(1, 12));
        seasonal.month[m] = true;
        seasonal.monthtype[m] = CFStep::kFixedAmount;
        // For 10,000 each month is 2,500 to 5,000, so a few together can exceed the amount and are
        // then scaled down below.
        seasonal.monthamt[m] = s.Figure(amount / 4, amount / 2, std::min(d, 2));
        seasonal.monthamtvalid[m] = true;
    }
    FitSeasonalMonths(l);
    return l;
}

// Writes values without touching the valid flags, which stay as FillRegularLease left them.
CFLeaseRecord Lease(const LastPaymentLease& typed)
{
    CFLeaseRecord l;
    FillRegularLease(l);
    l.value[LeaseSlot::kAmount] = Number(typed.amount);
    l.value[LeaseSlot::kRate] = Number(typed.rate);
    l.value[LeaseSlot::kPayments] = Number(typed.payments);
    l.value[LeaseSlot::kAmountDecimals] = typed.decimals;
    return l;
}

std::string Describe(const CFLeaseRecord& l)
{
    std::ostringstream out;
    // 17 significant digits are enough to read back the same double, so a figure in the message
    // can be typed in again without loss.
    out.precision(17);
    out << "method " << l.value[LeaseSlot::kComputeMethod] << ", cpy "
        << l.value[LeaseSlot::kCompounding] << ", day count " << l.value[LeaseSlot::kDaycount]
        << ", year " << l.value[LeaseSlot::kYearLength] << ", ppy "
        << l.value[LeaseSlot::kPaymentsPerYear] << ", rounding "
        << l.value[LeaseSlot::kRoundingMethod] << ", decimals "
        << l.value[LeaseSlot::kAmountDecimals] << ", US rule " << l.valid[LeaseSlot::kUSRule]
        << ", amount " << l.value[LeaseSlot::kAmount] << ", rate " << l.value[LeaseSlot::kRate]
        << ", points " << l.value[LeaseSlot::kPoints] << ", payments "
        << l.value[LeaseSlot::kPayments] << ", advance " << l.options.advance.paymenttype
        << ", steps up/down " << l.options.stepup.steps << "/" << l.options.stepdown.steps
        << ", seasonal " << l.options.seasonal.used() << ", residual "
        << l.options.residual.payments;
    return out.str();
}

} // namespace GeneratedLeases
