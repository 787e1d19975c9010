#include "lease/model/LeaseCodes.h"
#include "lease/model/LeaseOptionFaults.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/OptionLists.h"
#include "lease/model/WholeNumber.h"
#include "texts/CodedLists.h"

#include <algorithm>

namespace LeaseCodes {
namespace {

constexpr std::int32_t kPaymentFrequencyList = 9;
constexpr std::int32_t kYearLengthList = 31;

bool IsKnownYearLength(std::int32_t days)
{
    return ListOffers(kYearLengthList, days);
}

bool IsKnownResidualTiming(std::int32_t occurs)
{
    return ListOffers(OptionLists::kResidualTiming, occurs);
}

// The compounding pop-up names the day count period under simple interest
// and the US rule.
bool CountsDays(std::int32_t method)
{
    return method == ComputeMethod::kSimple || method == ComputeMethod::kTValueUSRule;
}

} // namespace

bool ListOffers(std::int32_t type, std::int32_t code)
{
    const CodedLists::List* list = CodedLists::Find(type);
    return list != nullptr &&
        std::any_of(list->rows.begin(), list->rows.end(), [code](const CodedLists::Row& row) {
               return !row.separator && row.code == code;
           });
}

bool IsKnownComputeMethod(std::int32_t method)
{
    return method >= ComputeMethod::kCompound && method <= ComputeMethod::kTValueUSRule;
}

bool IsKnownCompounding(std::int32_t method, std::int32_t compounding)
{
    // The pop-up shows the same list, so every code calculated is a row the
    // user sees, and every row the user picks is calculated.
    const std::optional<std::int32_t> list = CodedLists::CompoundingListForComputeMethod(method);
    return list && ListOffers(*list, compounding);
}

bool IsKnownPaymentsPerYear(std::int32_t paymentsPerYear)
{
    return ListOffers(kPaymentFrequencyList, paymentsPerYear);
}

std::optional<Setting> UnknownSetting(const CFLeaseRecord& lease)
{
    const auto slot = [&lease](std::size_t s) { return CodeOf(lease.value[s]); };
    const std::int32_t method = slot(LeaseSlot::kComputeMethod);
    if (!IsKnownComputeMethod(method))
        return Setting::ComputeMethod;
    // Compound interest takes its year fractions from the day count; every
    // other method splits periods and odd days, the odd days over the year
    // length.
    if (method == ComputeMethod::kCompound) {
        if (!MDaycount::IsKnownDaycountMethod(slot(LeaseSlot::kDaycount)))
            return Setting::DayCount;
    } else if (!IsKnownYearLength(slot(LeaseSlot::kYearLength))) {
        return Setting::YearLength;
    }
    if (!IsKnownCompounding(method, slot(LeaseSlot::kCompounding)))
        return Setting::Compounding;
    if (!IsKnownPaymentsPerYear(slot(LeaseSlot::kPaymentsPerYear)))
        return Setting::PaymentsPerYear;
    if (const std::optional<OptionFault> fault = JudgeOptions(lease))
        return fault->setting;
    const CFResidual& residual = lease.options.residual;
    if (residual.used() && residual.HasAmount() && !IsKnownResidualTiming(residual.occurs))
        return Setting::ResidualTiming;
    return std::nullopt;
}

std::string UnknownSettingMessage(Setting setting, const CFLeaseRecord& lease)
{
    // The compute method has a message of its own; the others name the
    // setting as its pop-up's label does. Nothing is assumed for an unknown
    // day count: the lease is not calculated, and the message says so.
    const auto notCalculated = [](const std::string& name) {
        return "Unknown " + name + ", the lease is not calculated until one is chosen";
    };
    switch (setting) {
    case Setting::ComputeMethod:
        return "Unrecognised compute method!!";
    case Setting::DayCount:
        return notCalculated("daycount method");
    case Setting::YearLength:
        return notCalculated("year length");
    case Setting::Compounding:
        return notCalculated(CountsDays(WholeNumber(lease.value[LeaseSlot::kComputeMethod]))
                                 ? "day count period"
                                 : "compounding period");
    case Setting::PaymentsPerYear:
        return notCalculated("payment frequency");
    case Setting::ResidualTiming:
        return notCalculated("residual payment timing");
    default:
        break;
    }
    const std::optional<OptionFault> fault = JudgeOptions(lease);
    return fault && fault->setting == setting ? OptionFaultMessage(*fault) : std::string();
}

} // namespace LeaseCodes
