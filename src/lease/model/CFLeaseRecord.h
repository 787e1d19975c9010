#pragma once
// The inputs of one lease: numbered slots (see LeaseSlots.h), each with a
// value, a validity flag and the decimals it was read with; the five payment
// options; and the print selections. A plain container: it checks neither
// indices nor values, the fields, sheets and readers that write it keep
// them in range.
#include "lease/model/CFOptions.h"
#include "lease/model/LeaseSlots.h"

#include <array>
#include <cstdint>
#include <string>

class CFLeaseRecord
{
public:
    // Codes, counts and day numbers are held as whole numbers in double form.
    std::array<double, LeaseSlot::kCount> value {};
    // Whether the slot holds a valid value; in slot 17 the US-rule flag itself.
    std::array<bool, LeaseSlot::kCount> valid {};
    // Whether a document held the slot in a form no field or row lets a user
    // give it: no number, no whole count, no document date, no boolean. Such
    // a slot is not valid, its document keeps the element as read, and the
    // lease gives no figure until the user's own change of the slot clears
    // this.
    std::array<bool, LeaseSlot::kCount> unreadable {};
    // Decimals of the slot's value as a document gave it.
    std::array<std::int32_t, LeaseSlot::kCount> precision {};
    CFOptions options;
    // Never read or written; stays empty.
    std::string printersetup;
    std::array<std::string, LeasePrintItem::kCount> printingstring;
    std::array<bool, LeasePrintItem::kCount> printit {};
};
