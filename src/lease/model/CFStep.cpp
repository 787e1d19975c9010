#include "lease/model/CFStep.h"

#include "lease/model/OptionTexts.h"
#include "lease/model/RecordIndex.h"
#include "lease/model/WholeNumber.h"

#include <algorithm>

CFStep::CFStep()
{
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
    return counting == Counting::AsCalculated ? StepPayments(i) : substeps[At(i)];
}

std::int32_t CFStep::PaymentTotal(Counting counting) const
{
    // Summed wide: twelve counts as held may pass the 32-bit range, and the
    // total then stays at the range's end rather than wrapping round.
    std::int64_t total = 0;
    for (std::int32_t i = 1; i <= StepCount(); ++i)
        total += Payments(i, counting);
    return WholeNumber(static_cast<double>(total));
}

double CFStep::FixedAmountTotal(Counting counting) const
{
    double total = 0;
    for (std::int32_t i = 1; i <= StepCount(); ++i) {
        if (type[At(i)] == kFixedAmount)
            total += amt[At(i)] * Payments(i, counting);
    }
    return total;
}

std::string CFStep::description(const std::string& currency, std::int32_t /*direction*/) const
{
    const std::int32_t n = StepCount();
    if (n == 0)
        return "none";

    std::string text = std::to_string(n) + (n == 1 ? " step" : " steps");
    // A schedule whose steps hold no payments names no total.
    if (const std::int32_t total = stepstotal(); total != 0)
        text += " / " + std::to_string(total) + std::string(OptionTexts::PaymentWord(total));

    for (std::int32_t i = 1; i <= n; ++i) {
        const std::int32_t payments = substeps[At(i)];
        const std::string count = std::to_string(payments);
        const std::string_view word = OptionTexts::PaymentWord(payments);
        switch (type[At(i)]) {
        case kFixedAmount:
            text += std::string(OptionTexts::kLineEnd) + count + std::string(word) + " at " +
                OptionTexts::Decimal(amt[At(i)], amtprecision[At(i)]) + currency;
            break;
        case kPercentage:
            text += std::string(OptionTexts::kLineEnd) + count + std::string(word) + " at " +
                OptionTexts::Decimal(pct[At(i)], pctprecision[At(i)]) + " %";
            break;
        case kInterestOnly:
            text +=
                std::string(OptionTexts::kLineEnd) + count + " interest only" + std::string(word);
            break;
        default:
            break; // no line, not even the line end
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
