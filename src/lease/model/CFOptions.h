#pragma once
// The five payment options of a lease, owned for the lease record's lifetime.
#include "lease/model/CFAdvance.h"
#include "lease/model/CFResidual.h"
#include "lease/model/CFSeasonal.h"
#include "lease/model/CFStep.h"

class CFOptions
{
public:
    CFAdvance advance;   // payment option 0
    CFStep stepup;       // payment option 1
    CFStep stepdown;     // payment option 3
    CFSeasonal seasonal; // payment option 2
    CFResidual residual; // payment option 4
};
