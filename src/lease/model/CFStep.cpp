/*
 * Counts, totals and describes the steps of a schedule. The totals share one loop per kind, and
 * Counting selects whether a step's payments enter as held or limited to 0..720. Both kinds run
 * over StepCount() steps, so entries past the count, even if filled, add nothing.
 */
#include "lease/model/CFStep.h"

#include "lease/model/LeaseCodes.h"
#include "lease/model/OptionLists.h"
#include "lease/model/OptionTexts.h"
#include "lease/model/RecordIndex.h"
#include "lease/model/WholeNumber.h"
#include "texts/CodedLists.h"

#include <algorithm>

CFStep::CFStep()
{
    // Every step starts with one payment, while steps stays 0: a new schedule is unused until a
    // count is set.
    std::fill(substeps.begin() + 1, substeps.end(), 1);
}

std::int32_t CFStep::StepCount() const
{
    return std::clamp(steps, 0, kMaxSteps);
}

std::int32_t CFStep::StepPayments(std::int32_t i) const
{
    return std::clamp(substeps[At(i)], 0, kMaxCountedStepPayments);
}

std::int32_t CFStep::Payments(std::int32_t i, Counting counting) const
{
    // A held count of 1000 enters stepstotal as 1000 but CalculatedPayments as 720; a held -2
    // enters them as -2 and 0.
    return counting == Counting::AsCalculated ? StepPayments(i) : substeps[At(i)];
}

std::int32_t CFStep::PaymentTotal(Counting counting) const
{
    // Summed wide: twelve counts as held may pass the 32-bit range, and the
    // total then stays at the range's end rather than wrapping round.
    std::int64_t total = 0;
    for (std::int32_t i = 1; i <= StepCount(); ++i)
        total += Payments(i, counting);
    // Twelve 32-bit counts sum to less than 2^35 in size, which a double holds exactly.
    return WholeNumber(static_cast<double>(total));
}

double CFStep::FixedAmountTotal(Counting counting) const
{
    double total = 0;
    for (std::int32_t i = 1; i <= StepCount(); ++i) {
        // Only fixed amounts are known without the regular payment: 3 payments of 500 and a
        // percentage step total 1500.
        if (type[At(i)] == kFixedAmount)
            total += amt[At(i)] * Payments(i, counting);
    }
    return total;
}

std::string CFStep::description(const std::string& currency, std::int32_t /*direction*/) const
{
    // Tests the count as held, not StepCount(): a count of -1 is not "none" here, although used()
    // answers false for it.
    if (steps == 0)
        return "none";
    // A count no row shows leaves it open which steps there are.
    if (!LeaseCodes::ListOffers(OptionLists::kStepCount, steps))
        return std::string(CodedLists::kUnknownName);
    const std::int32_t n = steps;

    // Steps of the counts rows show (1 to 12) never total 0; a step of a
    // count no row shows leaves the total unknown.
    bool countsKnown = true;
    for (std::int32_t i = 1; i <= n; ++i)
        countsKnown =
            countsKnown && LeaseCodes::ListOffers(OptionLists::kStepPayments, substeps[At(i)]);
    const std::int32_t total = stepstotal();
    // Two steps of 3 and 9 payments start the text with "2 steps / 12"; an unknown total takes the
    // payment word that goes with 0.
    std::string text = std::to_string(n) + (n == 1 ? " step" : " steps") + " / " +
        (countsKnown ? std::to_string(total) : std::string(CodedLists::kUnknownName)) +
        std::string(OptionTexts::PaymentWord(countsKnown ? total : 0));

    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t payments = substeps[At(i)];
        const std::string count = OptionTexts::Count(OptionLists::kStepPayments, payments);
        const std::string word(OptionTexts::PaymentWord(payments));
        // The heading is already in the text, so each step's line can start with a line end.
        text += OptionTexts::kLineEnd;
        switch (type[At(i)]) {
        case kFixedAmount:
            text += count + word + " at " +
                OptionTexts::Decimal(amt[At(i)], amtprecision[At(i)]) + currency;
            break;
        case kPercentage:
            text += count + word + " at " +
                OptionTexts::Decimal(pct[At(i)], pctprecision[At(i)]) + " %";
            break;
        case kInterestOnly:
            text += count + " interest only" + word;
            break;
        default:
            text += count + word + " of " + CodedLists::kUnknownName + " type";
            break;
        }
    }
    return text;
}

double CFStep::MinimumAmt() const
{
    return FixedAmountTotal(Counting::AsHeld);
}

bool CFStep::used() const
{
    return StepCount() != 0;
}

std::int32_t CFStep::stepstotal() const
{
    return PaymentTotal(Counting::AsHeld);
}

std::int32_t CFStep::CalculatedPayments() const
{
    return PaymentTotal(Counting::AsCalculated);
}

double CFStep::CalculatedMinimumAmt() const
{
    return FixedAmountTotal(Counting::AsCalculated);
}
