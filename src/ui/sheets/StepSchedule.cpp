#include "ui/sheets/StepSchedule.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/OptionLists.h"
#include "lease/model/OptionTexts.h"
#include "lease/model/RecordIndex.h"
#include "texts/CodedLists.h"

#include <algorithm>

namespace StepSchedule {
namespace {

bool IsValidFixed(const CFStep& s, std::int32_t i)
{
    return s.type[At(i)] == CFStep::kFixedAmount && s.amtvalid[At(i)];
}

double Product(const CFStep& s, std::int32_t i)
{
    return s.amt[At(i)] * s.substeps[At(i)];
}

} // namespace

void Normalise(CFStep& schedule)
{
    if (schedule.steps < 0 || schedule.steps > CFStep::kMaxSteps)
        schedule.steps = 0;
    for (std::int32_t i = 1; i <= CFStep::kMaxSteps; ++i) {
        const std::int32_t payments = schedule.substeps[At(i)];
        if (payments < 1 || payments > CFStep::kMaxStepPayments)
            schedule.substeps[At(i)] = 1;
        const std::int32_t type = schedule.type[At(i)];
        if (type != CFStep::kPercentage && type != CFStep::kFixedAmount &&
            type != CFStep::kInterestOnly)
            schedule.type[At(i)] = CFStep::kPercentage;
    }
}

double FixedSoFar(const CFStep& schedule, std::int32_t row)
{
    const std::int32_t steps = schedule.StepCount();
    double total = 0;
    for (std::int32_t r = 1; r <= steps; ++r) {
        if (IsValidFixed(schedule, r))
            total += Product(schedule, r);
    }
    if (row >= 1 && row <= steps && IsValidFixed(schedule, row))
        total -= Product(schedule, row);
    return total;
}

double Cap(const CFStep& schedule, std::int32_t row, double maxamounts, std::int32_t amountDecimals)
{
    const double room = maxamounts - FixedSoFar(schedule, row);
    return MNumberFormatting::RoundValue(room / std::max(1, schedule.StepPayments(row)),
                                         amountDecimals, MNumberFormatting::kRoundToNearest);
}

Summary Summarise(const CFStep& schedule, const std::string& currency)
{
    const std::int32_t steps = schedule.StepCount();
    // A count no row offers is one OK keeps as it was read; the line names it
    // "unknown", as the lease window's summary of the option does, rather
    // than counting the row that stands in for it.
    bool countsKnown = true;
    std::int32_t payments = 0;
    for (std::int32_t i = 1; i <= steps; ++i) {
        const std::int32_t count = schedule.substeps[At(i)];
        if (LeaseCodes::ListOffers(OptionLists::kStepPayments, count))
            payments += count;
        else
            countsKnown = false;
    }

    std::string text = steps == 1 ? "step" : "steps";
    if (!countsKnown)
        text += ", " + std::string(CodedLists::kUnknownName) + " payments";
    else if (payments > 0)
        text += ", " + std::to_string(payments) + std::string(OptionTexts::PaymentWord(payments));

    double totalfixed = 0;
    std::int32_t count = 0;
    bool fixedKnown = true;
    std::int32_t decimals = 0;
    for (std::int32_t i = 1; i <= steps; ++i) {
        if (!IsValidFixed(schedule, i))
            continue;
        totalfixed += Product(schedule, i);
        ++count;
        fixedKnown =
            fixedKnown && LeaseCodes::ListOffers(OptionLists::kStepPayments, schedule.substeps[At(i)]);
        decimals = std::max(decimals, schedule.amtprecision[At(i)]);
    }
    // A total that takes in a count no row offers is no figure to give.
    if (count > 0 && fixedKnown)
        text += ", fixed amount total is " + OptionTexts::Decimal(totalfixed, decimals) + currency;
    return {text, totalfixed};
}

} // namespace StepSchedule
