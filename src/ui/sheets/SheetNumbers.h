#pragma once
// How the option sheets read the lease's decimals, store what was typed into
// a value field, write a stored value back into a field and word a field's
// help tag. Plain C++: the sheets hand in what their fields report.
#include <cstdint>
#include <string>

class CFLeaseRecord;

namespace SheetNumbers {

// The lease's amount and percentage decimals (value slots 19 and 20), read
// afresh at every use and held within 0..9.
std::int32_t AmountDecimals(const CFLeaseRecord& lease);
std::int32_t PercentageDecimals(const CFLeaseRecord& lease);

// One stored number of a sheet's working copy: the number, whether it is
// valid and the decimals it is shown with.
struct Stored
{
    double& value;
    bool& valid;
    std::int32_t& precision;
};

// A percentage as typed: the flag follows the field; a valid number is
// rounded to nearest at the percentage decimals and keeps the decimals typed,
// at most that many. An invalid text leaves number and decimals as they were.
void StorePercentage(Stored stored, bool fieldValid, double fieldValue, std::int32_t typedDecimals,
                     std::int32_t percentageDecimals);
// An amount as typed: as a percentage, but always shown with the amount
// decimals, however many were typed.
void StoreAmount(Stored stored, bool fieldValid, double fieldValue, std::int32_t amountDecimals);

// The text a field shows for a stored number: the number with its decimals
// (held within 0..9, as every use holds them) in the user's separators when
// it is valid, else nothing.
std::string ShownText(double value, bool valid, std::int32_t precision);

// "Enter a value from <minimum> to <maximum>", both with the decimals given.
std::string HelpTag(double minimum, double maximum, std::int32_t decimals);

} // namespace SheetNumbers
