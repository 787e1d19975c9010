#include "lease/model/LeaseOptionFaults.h"

#include "lease/model/CFLeaseRecord.h"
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

using Kind = OptionFault::Kind;

// Every option's codes are judged before any value: a value's meaning and
// its limits follow from the codes.
enum class Pass { Codes, Values };

struct Limits
{
    double maxPercentage = 0;
    double maxAmounts = 0;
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
    // The fixed amounts of the schedule together, as the sheet caps them.
    const double fixed = step.CalculatedMinimumAmt();
    if (fixed > 0 && fixed > OptionLimits::StepsMaxAmounts(limits.maxAmounts, options, direction))
        return Fault(settings.value, Kind::OutsideLimits);
    return std::nullopt;
}

std::optional<OptionFault> JudgeSeasonal(const CFOptions& options, const Limits& limits, Pass pass)
{
    const CFSeasonal& seasonal = options.seasonal;
    if (pass == Pass::Codes) {
        for (std::int32_t m = 1; m <= 12; ++m) {
            if (seasonal.month[At(m)] && !ListOffers(OptionLists::kSeasonalType, seasonal.monthtype[At(m)]))
                return Fault(Setting::SeasonalType, Kind::UnknownCode, m);
        }
        return std::nullopt;
    }
    const double most = OptionLimits::SeasonalMaxAmounts(limits.maxAmounts, options);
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
    return std::nullopt;
}

std::optional<OptionFault> JudgeResidual(const CFOptions& options, const Limits& limits, Pass pass)
{
    const CFResidual& residual = options.residual;
    if (!residual.used())
        return std::nullopt;
    // A count that is no whole number leaves it open whether there is one.
    if (pass == Pass::Codes)
        return residual.payments != kNotACode && ListOffers(OptionLists::kResidualType, residual.type)
            ? std::nullopt
            : Fault(Setting::ResidualType, Kind::UnknownCode);
    std::optional<Kind> kind;
    if (residual.type == CFResidual::kPercentOfCost)
        kind = ValueFault(residual.pct, residual.pctvalid, 0,
                          OptionLimits::ResidualMaxPercentage(limits.maxPercentage, options,
                                                              limits.percentageDecimals));
    else if (residual.type == CFResidual::kFixedAmount)
        kind = ValueFault(residual.amt, residual.amtvalid, 0,
                          OptionLimits::ResidualMaxAmounts(options, limits.amountDecimals));
    if (kind)
        return Fault(Setting::ResidualValue, *kind);
    return std::nullopt;
}

std::string StepName(std::int32_t row, const char* schedule)
{
    return "step " + std::to_string(row) + " of the " + schedule + " payments";
}

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

} // namespace

std::optional<OptionFault> JudgeOptions(const CFLeaseRecord& lease)
{
    const CFOptions& options = lease.options;
    // The limits of a lease of the largest amount: the lease amount has a
    // minimum of its own that the options raise, and a smaller amount must
    // not turn a stored option into a fault.
    const double base = MMinMax::AppMaximumAmount();
    const Limits limits {OptionLimits::MaxPercentage(options, base),
                         OptionLimits::MaxAmounts(options, base), LeaseDecimals::Amounts(lease),
                         LeaseDecimals::Percentages(lease)};
    const StepSettings up {Setting::StepUpCount, Setting::StepUpPayments, Setting::StepUpType,
                           Setting::StepUpValue};
    const StepSettings down {Setting::StepDownCount, Setting::StepDownPayments,
                             Setting::StepDownType, Setting::StepDownValue};
    if (auto fault = JudgeAdvance(options, limits, Pass::Codes))
        return fault;
    if (auto fault = JudgeSteps(options, 0, up, limits, Pass::Codes))
        return fault;
    if (auto fault = JudgeSeasonal(options, limits, Pass::Codes))
        return fault;
    if (auto fault = JudgeSteps(options, 1, down, limits, Pass::Codes))
        return fault;
    if (auto fault = JudgeResidual(options, limits, Pass::Codes))
        return fault;
    // The residual's value first: the other options' limits are what it
    // leaves, so a residual beyond its own limit puts them beyond theirs.
    if (auto fault = JudgeResidual(options, limits, Pass::Values))
        return fault;
    if (auto fault = JudgeAdvance(options, limits, Pass::Values))
        return fault;
    if (auto fault = JudgeSteps(options, 0, up, limits, Pass::Values))
        return fault;
    if (auto fault = JudgeSeasonal(options, limits, Pass::Values))
        return fault;
    return JudgeSteps(options, 1, down, limits, Pass::Values);
}

std::string OptionFaultMessage(const OptionFault& fault)
{
    std::string name;
    switch (fault.setting) {
    case Setting::AdvanceType:
        name = "advance payments";
        break;
    case Setting::AdvanceValue:
        name = "advance percentage";
        break;
    case Setting::StepUpCount:
        name = "number of steps of the step up payments";
        break;
    case Setting::StepDownCount:
        name = "number of steps of the step down payments";
        break;
    case Setting::StepUpPayments:
        name = "number of payments in " + StepName(fault.row, "step up");
        break;
    case Setting::StepDownPayments:
        name = "number of payments in " + StepName(fault.row, "step down");
        break;
    case Setting::StepUpType:
        name = "type of " + StepName(fault.row, "step up");
        break;
    case Setting::StepDownType:
        name = "type of " + StepName(fault.row, "step down");
        break;
    case Setting::StepUpValue:
        name = fault.row > 0 ? "value of " + StepName(fault.row, "step up")
                             : std::string("total of the step up payments");
        break;
    case Setting::StepDownValue:
        name = fault.row > 0 ? "value of " + StepName(fault.row, "step down")
                             : std::string("total of the step down payments");
        break;
    case Setting::SeasonalType:
    case Setting::SeasonalValue: {
        const std::string month = fault.row >= 1 && fault.row <= 12
            ? kMonths[static_cast<std::size_t>(fault.row - 1)]
            : "";
        name = (fault.setting == Setting::SeasonalType ? "type of the seasonal payment in "
                                                       : "value of the seasonal payment in ") +
            month;
        break;
    }
    case Setting::ResidualType:
        name = "residual payment type";
        break;
    case Setting::ResidualValue:
        name = "residual payment value";
        break;
    default:
        break;
    }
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
