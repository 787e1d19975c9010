#pragma once
// The amortization schedule of a calculated lease as the list shows it: one
// row per cash-flow row, eight columns of text, the normal or the escrow
// layout, the payment counter, the totals, the closing of the last row and
// the check for a lease its payments do not repay as they should (a
// negative last payment, a negative payment, a balance left after the last
// payment).
//
// The figures add up as shown: every balance is the engine's balance
// written to the lease's decimals, every principal is the shown balance
// before it less the shown balance after it, the last row closes with the
// interest its period accrued and the leftover of the rounding in its
// payment, the interest paid counts the interest held apart before that a
// payment clears (a negative payment pays none: what it takes out is owed
// as principal), and the totals are the sums of the payment and interest
// columns. The warnings judge the payments as their cells show them.
//
// A view of the model as it stands: build it after every calculation (or
// clearing) and drop it before the model changes again. Construction walks
// the rows once for what a row's texts depend on (its event, the payment
// counter, the total paid, the closing); a row's texts are formatted when
// first asked for and kept, so a list that shows a few rows of 720 formats
// only those.
#include "lease/model/LeaseModel.h"
#include "lease/results/DisplaySettings.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class LeaseSchedule
{
public:
    enum Column : std::int32_t {
        kDate = 0,
        kID = 1,
        kPayment = 2,
        kInterest = 3,
        kInterestPaid = 4,
        kPrincipal = 5, // "Principal paid" in the escrow layout
        kInterestDue = 6,
        kBalance = 7, // "Principal due" in the escrow layout
    };
    static constexpr std::int32_t kColumnCount = 8;

    // What the window does after filling the list when the lease is not
    // repaid as it should be: one warning, the most telling one.
    struct LastPaymentCheck
    {
        // The last payment is negative.
        bool negative = false;
        // The text of the label under the result buttons.
        std::string labelText;
        // The row the list scrolls to as its first visible row.
        std::int32_t scrollToRow = 0;
        // The row painted in the warning colour, -1 for none.
        std::int32_t highlightedRow = -1;
        // The lease alert shown (after a beep) as a sheet on the window.
        std::optional<std::int32_t> leaseAlert;

        bool operator==(const LastPaymentCheck&) const = default;
    };

    LeaseSchedule(const LeaseModel& model, DisplaySettings settings);

    // No rows while the model holds no calculated results.
    std::int32_t RowCount() const;
    std::int32_t ColumnCount() const { return kColumnCount; }

    // Simple interest under the US rule whose last pass left interest unpaid:
    // the interest paid and interest due columns are shown.
    bool IsEscrowColumnShown() const { return escrow_; }
    std::string Header(std::int32_t column) const;
    // The list's width text: pixels, "n*" shares of the rest, 0 hidden.
    std::string ColumnWidths() const;
    bool IsColumnShown(std::int32_t column) const;
    std::vector<std::int32_t> ShownColumns() const;
    // Date and ID are left-aligned, the amounts right-aligned.
    static bool IsRightAligned(std::int32_t column);

    // The text of a cell; empty outside the rows and columns.
    std::string Cell(std::int32_t row, std::int32_t column) const;
    // The number of payment rows up to and including the row.
    std::int32_t PaymentNumber(std::int32_t row) const;
    // The sum of the payment column: every row whose Payment cell shows a
    // payment, a negative one too, the last row's as its closing shows it.
    double TotalPaid() const { return totalPaid_; }
    // The sum of the interest column.
    double TotalInterest() const { return totalInterest_; }
    // Whether the amounts of the schedule come from a payment the model
    // reports as valid; otherwise every amount that depends on it is "?".
    bool PaymentShown() const { return paymentShown_; }
    // Whether the last row is shown closed on a zero balance: only when what
    // the pass left over lies within the rounding of the schedule.
    bool IsLastRowClosed() const { return lastRowClosed_; }
    const LastPaymentCheck& LastPayment() const { return lastPayment_; }
    bool IsHighlighted(std::int32_t row) const;

    // The selected rows as tab-separated text of columns 0 to 6, in either
    // layout: the hidden columns with their texts, the balance left out.
    std::string DragText(const std::vector<std::int32_t>& selectedRows) const;

    // Classifications of a row by its event's comment, ignoring letter case.
    static bool IsRegularPayment(std::string_view comment);
    static bool IsSpecialPayment(std::string_view comment);
    static bool IsPayment(std::string_view comment);

private:
    enum class Kind : std::uint8_t { kRegular, kSpecial, kOther };
    struct RowInfo
    {
        std::int32_t subtype = 0;
        std::int32_t counter = 0;
        Kind kind = Kind::kOther;
        std::string comment;
    };
    using RowTexts = std::array<std::string, kColumnCount>;

    RowTexts FormatRow(std::int32_t row) const;
    std::string Shown(double value) const;
    // An interest cell: blank for no interest, in every row, the closed last
    // row's too.
    std::string ShownUnlessZero(double value) const;
    // The Payment cell's value: the row's payment where the subtype shows
    // it, the closed last row's as its closing shows it; 0 for no cell.
    double ShownPayment(std::int32_t row) const;
    // Whether the Payment cell shows a payment below zero.
    bool ShowsNegativePayment(std::int32_t row) const;
    bool Unknown(std::int32_t row) const;
    // The last row's figures as its closing on a zero balance shows them.
    struct Closing
    {
        double payment = 0;
        double interest = 0;     // accrued in the row's period
        double interestPaid = 0; // the interest and any held apart before
        double principal = 0;
        double balance = 0;
    };
    Closing CloseRow(std::int32_t row) const;
    // What the shown balance moved by at a row.
    double ShownPrincipal(std::int32_t row) const;
    // The shown value of the balance after a row; 0 before the first.
    double ShownBalance(std::int32_t row) const;
    // The interest due after a row, the interest the engine holds apart, as
    // the Interest due cell shows it; 0 before the first.
    double InterestDue(std::int32_t row) const;
    // What the row's payment paid of the interest, as Interest paid shows it.
    double InterestPaid(std::int32_t row) const;
    void SumPayments();
    void CloseLastRow();
    void SumInterest();
    void CheckLastPayment();
    // The first row whose Payment cell shows a negative payment, -1 for none.
    std::int32_t FirstNegativePayment() const;
    void Warn(std::int32_t row, const char* label, std::int32_t alert);

    const LeaseModel& model_;
    DisplaySettings settings_;
    std::int32_t decimals_ = 0;
    bool escrow_ = false;
    bool paymentShown_ = true;
    // Rows from here on depend on the solved payment.
    std::int32_t firstUnknownRow_ = 0;
    double totalPaid_ = 0;
    double totalInterest_ = 0;
    bool lastRowClosed_ = false;
    LastPaymentCheck lastPayment_;
    std::vector<RowInfo> rows_;
    mutable std::vector<std::optional<RowTexts>> texts_;
};
