#pragma once
// The non-widget state of one lease window and the work done on it: the
// lease record and the values the fields saw last, the cash flow the lease is
// calculated in, and the results of the last calculation. The window owns one
// model, forwards to it and does its own widget steps around the calls.
//
// A calculation (CalculateLease) turns the lease into the events of the cash
// flow, solves and rounds the regular payment, fills the row amounts, runs the
// amortization pass for the schedule and computes the APR on a copy of the
// cash flow without the points, whose rows pay what the schedule shows. It
// runs to its end and leaves the model consistent; the caller runs it only
// when the window's inputs are complete.
#include "core/cashflow/CashFlow.h"
#include "lease/model/CFLastValues.h"
#include "lease/model/CFLeaseRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class LeaseModel
{
public:
    // What the last solve of the regular payment came to.
    enum class PaymentResult {
        NotCalculated,  // no calculation yet, or its results were cleared
        Solved,         // the solver found the payment
        NothingToSolve, // no event is a share of the payment; the payment is 0
        TooFewRows,     // the solver's answer for fewer than two rows
        OutOfReach,     // no payment up to twice the maximum amount repays the lease
        Indeterminate,  // the lease settles whatever the payment: none was found
        EventsRefused,  // a step series could not be dated: the lease is not all there
    };

    // The records as a lease window opens: the rate, amount, points and
    // number of payments count as not yet entered. The cash flow starts with
    // the given settings.
    explicit LeaseModel(const SettingsSnapshot& settings = {});
    LeaseModel(const LeaseModel&) = delete;
    LeaseModel& operator=(const LeaseModel&) = delete;

    // --- Cash-flow settings ------------------------------------------------

    // Copies the lease's settings into the cash flow, mapping the two TValue
    // modes onto the engine's compute methods. Changes nothing in the lease.
    void SetCashFlowValues();
    void SetTheme(std::int32_t theme);

    // --- Calculation ---------------------------------------------------------

    // The settings, the events and everything EventsChanged does. A lease
    // holding a code the calculation does not know (LeaseCodes) is not
    // calculated: its results count as cleared.
    void CalculateLease();
    // Rebuilds the events of the cash flow from the lease and its options and
    // computes the residual amount (slot 12). False when the cash flow refused
    // a step series (a frequency its dates cannot be stepped by); the
    // payment then counts as not solved.
    bool AddLeaseEvents();
    // Counts the rows, solves and rounds the payment, fills the amounts, runs
    // the schedule pass and computes the APR.
    void EventsChanged();
    // The cash flow's variable: the solved payment, rounded to the amount
    // decimals unless the lease's rounding method is none; 0 when no event is
    // a share of the payment.
    void CalculateAndSetVariable();
    // After the solver answered with its upper bound, which settles the lease
    // exactly: whether that bound is the payment (a payment of nothing leaves
    // a debt) rather than any payment at all settling the lease.
    bool OnlyTheBoundSettles();
    void CalculateAmounts();
    // The amortization pass at the cash flow's rate, which fills the schedule
    // columns of the rows.
    void CalculateSchedule();
    // apr: the rate at which the payments as the schedule shows them repay
    // the lease without its points; the rate solver's out-of-reach answer
    // when the schedule does not close on a settled balance.
    void CalculateAPR();
    // The points as an amount: the lease amount times the points in percent.
    double PointsAmount() const;
    // `percent` percent of the lease amount. A rounding lease pays it
    // rounded to its amount decimals as the exact share of the decimals the
    // two figures spell rounds, an exact half away from zero (ExactShare).
    double PercentOfAmount(double percent) const;
    // The lease amount and its points, as the rows of a calculated lease
    // lend them (rounded to the amount decimals when the lease rounds).
    double AmountFinanced() const;
    // The cash flow the APR is solved on: copy becomes a working copy of the
    // cash flow without its first points event, each row paying what the
    // schedule shows it paying (PayAsScheduled). False when the copy refused
    // one of the events or its rows could not be matched to the schedule's.
    bool AprCashFlow(CashFlow& copy) const;

    PaymentResult paymentResult() const { return paymentResult_; }
    // Forgets the results of the last calculation once an input changed:
    // until the next calculation the payment, the schedule and the APR count
    // as not calculated, so nothing shows them as the lease's.
    void ClearResults() { paymentResult_ = PaymentResult::NotCalculated; }
    // For a lease that can no longer be calculated: the results cleared, and
    // the cash flow's events, payment and APR with them, so that nothing
    // written from the cash flow (a companion document) carries figures of
    // a lease that is not calculated. Its settings stay.
    void ForgetCalculation();
    // Whether the cash flow's variable is a payment to show (solved, or 0
    // with nothing to solve) rather than one of the solver's reserved answers.
    bool PaymentValid() const;
    // Whether apr is a rate to show: the payment is valid and the rate solver
    // gave a rate rather than one of its reserved (negative) answers.
    bool AprValid() const;

    // eventRec := the first event with the id, or nothing. Answers whether
    // one was found.
    bool GetEvent(std::int32_t id);
    // eventRec := the event row `row` of the cash flow belongs to, or nothing.
    // Unlike a lookup by id this is unique also where ids repeat (a cash
    // flow whose events were added under one id).
    bool GetEventForRow(std::int32_t row);
    // The position in the cash flow's event list of the event row `row`
    // belongs to, or -1 when the rows and events no longer match.
    std::int32_t EventIndexForRow(std::int32_t row) const;

    // --- Input limits ------------------------------------------------------

    // The smallest lease amount the payment options leave room for, rounded
    // down at the amount decimals.
    double MinimumLeaseAmount() const;
    // The smallest number of payments the payment options allow.
    std::int32_t MinimumNumberOfPayments() const;
    // The share of the base that the fixed-amount options leave, a fraction.
    double maxPercentage() const;
    // The part of the base that the percentage options leave, an amount.
    double maxAmounts() const;
    // The base of those two: the lease amount when it is valid and above 0,
    // else the maximum amount.
    double LimitBase() const;

    // --- Texts -------------------------------------------------------------

    // A lease term of days on a 360-day year, e.g. "2 years, 3 months, 5 days".
    static std::string CalculateDuration(std::int32_t days);

    // --- State -----------------------------------------------------------------

    CFLeaseRecord lease;
    CFLastValues last;
    CashFlow cf;
    // Rows of the cash flow after the last calculation.
    std::int32_t datacount = 0;
    // APR of the last calculation in percent, or the rate solver's reserved answer.
    double apr = 0;
    // The event of the last lookup.
    std::optional<CashFlowEventsRecord> eventRec;

private:
    // A slot's value made a whole 32-bit number (fraction dropped, held
    // within the 32-bit range, 0 for a value that is not a number).
    std::int32_t SlotWhole(std::size_t slot) const;
    // The amount and percentage decimals, held within 0..9.
    std::int32_t AmountDecimals() const;
    std::int32_t PercentageDecimals() const;

    bool AddStepEvents(const CFStep& step, std::int32_t firstId, const std::string& comment,
                       std::int32_t firstPosition);
    std::int32_t PositionDate(std::int32_t position) const;
    // rowEvents_ from the events, in the cash flow's row order.
    void MapRowsToEvents();
    // Every row of the APR's copy takes the amount its row of the schedule
    // carries: the solved payment, a share of it or a fixed amount as
    // rounded, an interest-only row's interest as the schedule worked it
    // out, and the last row, closed on a zero balance, its payment with the
    // leftover of the rounding. False when a row of the copy is no row of
    // the schedule.
    bool PayAsScheduled(CashFlow& copy) const;

    PaymentResult paymentResult_ = PaymentResult::NotCalculated;
    bool eventsRefused_ = false;
    // For each row of the cash flow, the index of its event.
    std::vector<std::int32_t> rowEvents_;
    // The cash flow the APR is solved on. Every calculation rebuilds it whole
    // (settings, events and rows); it is kept between calculations only so
    // that its memory, a few hundred kilobytes for a long lease, is not given
    // back and asked for again on every keystroke.
    CashFlow aprCashFlow_;
};
