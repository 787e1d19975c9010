#pragma once
// The residual payment of a lease: a percentage of the lease amount or a
// fixed amount, paid on the normal end date, one period after the last
// payment or on the last payment date.
//
// A residual exists when the field payments is not 0 and its type is a
// percentage or a fixed amount; with any other type (the residual sheet's
// "none" row has the code 99) it is not in use, so no calculation, limit or
// summary takes an amount from it that was never chosen.
#include <cstdint>
#include <string>

class CFResidual
{
public:
    static constexpr std::int32_t kPercentOfCost = 0;
    static constexpr std::int32_t kFixedAmount = 1;

    // Timing codes of occurs.
    static constexpr std::int32_t kOnNormalEndDate = 0;
    static constexpr std::int32_t kOnePeriodAfterLast = 1;
    static constexpr std::int32_t kOnLastPaymentDate = 2;

    // "none", or the amount or percentage of cost and a line on its timing.
    // currency follows a fixed amount.
    std::string description(const std::string& currency) const;
    double MinimumAmt() const;
    bool used() const;
    // The share of the lease amount the residual takes, a fraction.
    double MinimumPct() const;
    // The lease's payments the residual takes up, 0 or 1. (The field
    // payments holds the record's own count; this answers for it.)
    std::int32_t PaymentCount() const;

    std::int32_t type = 0;
    double amt = 0;
    double pct = 0;
    bool amtvalid = false;
    bool pctvalid = false;
    std::int32_t pctprecision = 0;
    std::int32_t amtprecision = 0;
    // 0: no residual payment; any other value: one residual payment.
    std::int32_t payments = 0;
    std::int32_t occurs = 0;
};
