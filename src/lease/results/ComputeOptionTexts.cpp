#include "lease/results/ComputeOptionTexts.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "lease/model/WholeNumber.h"

namespace ComputeOptionTexts {
namespace {

bool IsKnownMethod(std::int32_t computeMethod)
{
    return computeMethod >= ComputeMethod::kCompound &&
        computeMethod <= ComputeMethod::kTValueUSRule;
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
    case ComputeMethod::kCompound:
        return "compound interest";
    case ComputeMethod::kActuarial:
        return "actuarial interest";
    case ComputeMethod::kSimple:
        return "simple interest";
    case ComputeMethod::kCanadian:
        return "Canadian";
    case ComputeMethod::kTValueNormal:
        return "normal";
    case ComputeMethod::kTValueUSRule:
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
    return method == ComputeMethod::kCompound ? "Day count convention:" : "Year length:";
}

std::string DaycountDescription(const CFLeaseRecord& lease)
{
    const std::int32_t method = Slot(lease, LeaseSlot::kComputeMethod);
    if (!IsKnownMethod(method))
        return {};
    if (method == ComputeMethod::kCompound)
        return MDaycount::DaycountDescription(Slot(lease, LeaseSlot::kDaycount));
    return DayYear(Slot(lease, LeaseSlot::kYearLength));
}

std::string DisplayText(std::int32_t computeMethod, std::int32_t /*roundingMethod*/,
                        std::int32_t daycountMethod, std::int32_t yearLength, bool usRule)
{
    switch (computeMethod) {
    case ComputeMethod::kCompound:
        return "Compound interest, " + MDaycount::DaycountDescription(daycountMethod);
    case ComputeMethod::kActuarial:
        return "Actuarial interest, " + DayYear(yearLength);
    case ComputeMethod::kSimple:
        return "Simple interest, " + DayYear(yearLength) + (usRule ? ", US rule" : "");
    case ComputeMethod::kCanadian:
        return "Canadian semiannual, " + DayYear(yearLength);
    case ComputeMethod::kTValueNormal:
        return "Normal, " + DayYear(yearLength);
    case ComputeMethod::kTValueUSRule:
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
