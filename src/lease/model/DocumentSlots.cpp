#include "lease/model/DocumentSlots.h"

#include "core/plist/PlistText.h"

#include <algorithm>

namespace DocumentSlots {
namespace {

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};

// Every setting is named by exactly one slot of the lease document.
constexpr bool EverySettingOnce()
{
    for (std::size_t s = 0; s < LeaseCodes::kSettingCount; ++s) {
        const auto setting = static_cast<LeaseCodes::Setting>(s);
        const auto count = std::count_if(kSlots.begin(), kSlots.end(), [setting](const Slot& slot) {
            return slot.document == Document::Lease && slot.setting == setting;
        });
        if (count != 1)
            return false;
    }
    return true;
}
static_assert(EverySettingOnce(), "every setting is named by one slot of the lease document");

// The settings up to the number of payments are input slots of the record,
// the payment options' are placed by their options' readers; a slot of the
// lease document outside the payment options has a place in the record
// (the version aside, which is the writer's own).
constexpr bool EverySlotPlaced()
{
    for (const Slot& slot : kSlots) {
        const bool option = IsIn(slot, "LeasePayments");
        const bool byOption = slot.field.in == Field::In::Nothing;
        if (slot.document == Document::Companion || slot.path == "DocVersion") {
            if (!byOption)
                return false;
        } else if (option != byOption) {
            return false;
        } else if (slot.setting && (*slot.setting <= Setting::Payments) == option) {
            return false;
        }
    }
    return true;
}
static_assert(EverySlotPlaced(), "every slot of the lease document has its place in the record");

// The companion's table lies below the lease in the layers and spells its
// lists' numbers itself: they are those of the lease's slots of the same
// setting.
constexpr bool CompanionListsAgree()
{
    const auto list = [](std::string_view path) {
        for (const Slot& slot : kSlots) {
            if (slot.document == Document::Companion && slot.path == path)
                return slot.list;
        }
        return -2;
    };
    return list("ComputeMethod") == Of(Setting::ComputeMethod).list &&
        list("YearLength") == Of(Setting::YearLength).list &&
        list("CompoundingPerYear") == Of(Setting::Compounding).list &&
        list("CompoundInterest/DayCountConvention") == Of(Setting::DayCount).list &&
        list("Rounding/Type") == Of(Setting::RoundingMethod).list &&
        list("Events/#/PeriodsPerYear") == Of(Setting::PaymentsPerYear).list;
}
static_assert(CompanionListsAgree(), "the companion's lists are the lease's");

bool IsSeasonal(LeaseCodes::Setting setting)
{
    return setting == Setting::SeasonalSelected || setting == Setting::SeasonalType ||
        setting == Setting::SeasonalValue;
}

} // namespace

const Slot* Find(Document document, std::string_view path)
{
    const auto it = std::find_if(kSlots.begin(), kSlots.end(), [&](const Slot& slot) {
        return slot.document == document && PlistText::SameText(slot.path, path);
    });
    return it == kSlots.end() ? nullptr : &*it;
}

std::string NameOf(LeaseCodes::Setting setting, std::int32_t row)
{
    std::string name(Of(setting).name);
    const std::size_t mark = name.find('#');
    if (mark == std::string::npos)
        return name;
    std::string rowName;
    if (!IsSeasonal(setting))
        rowName = std::to_string(row);
    else if (row >= 1 && row <= 12)
        rowName = kMonths[static_cast<std::size_t>(row - 1)];
    return name.replace(mark, 1, rowName);
}

} // namespace DocumentSlots
