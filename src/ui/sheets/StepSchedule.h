#pragma once
// The rules of the step-payments sheet that need no widget, on the sheet's
// working copy of a step schedule (a CFStep: step i is entry i of every
// array; the step count says how many are in use): making a stored schedule
// safe to show, the cap of a fixed-amount step and the summary line.
#include "lease/model/CFStep.h"

#include <cstdint>
#include <string>

namespace StepSchedule {

// A schedule as a damaged or foreign document may hold it, brought to what
// the sheet's pop-ups show for it: a step count outside 0..12 becomes 0
// ("no"), a step's payments outside 1..12 become 1 and a value type that is
// none of the three a percentage, each its list's default row. Values and
// flags stay as they are.
void Normalise(CFStep& schedule);

// The fixed amounts (amount times payments) of the used steps other than
// `row` whose amount is valid.
double FixedSoFar(const CFStep& schedule, std::int32_t row);

// The largest amount per payment a fixed-amount step may take: what the
// other steps leave of maxamounts, divided by the step's payments and
// rounded down at the amount decimals, so that the step's payments at the
// cap never take more than is left. May be 0 or below.
double Cap(const CFStep& schedule, std::int32_t row, double maxamounts,
           std::int32_t amountDecimals);

// The line beside the step count: "step" or "steps", the number of payments
// of the used steps and, when a used fixed-amount step is valid, the total
// of the valid fixed amounts with the most decimals among them followed by
// the currency text; e.g. "steps, 14 payments, fixed amount total is 500.00".
// The schedule is the one OK would store, its steps' payments as held: a
// count no row offers makes the number of payments "unknown", and leaves
// the total out when it is a fixed-amount step's.
struct Summary
{
    std::string text;
    double totalfixed = 0;
};
Summary Summarise(const CFStep& schedule, const std::string& currency);

} // namespace StepSchedule
