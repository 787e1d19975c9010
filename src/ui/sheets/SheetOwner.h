#pragma once
// What an option sheet needs of the lease window it is shown on, and all it
// may touch there: the lease record with its option records, the two flags
// through which sheet and window work together, the limits the other payment
// options impose, and the window's reactions to a sheet's OK and close.
// The lease window implements it; tests may stand in for it.
#include <cstdint>
#include <string>

class CFLeaseRecord;
class QWidget;

class SheetOwner
{
public:
    virtual ~SheetOwner() = default;

    // The lease the sheet reads and, on OK, writes.
    virtual CFLeaseRecord& lease() = 0;

    // True exactly while one of the window's sheets is shown.
    virtual bool sheetshown() const = 0;
    virtual void setSheetshown(bool shown) = 0;
    // Asks the window's next activation to recalculate.
    virtual bool needsUpdating() const = 0;
    virtual void setNeedsUpdating(bool needs) = 0;

    // The lease amount the options' limits are taken of: the lease amount
    // while it is valid and above 0, else the maximum lease amount.
    virtual double limitBase() const = 0;
    // The share of that base that the fixed amounts leave, a fraction.
    virtual double maxPercentage() const = 0;
    // The currency text after shown amounts.
    virtual const std::string& screencur() const = 0;

    // After a payment-option sheet wrote its record back: the window takes
    // option n (0 advance, 1 step up, 2 seasonal, 3 step down, 4 residual) in.
    virtual void UpdatePaymentOption(std::int32_t option) = 0;
    // The window re-checks the limits of its amount and payments fields.
    virtual void CheckEditLeaseAmountProperties() = 0;
    virtual void CheckEditLeasePmtsProperties() = 0;

    // The user pressed OK, whether or not the sheet changed anything: a lease
    // left uncalculated says why again once the sheet has closed.
    virtual void SheetSaved() = 0;

    // The window a sheet is attached to and modal within.
    virtual QWidget* SheetParent() = 0;
    // The sheet has closed (sheetshown is false again): the window runs its
    // activation step once, which recalculates when needsUpdating is set.
    virtual void SheetClosed() = 0;
};
