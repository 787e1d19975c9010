#pragma once
// A step-up or step-down schedule: up to 12 steps, each of 1 to 12 payments
// that are a percentage of the regular payment, a fixed amount or interest
// only. Step i is entry i of every array; entry 0 is never read.
//
// The number of steps is read within 0..12 wherever it is used, so that a
// damaged count never reaches past the arrays. The totals and the
// description take each step's payments as held; the calculation takes them
// within 0..720, the most payments a lease has (StepPayments), and a step of
// 0 payments (a document row that gives none) adds no payment to it.
#include <array>
#include <cstdint>
#include <string>

class CFStep
{
public:
    static constexpr std::int32_t kMaxSteps = 12;
    static constexpr std::int32_t kMaxStepPayments = 12;
    // The most payments of one step that are counted: a lease has at most
    // 720 payments, and a count read from a document beyond it would only
    // overflow the payment positions of the steps after it.
    static constexpr std::int32_t kMaxCountedStepPayments = 720;

    // Value types of a step (shared with the seasonal months).
    static constexpr std::int32_t kPercentage = 0;
    static constexpr std::int32_t kFixedAmount = 1;
    static constexpr std::int32_t kInterestOnly = 2;

    CFStep();

    // "none", or the count of steps and payments followed by one line per
    // step. currency follows every fixed amount; direction (0 up, 1 down)
    // does not change the text. A count or type no row of the sheet shows
    // is named "unknown": a step count alone, a step's payments in its line
    // and in the total, a step's type in its line ("3 payments of unknown
    // type").
    std::string description(const std::string& currency, std::int32_t direction) const;
    // The total of the fixed-amount steps' payments, counts as held.
    double MinimumAmt() const;
    bool used() const;
    // The payments of all steps as held, whatever their type; a total past
    // the 32-bit range stays at its end.
    std::int32_t stepstotal() const;

    // The number of steps held within 0..12.
    std::int32_t StepCount() const;
    // The payments of step i (1..12) held within 0..720: a document may
    // hold more than the sheet's 12.
    std::int32_t StepPayments(std::int32_t i) const;
    // stepstotal and MinimumAmt as the calculation counts them, each step's
    // payments within 0..720: what the lease's events and its limits hold,
    // whatever a count out of range says.
    std::int32_t CalculatedPayments() const;
    double CalculatedMinimumAmt() const;

    std::int32_t steps = 0;
    std::array<double, 13> amt {};
    std::array<bool, 13> amtvalid {};
    std::array<std::int32_t, 13> amtprecision {};
    std::array<double, 13> pct {};
    std::array<bool, 13> pctvalid {};
    std::array<std::int32_t, 13> pctprecision {};
    std::array<std::int32_t, 13> type {};
    std::array<std::int32_t, 13> substeps {};

private:
    // Each step's payments as held, or as the calculation takes them.
    enum class Counting { AsHeld, AsCalculated };
    std::int32_t Payments(std::int32_t i, Counting counting) const;
    std::int32_t PaymentTotal(Counting counting) const;
    double FixedAmountTotal(Counting counting) const;
};
