#include "prefs/PreferenceSlots.h"

#include "core/dates/MDaycount.h"
#include "core/plist/PlistText.h"
#include "core/plist/plistDict.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/OptionLists.h"
#include "texts/CodedLists.h"

#include <utility>

namespace PreferenceSlots {
namespace {

// The list a code slot's pop-up shows; nothing for the update result, which
// no pop-up shows, and for the compounding of a method without a list.
std::optional<std::int32_t> ListOf(Codes codes, std::int32_t method)
{
    switch (codes) {
    case Codes::ComputeMethods:
        return OptionLists::kComputeMethod;
    case Codes::DayCounts:
        return OptionLists::kDayCount;
    case Codes::YearLengths:
        return OptionLists::kYearLength;
    case Codes::DateAdjustments:
        return OptionLists::kAdjustDates;
    case Codes::RoundingMethods:
        return OptionLists::kRoundingMethod;
    case Codes::Compoundings:
        return CodedLists::CompoundingListForComputeMethod(method);
    case Codes::PaymentFrequencies:
        return OptionLists::kPaymentFrequency;
    case Codes::None:
    case Codes::UpdateResults:
        break;
    }
    return std::nullopt;
}

} // namespace

std::string Slot::PathText() const
{
    std::string text(path[0]);
    for (std::size_t i = 1; i < Depth(); ++i)
        text += "/" + std::string(path[i]);
    return text;
}

const std::array<std::size_t, kSlots.size()>& WriteOrder()
{
    static const std::array<std::size_t, kSlots.size()> order = [] {
        std::array<std::size_t, kSlots.size()> places {};
        for (std::size_t i = 0; i < places.size(); ++i)
            places[i] = i;
        const auto at = [](std::string_view key) {
            std::size_t i = 0;
            while (i + 1 < kSlots.size() && kSlots[i].Key() != key)
                ++i;
            return i;
        };
        std::swap(places[at("LastPrefsPane")], places[at("CopyFormat")]);
        std::swap(places[at("Amounts")], places[at("Type")]);
        return places;
    }();
    return order;
}

std::int32_t StandInCode(const Slot& slot, std::int32_t method)
{
    if (slot.kind != Kind::Code)
        return slot.standIn;
    const std::optional<std::int32_t> type = ListOf(slot.codes, method);
    const CodedLists::List* list = type ? CodedLists::Find(*type) : nullptr;
    if (list == nullptr || list->rows.empty())
        return slot.missing;
    // A pop-up selects its list's default row, or its first row when the
    // list names none, for a code no row carries.
    const auto row = static_cast<std::size_t>(list->defaultRow.value_or(0));
    return list->rows[row < list->rows.size() ? row : 0].code;
}

bool Shows(const Slot& slot, std::int32_t value, std::int32_t method)
{
    switch (slot.kind) {
    case Kind::Count:
    case Kind::Decimals:
        return value >= slot.low && value <= slot.high;
    case Kind::Code:
        break;
    default:
        return false;
    }
    switch (slot.codes) {
    case Codes::UpdateResults:
        // The Software Update pane says something of every result: up to
        // date, a newer version, never checked, and a failed check for any
        // other.
        return true;
    case Codes::ComputeMethods:
        // Method 3 is shown by its own name.
        return LeaseCodes::IsKnownComputeMethod(value);
    case Codes::DayCounts:
        // So is every convention the calculation knows beyond the rows.
        return MDaycount::IsKnownDaycountMethod(value);
    case Codes::Compoundings:
        return LeaseCodes::IsKnownCompounding(method, value);
    default:
        break;
    }
    const std::optional<std::int32_t> list = ListOf(slot.codes, method);
    return list && LeaseCodes::ListOffers(*list, value);
}

} // namespace PreferenceSlots
