#include "lease/documents/LeaseReadBounds.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/WholeNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace LeaseReadBounds {
namespace {

using Codes = std::span<const std::int32_t>;

constexpr std::array<std::int32_t, 6> kComputeMethods = {
    ComputeMethod::kCompound, ComputeMethod::kActuarial,    ComputeMethod::kSimple,
    ComputeMethod::kCanadian, ComputeMethod::kTValueNormal, ComputeMethod::kTValueUSRule};
constexpr std::array<std::int32_t, 16> kDayCounts = {
    MDaycount::kDaycountAct365F,      MDaycount::kDaycountAct360,
    MDaycount::kDaycountActAct,       MDaycount::kDaycount30_360,
    MDaycount::kDaycount30E_360,      MDaycount::kDaycount30EPlus_360,
    MDaycount::kDaycount30_360ISDA,   MDaycount::kDaycount30_360IT,
    MDaycount::kDaycount30E_360ISDA,  MDaycount::kDaycount30_360US,
    MDaycount::kDaycount30_360SIA,    MDaycount::kDaycount30_360BMA,
    MDaycount::kDaycount30_360USBond, MDaycount::kDaycountAct365NL,
    MDaycount::kDaycountActActEUR,    MDaycount::kDaycountAct365L};
constexpr std::array<std::int32_t, 3> kYearLengths = {360, 364, 365};
constexpr std::array<std::int32_t, 6> kAdjustDates = {0, 1, 2, 3, 4, 5};
constexpr std::array<std::int32_t, 4> kRoundingMethods = {
    MNumberFormatting::kRoundNone, MNumberFormatting::kRoundToNearest, MNumberFormatting::kRoundUp,
    MNumberFormatting::kRoundDown};
constexpr std::array<std::int32_t, 4> kDeferments = {0, 1, 2, 3};
constexpr std::array<std::int32_t, 8> kPaymentsPerYear = {1, 2, 4, 6, 12, 24, 26, 52};

// The choices of the compounding pop-up under each compute method. The
// Canadian method has no list of its own and keeps the compound-interest one.
constexpr std::array<std::int32_t, 12> kCompoundCompounding = {
    Compounding::kNone,      1, 2, 4, 6, 12, 24, 26, 52, Compounding::kDaily360, 365,
    Compounding::kContinuous};
constexpr std::array<std::int32_t, 10> kActuarialCompounding = {
    1, 2, 4, 6, 12, 24, 26, 52, 365, Compounding::kContinuous};
constexpr std::array<std::int32_t, 9> kSimpleCompounding = {1, 2, 4, 6, 12, 24, 26, 52, 365};
constexpr std::array<std::int32_t, 11> kNormalCompounding = {
    1, 2, 4, 6, 12, 24, 26, 52, 365, Compounding::kExactDays, Compounding::kContinuous};
constexpr std::array<std::int32_t, 9> kUSRuleCompounding = {
    1, 2, 4, 6, 12, 24, 26, 52, Compounding::kExactDays};

constexpr std::array<std::int32_t, 3> kValueTypes = {CFStep::kPercentage, CFStep::kFixedAmount,
                                                     CFStep::kInterestOnly};
constexpr std::array<std::int32_t, 5> kAdvanceTypes = {0, 1, 2, 3, CFAdvance::kPercentOfCost};
// 99 is the residual sheet's "none" choice.
constexpr std::array<std::int32_t, 3> kResidualTypes = {CFResidual::kPercentOfCost,
                                                        CFResidual::kFixedAmount, 99};
constexpr std::array<std::int32_t, 3> kResidualTimings = {
    CFResidual::kOnNormalEndDate, CFResidual::kOnePeriodAfterLast, CFResidual::kOnLastPaymentDate};

bool OneOf(std::int32_t code, Codes codes)
{
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

Codes CompoundingCodes(std::int32_t computeMethod)
{
    switch (computeMethod) {
    case ComputeMethod::kActuarial:
        return kActuarialCompounding;
    case ComputeMethod::kSimple:
        return kSimpleCompounding;
    case ComputeMethod::kTValueNormal:
        return kNormalCompounding;
    case ComputeMethod::kTValueUSRule:
        return kUSRuleCompounding;
    default:
        return kCompoundCompounding;
    }
}

// The slot's code when it is one of `codes`; else the default when that is
// one; else `last`, a code every list holds.
void Code(CFLeaseRecord& lease, std::size_t slot, Codes codes, std::int32_t fallback,
          std::int32_t last)
{
    const std::int32_t code = WholeNumber(lease.value[slot]);
    if (!std::isnan(lease.value[slot]) && OneOf(code, codes))
        lease.value[slot] = code;
    else
        lease.value[slot] = OneOf(fallback, codes) ? fallback : last;
}

std::int32_t Decimals(std::int32_t decimals)
{
    return std::clamp(decimals, 0, kMaxDecimals);
}

void Decimals(double& slotValue)
{
    slotValue = Decimals(WholeNumber(slotValue));
}

// A value that is no number becomes 0, and so does its valid flag.
void Finite(double& value, bool& valid)
{
    if (!std::isfinite(value)) {
        value = 0;
        valid = false;
    }
}

std::int32_t OptionCode(std::int32_t code, Codes codes, std::int32_t missing)
{
    return OneOf(code, codes) ? code : missing;
}

void WholeWithin(CFLeaseRecord& lease, std::size_t slot, std::int32_t lo, std::int32_t hi)
{
    if (!lease.valid[slot])
        return;
    const double v = lease.value[slot];
    const std::int32_t whole = WholeNumber(v);
    lease.value[slot] = whole;
    lease.valid[slot] = std::isfinite(v) && whole >= lo && whole <= hi;
}

void Slots(CFLeaseRecord& lease, const SettingsSnapshot& d)
{
    Code(lease, LeaseSlot::kComputeMethod, kComputeMethods, d.computeMethod,
         ComputeMethod::kCompound);
    Code(lease, LeaseSlot::kDaycount, kDayCounts, d.dayCount, MDaycount::kDaycount30_360);
    Code(lease, LeaseSlot::kYearLength, kYearLengths, d.yearLength, 365);
    Code(lease, LeaseSlot::kAdjustDates, kAdjustDates, d.adjustDates, 0);
    Code(lease, LeaseSlot::kRoundingMethod, kRoundingMethods, d.roundingType,
         MNumberFormatting::kRoundToNearest);
    Code(lease, LeaseSlot::kPaymentsPerYear, kPaymentsPerYear, d.paymentsPerYear, 12);
    Code(lease, LeaseSlot::kCompounding,
         CompoundingCodes(WholeNumber(lease.value[LeaseSlot::kComputeMethod])), d.compounding, 12);
    Code(lease, LeaseSlot::kDeferment, kDeferments, 0, 0);
    Decimals(lease.value[LeaseSlot::kAmountDecimals]);
    Decimals(lease.value[LeaseSlot::kPercentageDecimals]);

    for (const std::size_t slot : {LeaseSlot::kRate, LeaseSlot::kAmount, LeaseSlot::kPoints})
        Finite(lease.value[slot], lease.valid[slot]);
    WholeWithin(lease, LeaseSlot::kPayments, 1, kMaxPayments);
    for (const std::size_t slot :
         {LeaseSlot::kLeaseDate, LeaseSlot::kFirstPaymentDate, LeaseSlot::kPrintDate})
        WholeWithin(lease, slot, kFirstDay, kLastDay);
    for (std::int32_t& decimals : lease.precision)
        decimals = std::clamp(decimals, 0, kMaxValueDecimals);
}

void Advance(CFAdvance& a)
{
    a.paymenttype = OptionCode(a.paymenttype, kAdvanceTypes, 0);
    Finite(a.pct, a.pctvalid);
    a.pctprecision = Decimals(a.pctprecision);
}

void Step(CFStep& s)
{
    // The count and every step's payments are held within 0..12; a step of
    // 0 payments (a row that gives none) takes no payment.
    s.steps = std::clamp(s.steps, 0, CFStep::kMaxSteps);
    for (std::size_t i = 0; i < s.type.size(); ++i) {
        s.type[i] = OptionCode(s.type[i], kValueTypes, CFStep::kPercentage);
        if (i > 0)
            s.substeps[i] = std::clamp(s.substeps[i], 0, CFStep::kMaxStepPayments);
        Finite(s.amt[i], s.amtvalid[i]);
        Finite(s.pct[i], s.pctvalid[i]);
        s.amtprecision[i] = Decimals(s.amtprecision[i]);
        s.pctprecision[i] = Decimals(s.pctprecision[i]);
    }
}

void Seasonal(CFSeasonal& s)
{
    for (std::size_t m = 0; m < s.month.size(); ++m) {
        s.monthtype[m] = OptionCode(s.monthtype[m], kValueTypes, CFStep::kPercentage);
        Finite(s.monthamt[m], s.monthamtvalid[m]);
        Finite(s.monthpct[m], s.monthpctvalid[m]);
        s.monthamtprecision[m] = Decimals(s.monthamtprecision[m]);
        s.monthpctprecision[m] = Decimals(s.monthpctprecision[m]);
    }
}

void Residual(CFResidual& r)
{
    r.type = OptionCode(r.type, kResidualTypes, CFResidual::kPercentOfCost);
    r.occurs = OptionCode(r.occurs, kResidualTimings, CFResidual::kOnNormalEndDate);
    Finite(r.amt, r.amtvalid);
    Finite(r.pct, r.pctvalid);
    r.amtprecision = Decimals(r.amtprecision);
    r.pctprecision = Decimals(r.pctprecision);
}

} // namespace

bool IsPaymentsPerYear(std::int32_t code)
{
    return OneOf(code, kPaymentsPerYear);
}

bool IsCompounding(std::int32_t code, std::int32_t computeMethod)
{
    return OneOf(code, CompoundingCodes(computeMethod));
}

void Apply(CFLeaseRecord& lease, const SettingsSnapshot& defaults)
{
    Slots(lease, defaults);
    Advance(lease.options.advance);
    Step(lease.options.stepup);
    Step(lease.options.stepdown);
    Seasonal(lease.options.seasonal);
    Residual(lease.options.residual);
}

} // namespace LeaseReadBounds
