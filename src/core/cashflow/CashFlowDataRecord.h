#pragma once
// One dated row of a cash flow, as it is handed to the row table and read
// back from it. The schedule fields are filled by the amortization pass.
#include <cstdint>

class CashFlowDataRecord
{
public:
    std::int32_t id = 0; // the id of the event the row comes from
    std::int32_t daynumber = 0;
    double value = 0;      // signed amount; the multiplier for an unknown
                           // row, the new rate for a rate change
    std::int32_t type = 0; // the event's type code
    double variable = 0;   // the unknown amount for an unknown row, else 1
    double amount = 0;     // value x variable, as applied by the passes
    double pv = 0;
    double npv = 0;
    double varamount = 0; // amount with a trial value of the unknown
    double screenbalance = 0;
    double screenpayment = 0;
    double screeninterest = 0;
    double screenprincipal = 0;
    double screenrate = 0;
    double screenescrow = 0;
    double fraction = 0;        // year fraction since the previous row
    std::int32_t fractionP = 0; // whole compounding periods since the previous row
    std::int32_t fractionD = 0; // odd days beside them
};
