#pragma once
// The residual payment of a lease: a percentage of the lease amount or a
// fixed amount, paid on the normal end date, one period after the last
// payment or on the last payment date.
//
// Whether a residual exists is decided by the field payments alone, never by
// its type: a present residual of another type (the residual sheet's "none"
// row has the code 99; only a document brings it in with a payment) takes
// up a payment, is described by the name of its row and its timing and is
// written back as read, but has no amount: no limit and no calculation takes
// one from it.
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
    // currency follows a fixed amount. A type or timing no row of the
    // sheet shows reads "unknown" in its line; the type 99 the sheet shows
    // as "none" reads so.
    std::string description(const std::string& currency) const;
    // The first line of the description of a residual in use, a fixed
    // amount written with amountDecimals.
    std::string AmountText(const std::string& currency, std::int32_t amountDecimals) const;
    double MinimumAmt() const;
    // The field payments is not 0.
    bool used() const;
    // The type is a percentage of cost or a fixed amount, so the residual
    // has an amount to pay.
    bool HasAmount() const;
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
