#pragma once
// Whether each of the six input fields of a lease window holds a valid value.
// The window answers from its fields (a date field also checks its range);
// the record's own flags serve where no window is involved.
#include "lease/model/CFLeaseRecord.h"

struct FieldValidity
{
    bool rate = false;
    bool amount = false;
    bool points = false;
    bool leaseDate = false;
    bool firstPaymentDate = false;
    bool payments = false;

    // The valid flags of the record's slots 0, 1, 3, 10, 21 and 2.
    static FieldValidity FromRecord(const CFLeaseRecord& lease);

    // All six: a lease that can be calculated.
    bool InputFilled() const;
    // The number of payments and both dates: the lease's dates can be shown.
    bool InputDatesFilled() const;

    bool operator==(const FieldValidity&) const = default;
};
