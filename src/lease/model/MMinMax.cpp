/*
 * Supplies one constant ceiling, 100 million, without reading any state.
 */
#include "lease/model/MMinMax.h"

namespace MMinMax {

double AppMaximumAmount()
{
    return 100'000'000;
}

} // namespace MMinMax
