#include "lease/model/LeaseCodes.h"
#include "lease/model/LeaseOptionFaults.h"

#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDaycount.h"
#include "lease/model/CFLeaseRecord.h"
#include "lease/model/DocumentSlots.h"
#include "lease/model/OptionLists.h"
#include "lease/model/WholeNumber.h"
#include "texts/CodedLists.h"

#include <algorithm>
#include <cmath>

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

namespace {

using Kind = OptionFault::Kind;

std::optional<OptionFault> Fault(Setting setting, Kind kind)
{
    return OptionFault {setting, kind, 0};
}

// A code of a coded setting, judged by the rows of its slot's list.
bool Offered(Setting setting, std::int32_t code)
{
    return ListOffers(DocumentSlots::Of(setting).list, code);
}

// A slot the window shows as a field or a row of its own: not read as a
// value at all, or, when valid, beyond the limits the window enforces (a
// count or decimals also when it is not a whole number).
std::optional<OptionFault> SlotFault(const CFLeaseRecord& lease, Setting setting,
                                     std::size_t slot, bool judgeValue)
{
    if (lease.unreadable[slot])
        return Fault(setting, Kind::NotValid);
    if (!judgeValue)
        return std::nullopt;
    const DocumentSlots::Slot& table = DocumentSlots::Of(setting);
    const double value = lease.value[slot];
    const bool whole = table.kind == DocumentSlots::Kind::Number || value == std::trunc(value);
    if (!(whole && value >= table.low && value <= table.high))
        return Fault(setting, Kind::OutsideLimits);
    return std::nullopt;
}

std::optional<OptionFault> JudgeCodes(const CFLeaseRecord& lease)
{
    const auto slot = [&lease](std::size_t s) { return CodeOf(lease.value[s]); };
    const std::int32_t method = slot(LeaseSlot::kComputeMethod);
    if (!IsKnownComputeMethod(method))
        return Fault(Setting::ComputeMethod, Kind::UnknownCode);
    // Compound interest takes its year fractions from the day count; every
    // other method splits periods and odd days, the odd days over the year
    // length.
    if (method == ComputeMethod::kCompound) {
        if (!MDaycount::IsKnownDaycountMethod(slot(LeaseSlot::kDaycount)))
            return Fault(Setting::DayCount, Kind::UnknownCode);
    } else if (!IsKnownYearLength(slot(LeaseSlot::kYearLength))) {
        return Fault(Setting::YearLength, Kind::UnknownCode);
    }
    if (!IsKnownCompounding(method, slot(LeaseSlot::kCompounding)))
        return Fault(Setting::Compounding, Kind::UnknownCode);
    if (!IsKnownPaymentsPerYear(slot(LeaseSlot::kPaymentsPerYear)))
        return Fault(Setting::PaymentsPerYear, Kind::UnknownCode);
    // The date adjustment and the rounding are codes like any other: an
    // unknown one is not taken as no adjustment or no rounding.
    if (!Offered(Setting::AdjustDates, slot(LeaseSlot::kAdjustDates)))
        return Fault(Setting::AdjustDates, Kind::UnknownCode);
    if (!Offered(Setting::RoundingMethod, slot(LeaseSlot::kRoundingMethod)))
        return Fault(Setting::RoundingMethod, Kind::UnknownCode);
    return std::nullopt;
}

// The slots of the compute options and the lease data that are no codes.
std::optional<OptionFault> JudgeSlots(const CFLeaseRecord& lease)
{
    struct Judged
    {
        Setting setting;
        std::size_t slot;
    };
    // The decimals and the US rule are judged whatever their valid flags
    // say: these are no inputs a field may leave empty.
    for (const Judged& j : {Judged {Setting::PercentageDecimals, LeaseSlot::kPercentageDecimals},
                            Judged {Setting::AmountDecimals, LeaseSlot::kAmountDecimals}}) {
        if (auto fault = SlotFault(lease, j.setting, j.slot, true))
            return fault;
    }
    if (auto fault = SlotFault(lease, Setting::USRule, LeaseSlot::kUSRule, false))
        return fault;
    // An input that is not valid is one not yet entered, unless a document
    // held something in its place that is no value.
    for (const Judged& j : {Judged {Setting::Rate, LeaseSlot::kRate},
                            Judged {Setting::Amount, LeaseSlot::kAmount},
                            Judged {Setting::Points, LeaseSlot::kPoints},
                            Judged {Setting::LeaseDate, LeaseSlot::kLeaseDate},
                            Judged {Setting::FirstPaymentDate, LeaseSlot::kFirstPaymentDate},
                            Judged {Setting::Payments, LeaseSlot::kPayments}}) {
        const bool hasLimits = DocumentSlots::Of(j.setting).kind != DocumentSlots::Kind::Date;
        if (auto fault = SlotFault(lease, j.setting, j.slot, hasLimits && lease.valid[j.slot]))
            return fault;
    }
    return std::nullopt;
}

} // namespace

std::optional<OptionFault> JudgeLease(const CFLeaseRecord& lease)
{
    if (auto fault = JudgeCodes(lease))
        return fault;
    if (auto fault = JudgeSlots(lease))
        return fault;
    if (auto fault = JudgeOptions(lease))
        return fault;
    const CFResidual& residual = lease.options.residual;
    if (residual.used() && residual.HasAmount() && !IsKnownResidualTiming(residual.occurs))
        return Fault(Setting::ResidualTiming, Kind::UnknownCode);
    return std::nullopt;
}

std::optional<Setting> UnknownSetting(const CFLeaseRecord& lease)
{
    const std::optional<OptionFault> fault = JudgeLease(lease);
    return fault ? std::optional<Setting>(fault->setting) : std::nullopt;
}

std::string UnknownSettingMessage(Setting setting, const CFLeaseRecord& lease)
{
    std::optional<OptionFault> fault = JudgeLease(lease);
    // A coded setting of the lease as a whole is named also when it is not
    // the one at fault, as its unknown code would be.
    if ((!fault || fault->setting != setting) &&
        (setting <= Setting::RoundingMethod || setting == Setting::ResidualTiming))
        fault = OptionFault {setting, Kind::UnknownCode, 0};
    if (!fault || fault->setting != setting)
        return {};
    // The compute method has a message of its own; the compounding is named
    // as its pop-up's label names it. Nothing is assumed for an unknown
    // setting: the lease is not calculated, and the message says so.
    if (setting == Setting::ComputeMethod)
        return "Unrecognised compute method!!";
    if (setting == Setting::Compounding &&
        CountsDays(WholeNumber(lease.value[LeaseSlot::kComputeMethod])))
        return "Unknown day count period, the lease is not calculated until one is chosen";
    return OptionFaultMessage(*fault);
}

} // namespace LeaseCodes
