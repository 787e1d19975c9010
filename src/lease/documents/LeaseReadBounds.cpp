#include "lease/documents/LeaseReadBounds.h"

#include "lease/model/CFLeaseRecord.h"
#include "lease/model/WholeNumber.h"

#include <cmath>

namespace LeaseReadBounds {
namespace {

// A value that is no finite number becomes 0, and so does its valid flag.
void Finite(double& value, bool& valid)
{
    if (!std::isfinite(value)) {
        value = 0;
        valid = false;
    }
}

// A code or count slot that holds no finite number is 0; it has no valid
// flag of its own to clear.
void Finite(double& value)
{
    if (!std::isfinite(value))
        value = 0;
}

void Slots(CFLeaseRecord& lease)
{
    for (std::size_t slot = 0; slot < lease.value.size(); ++slot) {
        if (LeaseSlot::IsCodeSlot(slot))
            lease.value[slot] = CodeOf(lease.value[slot]);
        else if (slot == LeaseSlot::kUSRule)
            Finite(lease.value[slot]); // its valid flag is the US rule itself
        else if (!std::isfinite(lease.value[slot])) {
            // No value a field could show: the lease says so (LeaseCodes).
            lease.unreadable[slot] = true;
            Finite(lease.value[slot], lease.valid[slot]);
        }
    }
}

void Step(CFStep& s)
{
    for (std::size_t i = 0; i < s.amt.size(); ++i) {
        Finite(s.amt[i], s.amtvalid[i]);
        Finite(s.pct[i], s.pctvalid[i]);
    }
}

void Seasonal(CFSeasonal& s)
{
    for (std::size_t m = 0; m < s.month.size(); ++m) {
        Finite(s.monthamt[m], s.monthamtvalid[m]);
        Finite(s.monthpct[m], s.monthpctvalid[m]);
    }
}

} // namespace

void Apply(CFLeaseRecord& lease)
{
    Slots(lease);
    Finite(lease.options.advance.pct, lease.options.advance.pctvalid);
    Step(lease.options.stepup);
    Step(lease.options.stepdown);
    Seasonal(lease.options.seasonal);
    Finite(lease.options.residual.amt, lease.options.residual.amtvalid);
    Finite(lease.options.residual.pct, lease.options.residual.pctvalid);
}

} // namespace LeaseReadBounds
