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

bool IsKnownYearLength(std::int32_t days)
{
    return ListOffers(OptionLists::kYearLength, days);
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
    return ListOffers(OptionLists::kPaymentFrequency, paymentsPerYear);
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

// The record's input slot of a setting, where the document's table puts it.
std::size_t InputOf(Setting setting)
{
    return DocumentSlots::Of(setting).field.index;
}

// Whether a lease of the compute method uses the setting, as the document's
// table says.
bool Uses(std::int32_t method, Setting setting)
{
    return DocumentSlots::UsedUnder(DocumentSlots::Of(setting), method);
}

// A slot the window shows as a field or a row of its own: not read as a
// value at all, or, when valid, beyond the limits the window enforces (a
// count or decimals also when it is not a whole number).
std::optional<OptionFault> SlotFault(const CFLeaseRecord& lease, Setting setting, bool judgeValue)
{
    const std::size_t slot = InputOf(setting);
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
    const auto code = [&lease](Setting s) { return CodeOf(lease.value[InputOf(s)]); };
    const std::int32_t method = code(Setting::ComputeMethod);
    if (!IsKnownComputeMethod(method))
        return Fault(Setting::ComputeMethod, Kind::UnknownCode);
    // The day count and the year length each count only under the methods
    // that use them.
    if (Uses(method, Setting::DayCount) &&
        !MDaycount::IsKnownDaycountMethod(code(Setting::DayCount)))
        return Fault(Setting::DayCount, Kind::UnknownCode);
    if (Uses(method, Setting::YearLength) && !IsKnownYearLength(code(Setting::YearLength)))
        return Fault(Setting::YearLength, Kind::UnknownCode);
    if (!IsKnownCompounding(method, code(Setting::Compounding)))
        return Fault(Setting::Compounding, Kind::UnknownCode);
    if (!IsKnownPaymentsPerYear(code(Setting::PaymentsPerYear)))
        return Fault(Setting::PaymentsPerYear, Kind::UnknownCode);
    // The date adjustment and the rounding are codes like any other: an
    // unknown one is not taken as no adjustment or no rounding.
    for (const Setting s : {Setting::AdjustDates, Setting::RoundingMethod}) {
        if (!Offered(s, code(s)))
            return Fault(s, Kind::UnknownCode);
    }
    return std::nullopt;
}

// The slots of the compute options and the lease data that are no codes, in
// the order of their settings, each by its kind in the document's table.
std::optional<OptionFault> JudgeSlots(const CFLeaseRecord& lease)
{
    const std::int32_t method = CodeOf(lease.value[InputOf(Setting::ComputeMethod)]);
    for (auto s = static_cast<std::size_t>(Setting::PercentageDecimals);
         s <= static_cast<std::size_t>(Setting::Payments); ++s) {
        const auto setting = static_cast<Setting>(s);
        const DocumentSlots::Slot& slot = DocumentSlots::Of(setting);
        // A setting the lease's method does not use (the US rule outside
        // simple interest) has no control in the window to mend it, and
        // changes no figure: it stops no calculation.
        if (!DocumentSlots::UsedUnder(slot, method))
            continue;
        // The decimals are judged whatever their valid flags say, as no
        // field may leave them empty; a boolean (the US rule) only for being
        // none. An input that is not valid is one not yet entered, unless a
        // document held something in its place that is no value; a date is
        // judged by the days its field takes, as a number by its limits.
        bool judgeValue = false;
        switch (slot.kind) {
        case DocumentSlots::Kind::Decimals:
            judgeValue = true;
            break;
        case DocumentSlots::Kind::Number:
        case DocumentSlots::Kind::Count:
        case DocumentSlots::Kind::Date:
            judgeValue = lease.valid[slot.field.index];
            break;
        default:
            break;
        }
        if (auto fault = SlotFault(lease, setting, judgeValue))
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

namespace {

std::int32_t CodeIn(const CFLeaseRecord& lease, Setting setting)
{
    return CodeOf(lease.value[InputOf(setting)]);
}

} // namespace

bool EndDayKnown(const CFLeaseRecord& lease)
{
    if (!IsKnownPaymentsPerYear(CodeIn(lease, Setting::PaymentsPerYear)) ||
        !Offered(Setting::AdjustDates, CodeIn(lease, Setting::AdjustDates)))
        return false;
    for (const Setting s : {Setting::Payments, Setting::LeaseDate, Setting::FirstPaymentDate}) {
        const bool judgeValue = lease.valid[InputOf(s)];
        if (SlotFault(lease, s, judgeValue))
            return false;
    }
    const CFOptions& options = lease.options;
    if (!ListOffers(OptionLists::kAdvance, options.advance.paymenttype))
        return false;
    // The timing places the end day whether or not a residual is paid; one
    // no row carries is at fault only where a residual falls by it.
    const CFResidual& residual = options.residual;
    return IsKnownResidualTiming(residual.occurs) || !(residual.used() && residual.HasAmount());
}

bool PeriodRatesKnown(const CFLeaseRecord& lease)
{
    const std::int32_t method = CodeIn(lease, Setting::ComputeMethod);
    return IsKnownComputeMethod(method) &&
        IsKnownCompounding(method, CodeIn(lease, Setting::Compounding));
}

bool DailyRateKnown(const CFLeaseRecord& lease)
{
    const std::int32_t method = CodeIn(lease, Setting::ComputeMethod);
    if (!IsKnownComputeMethod(method))
        return false;
    return (!Uses(method, Setting::DayCount) ||
            MDaycount::IsKnownDaycountMethod(CodeIn(lease, Setting::DayCount))) &&
        (!Uses(method, Setting::YearLength) ||
         IsKnownYearLength(CodeIn(lease, Setting::YearLength)));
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
        CountsDays(WholeNumber(lease.value[InputOf(Setting::ComputeMethod)])))
        return "Unknown day count period, the lease is not calculated until one is chosen";
    return OptionFaultMessage(*fault);
}

} // namespace LeaseCodes
