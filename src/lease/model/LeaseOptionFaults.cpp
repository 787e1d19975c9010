#include "lease/model/LeaseOptionFaults.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/DocumentSlots.h"
#include "lease/model/LeaseDecimals.h"
#include "lease/model/MMinMax.h"
#include "lease/model/OptionLimits.h"
#include "lease/model/OptionLists.h"
#include "lease/model/RecordIndex.h"
#include "lease/model/WholeNumber.h"

#include <array>

namespace LeaseCodes {
namespace {

// The largest percentage of the payment a step or a month may be.
constexpr double kMaxPaymentPercentage = 200;
// The largest advance and residual, in percent of the cost, whatever the
// other options take.
constexpr double kMaxAdvancePercentage = DocumentSlots::Of(Setting::AdvanceValue).high;
constexpr double kMaxResidualPercentage = 100;
// The most seasonal months the sheet lets a user select.
constexpr auto kMostMonths =
    static_cast<std::int32_t>(DocumentSlots::Of(Setting::SeasonalSelected).high);
// The residual counts the sheet's check box stores.
constexpr auto kFewestResiduals =
    static_cast<std::int32_t>(DocumentSlots::Of(Setting::ResidualCount).low);
constexpr auto kMostResiduals =
    static_cast<std::int32_t>(DocumentSlots::Of(Setting::ResidualCount).high);

using Kind = OptionFault::Kind;

// Every option's codes are judged before any value: a value's meaning and
// its limits follow from the codes. Then every value against the limits of
// its own field, which no other option moves, so that a value beyond them is
// named itself rather than a neighbour whose limit it moved; last the limits
// the options put on each other.
enum class Pass { Codes, Own, Values };

struct Limits
{
    double maxPercentage = 0;
    // The lease amount the limits are taken of.
    double base = 0;
    // The seasonal months' fixed amounts as the term pays them.
    double seasonal = 0;
    // The lease's own amount, which the months share with the other options.
    double leaseBase = 0;
    std::int32_t amountDecimals = 0;
    std::int32_t percentageDecimals = 0;
};

// A value of an option: valid and within low..high, else its fault.
std::optional<Kind> ValueFault(double value, bool valid, double low, double high)
{
    if (!valid)
        return Kind::NotValid;
    if (!(value >= low && value <= high))
        return Kind::OutsideLimits;
    return std::nullopt;
}

std::optional<OptionFault> Fault(Setting setting, Kind kind, std::int32_t row = 0)
{
    return OptionFault {setting, kind, row};
}

std::optional<OptionFault> JudgeAdvance(const CFOptions& options, const Limits& limits, Pass pass)
{
    const CFAdvance& advance = options.advance;
    if (pass == Pass::Codes)
        return ListOffers(OptionLists::kAdvance, advance.paymenttype)
            ? std::nullopt
            : Fault(Setting::AdvanceType, Kind::UnknownCode);
    if (advance.paymenttype != CFAdvance::kPercentOfCost)
        return std::nullopt;
    if (pass == Pass::Own) {
        if (auto kind = ValueFault(advance.pct, advance.pctvalid, 0, kMaxAdvancePercentage))
            return Fault(Setting::AdvanceValue, *kind);
        return std::nullopt;
    }
    const double most = OptionLimits::MaxAdvancePct(limits.maxPercentage, options.residual,
                                                    limits.percentageDecimals);
    if (const std::optional<Kind> kind = ValueFault(advance.pct, advance.pctvalid, 0, most))
        return Fault(Setting::AdvanceValue, *kind);
    return std::nullopt;
}

struct StepSettings
{
    Setting count;
    Setting payments;
    Setting type;
    Setting value;
};

std::optional<OptionFault> JudgeSteps(const CFOptions& options, std::int32_t direction,
                                      const StepSettings& settings, const Limits& limits, Pass pass)
{
    const CFStep& step = direction == 0 ? options.stepup : options.stepdown;
    if (pass == Pass::Codes) {
        if (!ListOffers(OptionLists::kStepCount, step.steps))
            return Fault(settings.count, Kind::UnknownCode);
        for (std::int32_t i = 1; i <= step.StepCount(); ++i) {
            if (!ListOffers(OptionLists::kStepPayments, step.substeps[At(i)]))
                return Fault(settings.payments, Kind::UnknownCode, i);
            if (!ListOffers(OptionLists::kStepType, step.type[At(i)]))
                return Fault(settings.type, Kind::UnknownCode, i);
        }
        return std::nullopt;
    }
    if (pass == Pass::Values) {
        // The fixed amounts of the schedule together, as the sheet caps them,
        // at the decimal value they stand for: the products and sums of
        // amounts a double holds only nearly can come out a few units in
        // the last place above it (3 x 1,263,290.65 + 3 x 24,096,709.35 is
        // 76,080,000.00000001), and the cap is a whole number of the last
        // decimal. Rounded up, so any real part of a unit over is still
        // over. The amounts passed their own limits of 0 and above: the
        // terms add up to the total itself.
        const double total = step.CalculatedMinimumAmt();
        const double fixed = MNumberFormatting::RoundValue(total, limits.amountDecimals,
                                                           MNumberFormatting::kRoundUp, total);
        if (fixed > 0 &&
            // The seasonal months that share what is left with the
            // schedule are judged with it at the months.
            fixed > OptionLimits::StepsMaxAmounts(options, limits.base, direction, 0,
                                                  limits.amountDecimals))
            return Fault(settings.value, Kind::OutsideLimits);
        return std::nullopt;
    }
    for (std::int32_t i = 1; i <= step.StepCount(); ++i) {
        std::optional<Kind> kind;
        if (step.type[At(i)] == CFStep::kPercentage)
            kind = ValueFault(step.pct[At(i)], step.pctvalid[At(i)], 0, kMaxPaymentPercentage);
        else if (step.type[At(i)] == CFStep::kFixedAmount)
            kind =
                ValueFault(step.amt[At(i)], step.amtvalid[At(i)], 0, MMinMax::AppMaximumAmount());
        if (kind)
            return Fault(settings.value, *kind, i);
    }
    return std::nullopt;
}

std::optional<OptionFault> JudgeSeasonal(const CFLeaseRecord& lease, const Limits& limits,
                                         Pass pass)
{
    const CFOptions& options = lease.options;
    const CFSeasonal& seasonal = options.seasonal;
    if (pass == Pass::Codes) {
        std::int32_t selected = 0;
        for (std::int32_t m = 1; m <= 12; ++m) {
            if (seasonal.monthunreadable[At(m)])
                return Fault(Setting::SeasonalSelected, Kind::NotValid, m);
            selected += seasonal.month[At(m)] ? 1 : 0;
        }
        if (selected > kMostMonths)
            return Fault(Setting::SeasonalSelected, Kind::OutsideLimits);
        for (std::int32_t m = 1; m <= 12; ++m) {
            if (seasonal.month[At(m)] &&
                !ListOffers(OptionLists::kSeasonalType, seasonal.monthtype[At(m)]))
                return Fault(Setting::SeasonalType, Kind::UnknownCode, m);
        }
        return std::nullopt;
    }
    const double most = pass == Pass::Own
        ? MMinMax::AppMaximumAmount()
        : OptionLimits::SeasonalMaxAmounts(options, limits.base, limits.amountDecimals);
    for (std::int32_t m = 1; m <= 12; ++m) {
        if (!seasonal.month[At(m)])
            continue;
        std::optional<Kind> kind;
        if (seasonal.monthtype[At(m)] == CFStep::kPercentage)
            kind = ValueFault(seasonal.monthpct[At(m)], seasonal.monthpctvalid[At(m)], 0,
                              kMaxPaymentPercentage);
        else if (seasonal.monthtype[At(m)] == CFStep::kFixedAmount)
            kind = ValueFault(seasonal.monthamt[At(m)], seasonal.monthamtvalid[At(m)], 0, most);
        if (kind)
            return Fault(Setting::SeasonalValue, *kind, m);
    }
    // The months together as the lease's term pays them, each within its
    // limit but with the others, or its own recurrence, passing what the
    // other options leave of the lease's own amount, as the sheet caps them.
    // A term, frequency or amount changed after the sheet closed is judged
    // here: six months of 1,000 on a lease of 10,000 paid over four years
    // take 24,000 and solved at a negative payment. Where the other options
    // take more than the amount before the months, it is the amount that is
    // below its minimum, and the amount field holds the lease back.
    if (pass != Pass::Values || limits.seasonal <= 0)
        return std::nullopt;
    const double left =
        OptionLimits::SeasonalMaxAmounts(options, limits.leaseBase, limits.amountDecimals);
    if (left >= 0 && limits.seasonal > left)
        return Fault(Setting::SeasonalValue, Kind::OutsideLimits);
    return std::nullopt;
}

std::optional<OptionFault> JudgeResidual(const CFOptions& options, const Limits& limits, Pass pass)
{
    const CFResidual& residual = options.residual;
    // The sheet's check box stores 0 or 1; a count that is no whole number
    // leaves it open whether there is one.
    if (pass == Pass::Codes &&
        (residual.payments < kFewestResiduals || residual.payments > kMostResiduals))
        return Fault(Setting::ResidualCount,
                     residual.payments == kNotACode ? Kind::NotValid : Kind::OutsideLimits);
    if (!residual.used())
        return std::nullopt;
    if (pass == Pass::Codes)
        return ListOffers(OptionLists::kResidualType, residual.type)
            ? std::nullopt
            : Fault(Setting::ResidualType, Kind::UnknownCode);
    const bool own = pass == Pass::Own;
    std::optional<Kind> kind;
    if (residual.type == CFResidual::kPercentOfCost)
        kind = ValueFault(residual.pct, residual.pctvalid, 0,
                          own ? kMaxResidualPercentage
                              : OptionLimits::ResidualMaxPercentage(limits.maxPercentage, options,
                                                                    limits.percentageDecimals));
    else if (residual.type == CFResidual::kFixedAmount)
        kind = ValueFault(
            residual.amt, residual.amtvalid, 0,
            own ? MMinMax::AppMaximumAmount()
                // The seasonal months that share what is left
                // with it are judged with it at the months.
                : OptionLimits::ResidualMaxAmounts(options, limits.base, 0, limits.amountDecimals));
    if (kind)
        return Fault(Setting::ResidualValue, *kind);
    return std::nullopt;
}

} // namespace

std::optional<OptionFault> JudgeOptions(const CFLeaseRecord& lease)
{
    const CFOptions& options = lease.options;
    // The limits of a lease of the largest amount: the lease amount has a
    // minimum of its own that the options raise, and a smaller amount must
    // not turn a stored option into a fault. The seasonal months that share
    // what is left with the other options are judged with them at the months,
    // against the lease's own amount: the minimum does not count them, their
    // total moving with the term.
    const double base = MMinMax::AppMaximumAmount();
    const Limits limits {OptionLimits::MaxPercentage(options, base, 0), base,
                         OptionLimits::SeasonalTotalOf(lease), OptionLimits::LimitBaseOf(lease),
                         LeaseDecimals::Amounts(lease),
                         LeaseDecimals::Percentages(lease)};
    const StepSettings up {Setting::StepUpCount, Setting::StepUpPayments, Setting::StepUpType,
                           Setting::StepUpValue};
    const StepSettings down {Setting::StepDownCount, Setting::StepDownPayments,
                             Setting::StepDownType, Setting::StepDownValue};
    // The options in their sheets' order, in one pass.
    const auto inOrder = [&](Pass pass) -> std::optional<OptionFault> {
        if (auto fault = JudgeAdvance(options, limits, pass))
            return fault;
        if (auto fault = JudgeSteps(options, 0, up, limits, pass))
            return fault;
        if (auto fault = JudgeSeasonal(lease, limits, pass))
            return fault;
        if (auto fault = JudgeSteps(options, 1, down, limits, pass))
            return fault;
        return JudgeResidual(options, limits, pass);
    };
    if (auto fault = inOrder(Pass::Codes))
        return fault;
    if (auto fault = inOrder(Pass::Own))
        return fault;
    // The residual's value first: the other options' limits are what it
    // leaves, so a residual beyond its own limit puts them beyond theirs.
    // The fixed amounts before the advance: the advance's limit is what they
    // leave, rounded down, so fixed amounts a part of a unit over put a
    // percentage at that limit beyond it, and it is the amounts that are over.
    if (auto fault = JudgeResidual(options, limits, Pass::Values))
        return fault;
    if (auto fault = JudgeSteps(options, 0, up, limits, Pass::Values))
        return fault;
    if (auto fault = JudgeSeasonal(lease, limits, Pass::Values))
        return fault;
    if (auto fault = JudgeSteps(options, 1, down, limits, Pass::Values))
        return fault;
    return JudgeAdvance(options, limits, Pass::Values);
}

std::string OptionFaultMessage(const OptionFault& fault)
{
    std::string name = DocumentSlots::NameOf(fault.setting, fault.row);
    // A fault of a schedule as a whole, not of one of its rows.
    if (fault.row == 0 && fault.setting == Setting::StepUpValue)
        name = "total of the step up payments";
    else if (fault.row == 0 && fault.setting == Setting::StepDownValue)
        name = "total of the step down payments";
    else if (fault.row == 0 && fault.setting == Setting::SeasonalSelected)
        name = "number of months of the seasonal payments";
    else if (fault.row == 0 && fault.setting == Setting::SeasonalValue)
        name = "total of the seasonal payments";
    switch (fault.kind) {
    case Kind::UnknownCode:
        return "Unknown " + name + ", the lease is not calculated until one is chosen";
    case Kind::NotValid:
        return "The " + name + " is not valid, the lease is not calculated until it is changed";
    case Kind::OutsideLimits:
        return "The " + name +
            " is outside its limits, the lease is not calculated until it is changed";
    }
    return {};
}

} // namespace LeaseCodes
