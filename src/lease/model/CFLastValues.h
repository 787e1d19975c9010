#pragma once
// Per slot of the lease record, the value a lease window's field handler saw
// last; -1 stands for invalid or not yet entered. Only the slots of the six
// text fields (0, 1, 2, 3, 10 and 21) are used.
#include "lease/model/LeaseSlots.h"

#include <array>

class CFLastValues
{
public:
    std::array<double, LeaseSlot::kCount> value {};
};
