#include "lease/results/ComputeOptionTexts.h"

#include "core/dates/MDaycount.h"
#include "lease/model/LeaseComputeMethod.h"
#include "lease/model/WholeNumber.h"

namespace ComputeOptionTexts {
namespace {

namespace Method = LeaseComputeMethod;

bool IsKnownMethod(std::int32_t computeMethod)
{
    return computeMethod >= Method::kCompoundInterest && computeMethod <= Method::kUSRule;
}

std::string DayYear(std::int32_t yearLength)
{
    return std::to_string(yearLength) + " day year";
}

std::int32_t Slot(const CFLeaseRecord& lease, std::size_t slot)
{
    return WholeNumber(lease.value[slot]);
}

} // namespace

std::string ComputeMethodDescription(std::int32_t computeMethod)
{
    switch (computeMethod) {
    case Method::kCompoundInterest:
        return "compound interest";
    case Method::kActuarialInterest:
        return "actuarial interest";
    case Method::kSimpleInterest:
        return "simple interest";
    case Method::kCanadianSemiannual:
        return "Canadian";
    case Method::kNormal:
        return "normal";
    case Method::kUSRule:
        return "US rule";
    default:
        return {};
    }
}

std::string DaycountDescriptionLabel(const CFLeaseRecord& lease)
{
    const std::int32_t method = Slot(lease, LeaseSlot::kComputeMethod);
    if (!IsKnownMethod(method))
        return {};
    return method == Method::kCompoundInterest ? "Day count convention:" : "Year length:";
}

std::string DaycountDescription(const CFLeaseRecord& lease)
{
    const std::int32_t method = Slot(lease, LeaseSlot::kComputeMethod);
    if (!IsKnownMethod(method))
        return {};
    if (method == Method::kCompoundInterest)
        return MDaycount::DaycountDescription(Slot(lease, LeaseSlot::kDaycount));
    return DayYear(Slot(lease, LeaseSlot::kYearLength));
}

std::string DisplayText(std::int32_t computeMethod, std::int32_t /*roundingMethod*/,
                        std::int32_t daycountMethod, std::int32_t yearLength, bool usRule)
{
    switch (computeMethod) {
    case Method::kCompoundInterest:
        return "Compound interest, " + MDaycount::DaycountDescription(daycountMethod);
    case Method::kActuarialInterest:
        return "Actuarial interest, " + DayYear(yearLength);
    case Method::kSimpleInterest:
        return "Simple interest, " + DayYear(yearLength) + (usRule ? ", US rule" : "");
    case Method::kCanadianSemiannual:
        return "Canadian semiannual, " + DayYear(yearLength);
    case Method::kNormal:
        return "Normal, " + DayYear(yearLength);
    case Method::kUSRule:
        return "US rule, " + DayYear(yearLength);
    default:
        return {};
    }
}

std::string DisplayText(const CFLeaseRecord& lease)
{
    return DisplayText(Slot(lease, LeaseSlot::kComputeMethod),
                       Slot(lease, LeaseSlot::kRoundingMethod), Slot(lease, LeaseSlot::kDaycount),
                       Slot(lease, LeaseSlot::kYearLength), lease.valid[LeaseSlot::kUSRule]);
}

} // namespace ComputeOptionTexts
