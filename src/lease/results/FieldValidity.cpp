/*
 * Gathers the record's valid flags and answers how much they allow, from showing dates up to a
 * full calculation.
 */
#include "lease/results/FieldValidity.h"

#include "lease/model/LeaseCodes.h"

FieldValidity FieldValidity::FromRecord(const CFLeaseRecord& lease)
{
    FieldValidity fields;
    fields.rate = lease.valid[LeaseSlot::kRate];
    fields.amount = lease.valid[LeaseSlot::kAmount];
    fields.points = lease.valid[LeaseSlot::kPoints];
    fields.leaseDate = lease.valid[LeaseSlot::kLeaseDate];
    fields.firstPaymentDate = lease.valid[LeaseSlot::kFirstPaymentDate];
    fields.payments = lease.valid[LeaseSlot::kPayments];
    // Inverted, since UnknownSetting reports a fault. One unknown code makes InputFilled and
    // InputDatesFilled false but leaves DateFieldsFilled untouched.
    fields.codesKnown = !LeaseCodes::UnknownSetting(lease);
    return fields;
}

bool FieldValidity::InputFilled() const
{
    return rate && amount && points && leaseDate && firstPaymentDate && payments && codesKnown;
}

bool FieldValidity::InputDatesFilled() const
{
    return DateFieldsFilled() && codesKnown;
}

bool FieldValidity::DateFieldsFilled() const
{
    return payments && firstPaymentDate && leaseDate;
}
