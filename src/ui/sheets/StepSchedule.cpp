#include "ui/sheets/StepSchedule.h"

#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/OptionLists.h"
#include "lease/model/OptionTexts.h"
#include "lease/model/RecordIndex.h"
#include "texts/CodedLists.h"

#include <algorithm>
#include <cmath>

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

// The fixed amounts of the used steps other than `row` whose amount is
// valid, summed over all such steps and less the step's own, and the sizes
// of the terms summed, which bound the error of that total.
struct Fixed
{
    double total = 0;
    double magnitude = 0;
};

Fixed OtherFixed(const CFStep& schedule, std::int32_t row)
{
    const std::int32_t steps = schedule.StepCount();
    Fixed fixed;
    for (std::int32_t r = 1; r <= steps; ++r) {
        if (IsValidFixed(schedule, r)) {
            fixed.total += Product(schedule, r);
            fixed.magnitude += std::fabs(Product(schedule, r));
        }
    }
    if (row >= 1 && row <= steps && IsValidFixed(schedule, row))
        fixed.total -= Product(schedule, row);
    return fixed;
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
    return OtherFixed(schedule, row).total;
}

double Cap(const CFStep& schedule, std::int32_t row, double maxamounts, std::int32_t amountDecimals)
{
    const Fixed others = OtherFixed(schedule, row);
    const double room = maxamounts - others.total;
    // Rounded down: a cap rounded up lets the rows' amounts together pass
    // what the lease leaves (1,000 over 7 payments to nearest is 142.86,
    // and 7 x 142.86 is 1,000.02). The room is whole within the error of
    // the terms it was computed from, so that one that is a multiple of the
    // payments (3,000 over 3) keeps its last unit. Shared over the payments,
    // the room's error is shared as well.
    const double payments = std::max(1, schedule.StepPayments(row));
    return MNumberFormatting::RoundValue(room / payments, amountDecimals,
                                         MNumberFormatting::kRoundDown,
                                         std::max(std::fabs(maxamounts), others.magnitude) /
                                             payments);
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
