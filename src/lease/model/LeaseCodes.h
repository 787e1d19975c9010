#pragma once
// Which settings of a lease the calculation can take. A document or the
// preference file may hold any value, and the lease keeps it as read; a code
// no row of its list carries, or a value no field lets a user give (not
// read as a value at all, or beyond the limits the window enforces), has no
// meaning for the calculation, so a lease that holds one is not calculated
// and says which setting it is. The calculation, the window and the report
// all ask here, so what one calculates the others show.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class CFLeaseRecord;

namespace LeaseCodes {

// The settings, one per slot of the lease document that changes a figure
// (DocumentSlots): the compute method first, since it decides which of the
// others the calculation reads; the other codes, the decimals, the US rule
// and the lease data; then the payment options in their sheets' order. An option is judged by its
// codes (each a row its sheet shows) and by its values: each value the
// option's codes use must be valid and within the limits its sheet puts on
// it (OptionLimits, for a lease of the largest amount, as the lease amount
// has its own minimum).
enum class Setting {
    ComputeMethod,
    DayCount,
    YearLength,
    Compounding,
    PaymentsPerYear,
    AdjustDates,
    RoundingMethod,
    PercentageDecimals,
    AmountDecimals,
    USRule,
    Rate,
    Amount,
    Points,
    LeaseDate,
    FirstPaymentDate,
    Payments,
    AdvanceType,
    AdvanceValue,
    StepUpCount,
    StepUpPayments,
    StepUpType,
    StepUpValue,
    SeasonalSelected,
    SeasonalType,
    SeasonalValue,
    StepDownCount,
    StepDownPayments,
    StepDownType,
    StepDownValue,
    ResidualCount,
    ResidualType,
    ResidualValue,
    ResidualTiming,
};
inline constexpr std::size_t kSettingCount = 33;

// Whether a row of the list of that type, not a separator, carries the code.
bool ListOffers(std::int32_t type, std::int32_t code);
// 0 to 5; method 3 is offered by no list but computed by the engine.
bool IsKnownComputeMethod(std::int32_t method);
// The codes of the rows the method's compounding list offers, the list the
// window's compounding pop-up shows for the method.
bool IsKnownCompounding(std::int32_t method, std::int32_t compounding);
// The eight payment frequencies the dates are stepped by.
bool IsKnownPaymentsPerYear(std::int32_t paymentsPerYear);

// The setting at fault that JudgeLease finds first: one whose value the
// calculation of this lease reads and cannot take; nothing when the lease
// can be calculated.
// A setting the lease's compute method does not read (the day count outside
// compound interest, the year length under it, the residual's timing without
// a residual to pay) is not judged, nor is an option that is not used.
std::optional<Setting> UnknownSetting(const CFLeaseRecord& lease);

// Whether every setting a figure of the lease's details is worked out from
// can be taken, so that a figure that depends on none of the settings at
// fault is still shown. The end day (and the duration up to it): the payment
// frequency, the date adjustment, the kind of advance (its count of
// payments), the residual's timing where a residual falls by it, and the
// count of payments and the dates as the lease holds them. The effective and
// periodic rates: the compute method and the compounding. The daily rate:
// the compute method and the day count or the year length it reads.
bool EndDayKnown(const CFLeaseRecord& lease);
bool PeriodRatesKnown(const CFLeaseRecord& lease);
bool DailyRateKnown(const CFLeaseRecord& lease);

// What the user is told about an unknown setting of this lease.
std::string UnknownSettingMessage(Setting setting, const CFLeaseRecord& lease);

} // namespace LeaseCodes
