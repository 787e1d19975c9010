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
    // Every coded setting the calculation reads holds a code it knows
    // (LeaseCodes). A lease with an unknown code is shown as one that is not
    // complete: no result, no date or rate worked out from that code.
    bool codesKnown = true;

    // The valid flags of the record's slots 0, 1, 3, 10, 21 and 2, and
    // whether its codes are known.
    static FieldValidity FromRecord(const CFLeaseRecord& lease);

    // All six and known codes: a lease that can be calculated.
    bool InputFilled() const;
    // The number of payments and both dates, and known codes: the lease's
    // dates can be calculated with.
    bool InputDatesFilled() const;
    // The number of payments and both dates, whatever the codes: the
    // details show the dates that follow from these alone.
    bool DateFieldsFilled() const;

    bool operator==(const FieldValidity&) const = default;
};
