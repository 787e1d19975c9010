/*
 * Puts a lease's compute options into words for captions, list cells, a summary line and a help
 * tag. The functions that take a lease read its codes through Slot, and the compute method then
 * decides whether the day-count convention or the year length is described. Year lengths, date
 * adjustments and rounding methods are named only if a row of their option list carries the code.
 * HelpTag starts from DaycountDescription and turns to DayCountLine when that gives no usable
 * name. No state is kept between calls.
 */
#include "lease/results/ComputeOptionTexts.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDatesDocument.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/OptionLists.h"
#include "lease/model/WholeNumber.h"
#include "texts/CodedLists.h"

namespace ComputeOptionTexts {
namespace {

// A range test, so it relies on the method codes running without a gap from kCompound to
// kTValueUSRule. kCanadian lies inside the range and passes.
bool IsKnownMethod(std::int32_t computeMethod)
{
    return computeMethod >= ComputeMethod::kCompound &&
        computeMethod <= ComputeMethod::kTValueUSRule;
}

// The year lengths a row offers are the ones calculated; any other is named
// unknown rather than passed off as a year of so many days.
std::string DayYear(std::int32_t yearLength)
{
    // RowLabel serves only as a membership test here; the label itself is dropped and the text is
    // built from the number.
    if (!CodedLists::RowLabel(OptionLists::kYearLength, yearLength))
        return "unknown year length";
    return std::to_string(yearLength) + " day year";
}

std::string DayCountName(std::int32_t daycountMethod)
{
    // An empty name marks a convention without a name. Replacing it here lets DayCountLine and
    // DisplayText append or prepend their words without a check of their own.
    const std::string name = MDaycount::DaycountDescription(daycountMethod);
    return name.empty() ? std::string(CodedLists::kUnknownName) : name;
}

// The index is not checked, so callers pass LeaseSlot constants. A fraction is dropped (2.7 reads
// as 2) and NaN reads as code 0.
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
    // Codes outside the range end here, so callers need not test with IsKnownMethod first.
    default:
        return CodedLists::kUnknownName;
    }
}

std::string DaycountDescriptionLabel(const CFLeaseRecord& lease)
{
    const std::int32_t method = Slot(lease, LeaseSlot::kComputeMethod);
    // Blank under the same condition as in DaycountDescription, so that caption and value
    // disappear together.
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
        return DayCountName(Slot(lease, LeaseSlot::kDaycount));
    // The list is checked here although DayYear checks it too: the cell should read just the
    // unknown name, not "unknown year length", and HelpTag compares against exactly that name.
    const std::int32_t yearLength = Slot(lease, LeaseSlot::kYearLength);
    return CodedLists::RowLabel(OptionLists::kYearLength, yearLength) ? DayYear(yearLength)
                                                                      : CodedLists::kUnknownName;
}

std::string DisplayText(std::int32_t computeMethod, std::int32_t /*roundingMethod*/,
                        std::int32_t daycountMethod, std::int32_t yearLength, bool usRule)
{
    switch (computeMethod) {
    case ComputeMethod::kCompound:
        return "Compound interest, " + DayCountName(daycountMethod);
    case ComputeMethod::kActuarial:
        return "Actuarial interest, " + DayYear(yearLength);
    case ComputeMethod::kSimple:
        // The flag counts only under simple interest; kTValueUSRule names the rule by itself,
        // whatever the flag says.
        return "Simple interest, " + DayYear(yearLength) + (usRule ? ", US rule" : "");
    case ComputeMethod::kCanadian:
        return "Canadian semiannual, " + DayYear(yearLength);
    case ComputeMethod::kTValueNormal:
        return "Normal, " + DayYear(yearLength);
    case ComputeMethod::kTValueUSRule:
        return "US rule, " + DayYear(yearLength);
    default:
        return "Unknown compute method";
    }
}

std::string DisplayText(const CFLeaseRecord& lease)
{
    // The US rule is read from the slot's valid flag, not from its value: the flag itself is the
    // setting.
    return DisplayText(Slot(lease, LeaseSlot::kComputeMethod),
                       Slot(lease, LeaseSlot::kRoundingMethod), Slot(lease, LeaseSlot::kDaycount),
                       Slot(lease, LeaseSlot::kYearLength), lease.valid[LeaseSlot::kUSRule]);
}

} // namespace ComputeOptionTexts

namespace ComputeOptionTexts {

std::string AdjustDatesName(std::int32_t adjustDates)
{
    // Only the codes a row offers are named; the names of the business-day
    // rules no row offers would pass for a rule the lease follows.
    if (!CodedLists::RowLabel(OptionLists::kAdjustDates, adjustDates))
        return CodedLists::kUnknownName;
    return MDates::DateAdjustmentString(adjustDates);
}

std::string RoundingName(std::int32_t roundingMethod)
{
    if (!CodedLists::RowLabel(OptionLists::kRoundingMethod, roundingMethod))
        return CodedLists::kUnknownName;
    return MNumberFormatting::FormatLongRoundingMethodString(roundingMethod);
}

std::string DayCountLine(const CFLeaseRecord& lease)
{
    const std::int32_t method = Slot(lease, LeaseSlot::kComputeMethod);
    if (!IsKnownMethod(method))
        return std::string(CodedLists::kUnknownName) + " day count";
    // A year length stands without the " day count" ending: 365 gives "365 day year".
    if (method != ComputeMethod::kCompound)
        return DayYear(Slot(lease, LeaseSlot::kYearLength));
    // The long name of the six the pop-up offers ("actual/365"), else the
    // convention's short name, so that every code calculated is named.
    const std::int32_t daycount = Slot(lease, LeaseSlot::kDaycount);
    std::string name = MDates::DayCountString(daycount);
    if (name.empty())
        name = DayCountName(daycount);
    // When neither lookup has a name, DayCountName has already supplied the unknown name, so this
    // reads "unknown day count".
    return name + " day count";
}

std::string HelpTag(const CFLeaseRecord& lease, const std::string& lineBreak)
{
    // The known options read as they always have ("365 day year day
    // count"); a code no name carries reads as the export's line does.
    const std::string description = DaycountDescription(lease);
    // Empty means an unknown compute method, the unknown name an unnamed day count or year length.
    // Adding the ending to either would lose which one is at fault, whereas DayCountLine tells
    // "unknown year length" from "unknown day count".
    const std::string dayCount = description.empty() || description == CodedLists::kUnknownName
        ? DayCountLine(lease)
        : description + " day count";
    return "Compute options:" + lineBreak + dayCount + lineBreak +
        AdjustDatesName(Slot(lease, LeaseSlot::kAdjustDates)) + lineBreak +
        RoundingName(Slot(lease, LeaseSlot::kRoundingMethod));
}

} // namespace ComputeOptionTexts
