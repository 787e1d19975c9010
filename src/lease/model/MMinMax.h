#pragma once
// The largest lease amount the system calculates: the top of the amount
// field's range, the base of the option limits when no lease amount is
// known, and the bound of the payment solver's search.
namespace MMinMax {

double AppMaximumAmount();

} // namespace MMinMax
