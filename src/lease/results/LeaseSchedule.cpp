#include "lease/results/LeaseSchedule.h"

#include "core/cashflow/MCashFlow.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "core/dates/ShownSum.h"
#include "lease/model/ScheduleRounding.h"
#include "lease/results/ListText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace {

constexpr std::int32_t kNegativeLastPaymentAlert = 5;
constexpr const char* kNegativeLastPaymentLabel = "Negative last payment!";
constexpr std::int32_t kNegativePaymentAlert = 8;
constexpr const char* kNegativePaymentLabel = "Negative payment!";
constexpr std::int32_t kBalanceLeftAlert = 9;
constexpr const char* kBalanceLeftLabel = "Balance left over!";
constexpr std::int32_t kRoundToNearest = 1;

bool ContainsIgnoringCase(std::string_view text, std::string_view part)
{
    const auto lower = [](char c) {
        return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    const auto it = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                [&](char a, char b) { return lower(a) == lower(b); });
    return it != text.end();
}

struct ColumnLayout
{
    const char* normal;
    const char* escrow;
    const char* width;       // normal layout
    const char* escrowWidth; // escrow layout
};

constexpr std::array<ColumnLayout, LeaseSchedule::kColumnCount> kColumns = {{
    {"Date", "Date", "80", "80"},
    {"ID", "ID", "80", "80"},
    {"Payment", "Payment", "75*", "75*"},
    {"Interest", "Interest", "75*", "75*"},
    {"Interest paid", "Interest paid", "0", "75*"},
    {"Principal", "Principal paid", "75*", "75*"},
    {"Interest due", "Interest due", "0", "75*"},
    {"Balance", "Principal due", "80*", "80*"},
}};

// The engine's simple interest, under which the US rule may hold interest apart.
constexpr std::int32_t kEngineSimpleInterest = 2;

// Rows whose payment is shown also when it is zero: interest only, fixed
// principal and balance dates.
bool ShowsPaymentAlways(std::int32_t subtype)
{
    return subtype == MCashFlow::kSubtypeInterestOnly ||
        subtype == MCashFlow::kSubtypeFixedPrincipal || subtype == MCashFlow::kSubtypeBalanceDate;
}

// The solved payments and fixed inflows show a payment that is not zero.
bool ShowsPaymentUnlessZero(std::int32_t subtype)
{
    return subtype == MCashFlow::kSubtypeUnknown || subtype == MCashFlow::kSubtypeInflow;
}

// Rows with a Payment cell: the lease and points rows and rate changes have
// none.
bool ShowsPayment(std::int32_t subtype)
{
    return ShowsPaymentAlways(subtype) || ShowsPaymentUnlessZero(subtype);
}

bool IsColumn(std::int32_t column)
{
    return column >= 0 && column < LeaseSchedule::kColumnCount;
}

} // namespace

LeaseSchedule::LeaseSchedule(const LeaseModel& model, DisplaySettings settings)
    : model_(model), settings_(std::move(settings))
{
    const CashFlow& cf = model_.cf;
    if (model_.paymentResult() == LeaseModel::PaymentResult::NotCalculated)
        return;
    decimals_ = cf.roundingAmt();
    escrow_ = cf.computeMethod() == kEngineSimpleInterest && cf.USRule() &&
        cf.data.hasNegativeAmortization;
    paymentShown_ = model_.PaymentValid();

    const std::int32_t last = cf.data.Ubound();
    rows_.reserve(static_cast<std::size_t>(last + 1));
    firstUnknownRow_ = last + 1;
    std::int32_t counter = 0;
    for (std::int32_t i = 0; i <= last; ++i) {
        const CashFlowDataRecord row = cf.data.Get(i);
        RowInfo info;
        info.subtype = MCashFlow::EventSubType(row.type);
        const std::int32_t event = model_.EventIndexForRow(i);
        if (event >= 0)
            info.comment = cf.GetEventIndex(event).comment;
        if (IsRegularPayment(info.comment))
            info.kind = Kind::kRegular;
        else if (IsSpecialPayment(info.comment))
            info.kind = Kind::kSpecial;
        if (info.kind != Kind::kOther)
            ++counter;
        info.counter = counter;
        if (info.subtype == MCashFlow::kSubtypeUnknown)
            firstUnknownRow_ = std::min(firstUnknownRow_, i);
        rows_.push_back(std::move(info));
    }
    texts_.resize(rows_.size());
    if (rows_.empty())
        return;
    CloseLastRow();
    SumPayments();
    SumInterest();
    CheckLastPayment();
}

std::int32_t LeaseSchedule::RowCount() const
{
    return static_cast<std::int32_t>(rows_.size());
}

std::string LeaseSchedule::Header(std::int32_t column) const
{
    if (!IsColumn(column))
        return {};
    const ColumnLayout& layout = kColumns[static_cast<std::size_t>(column)];
    return escrow_ ? layout.escrow : layout.normal;
}

std::string LeaseSchedule::ColumnWidths() const
{
    std::string text;
    for (const ColumnLayout& layout : kColumns) {
        if (!text.empty())
            text += ", ";
        text += escrow_ ? layout.escrowWidth : layout.width;
    }
    return text;
}

bool LeaseSchedule::IsColumnShown(std::int32_t column) const
{
    if (!IsColumn(column))
        return false;
    const ColumnLayout& layout = kColumns[static_cast<std::size_t>(column)];
    return std::string_view(escrow_ ? layout.escrowWidth : layout.width) != "0";
}

std::vector<std::int32_t> LeaseSchedule::ShownColumns() const
{
    std::vector<std::int32_t> columns;
    for (std::int32_t c = 0; c < kColumnCount; ++c)
        if (IsColumnShown(c))
            columns.push_back(c);
    return columns;
}

bool LeaseSchedule::IsRightAligned(std::int32_t column)
{
    return column >= kPayment && column < kColumnCount;
}

std::string LeaseSchedule::Cell(std::int32_t row, std::int32_t column) const
{
    if (row < 0 || row >= RowCount() || !IsColumn(column))
        return {};
    std::optional<RowTexts>& texts = texts_[static_cast<std::size_t>(row)];
    if (!texts)
        texts = FormatRow(row);
    return (*texts)[static_cast<std::size_t>(column)];
}

std::int32_t LeaseSchedule::PaymentNumber(std::int32_t row) const
{
    if (row < 0 || row >= RowCount())
        return 0;
    return rows_[static_cast<std::size_t>(row)].counter;
}

bool LeaseSchedule::IsHighlighted(std::int32_t row) const
{
    return row >= 0 && row == lastPayment_.highlightedRow;
}

std::string LeaseSchedule::DragText(const std::vector<std::int32_t>& selectedRows) const
{
    // Date to interest due, hidden columns included; the balance (principal
    // due) stays behind.
    return ListText::RowsAsText(
        selectedRows, RowCount(),
        {kDate, kID, kPayment, kInterest, kInterestPaid, kPrincipal, kInterestDue},
        [this](std::int32_t r, std::int32_t c) { return Cell(r, c); });
}

bool LeaseSchedule::IsRegularPayment(std::string_view comment)
{
    return ContainsIgnoringCase(comment, "payment");
}

bool LeaseSchedule::IsSpecialPayment(std::string_view comment)
{
    for (std::string_view kind : {"advance", "step up", "seasonal", "step down"})
        if (ContainsIgnoringCase(comment, kind))
            return true;
    return false;
}

bool LeaseSchedule::IsPayment(std::string_view comment)
{
    return IsRegularPayment(comment) || IsSpecialPayment(comment);
}

std::string LeaseSchedule::Shown(double value) const
{
    return MNumberFormatting::FormatDoubleWP(value, decimals_);
}

std::string LeaseSchedule::ShownUnlessZero(double value) const
{
    return value != 0 ? Shown(value) : std::string();
}

bool LeaseSchedule::Unknown(std::int32_t row) const
{
    return !paymentShown_ && row >= firstUnknownRow_;
}

double LeaseSchedule::ShownPayment(std::int32_t row) const
{
    if (!ShowsPayment(rows_[static_cast<std::size_t>(row)].subtype))
        return 0;
    return row == RowCount() - 1 && lastRowClosed_ ? CloseRow(row).payment
                                                   : model_.cf.data.Get(row).screenpayment;
}

double LeaseSchedule::ShownBalance(std::int32_t row) const
{
    if (row < 0)
        return 0;
    const CashFlowDataRecord r = model_.cf.data.Get(row);
    return MNumberFormatting::ShownValue(-(r.screenbalance + r.screenescrow), decimals_);
}

double LeaseSchedule::InterestDue(std::int32_t row) const
{
    if (row < 0)
        return 0;
    return -model_.cf.data.Get(row).screenescrow;
}

double LeaseSchedule::InterestPaid(std::int32_t row) const
{
    const CashFlowDataRecord r = model_.cf.data.Get(row);
    if (rows_[static_cast<std::size_t>(row)].subtype == MCashFlow::kSubtypeOutflow)
        return 0;
    // Under the US rule the engine pays the interest due, this period's and
    // what it held apart before, as far as the payment goes, and a negative
    // payment none of what the lessee owes: what the payment did not put
    // into principal paid interest.
    if (escrow_)
        return r.screenpayment - r.screenprincipal;
    // Elsewhere a shortfall is owed as principal, so the payment pays the
    // period's interest up to itself; a negative payment pays only interest
    // owed to the lessee, where the lessee has paid more than the balance.
    const double owed = -r.screeninterest;
    const double payment = r.screenpayment;
    if (payment >= 0)
        return std::min(owed, payment);
    if (owed < 0)
        return std::max(owed, payment);
    return 0;
}

namespace {

// The sum or difference of two shown figures at the decimals they show,
// free of the binary error of the operation.
double AtShownDecimals(double result, double a, double b, std::int32_t decimals)
{
    const std::int32_t shown = std::max(MNumberFormatting::ShownDecimals(a, decimals),
                                        MNumberFormatting::ShownDecimals(b, decimals));
    return MNumberFormatting::RoundValue(result, shown, kRoundToNearest);
}

} // namespace

double LeaseSchedule::ShownPrincipal(std::int32_t row) const
{
    const double before = ShownBalance(row - 1);
    const double after = ShownBalance(row);
    return AtShownDecimals(before - after, before, after, decimals_);
}

LeaseSchedule::RowTexts LeaseSchedule::FormatRow(std::int32_t row) const
{
    const RowInfo& info = rows_[static_cast<std::size_t>(row)];
    const CashFlowDataRecord r = model_.cf.data.Get(row);
    RowTexts texts;

    texts[kDate] = MDates::DaynumberToDateString(r.daynumber, settings_.dateFormat);
    const std::string counter = MNumberFormatting::FormatDoubleWP(info.counter, 0);
    switch (info.kind) {
    case Kind::kRegular:
        texts[kID] = counter;
        break;
    case Kind::kSpecial:
        texts[kID] = counter + " " + info.comment;
        break;
    case Kind::kOther:
        texts[kID] = info.comment;
        break;
    }

    if (Unknown(row)) {
        for (std::size_t c = kPayment; c < texts.size(); ++c)
            texts[c] = "?";
        return texts;
    }

    const double i = r.screeninterest;
    const bool outflow = info.subtype == MCashFlow::kSubtypeOutflow;
    const double shownPayment = ShownPayment(row);
    if (ShowsPaymentAlways(info.subtype) ||
        (ShowsPaymentUnlessZero(info.subtype) && shownPayment != 0))
        texts[kPayment] = Shown(shownPayment);
    texts[kInterest] = ShownUnlessZero(-i);
    if (!outflow)
        texts[kInterestPaid] = ShownUnlessZero(InterestPaid(row));
    // The principal is what the shown balance moved by, so that the balance
    // column reads as the one before less the principal: the engine's
    // principal may carry more decimals than are shown, and the balance
    // shows fewer decimals where its whole number is long.
    if (r.screenprincipal != 0 && !outflow)
        texts[kPrincipal] = Shown(ShownPrincipal(row));
    if (!outflow)
        texts[kInterestDue] = ShownUnlessZero(InterestDue(row));
    // The engine's balance as it stands, not rounded once more.
    texts[kBalance] = Shown(-(r.screenbalance + r.screenescrow));

    if (row == RowCount() - 1 && lastRowClosed_) {
        const Closing closing = CloseRow(row);
        texts[kInterest] = ShownUnlessZero(closing.interest);
        texts[kInterestPaid] = ShownUnlessZero(closing.interestPaid);
        texts[kPrincipal] = Shown(closing.principal);
        texts[kInterestDue].clear();
        texts[kBalance] = Shown(closing.balance);
    }
    return texts;
}

LeaseSchedule::Closing LeaseSchedule::CloseRow(std::int32_t row) const
{
    // The principal pays off the balance shown before and the interest is
    // what the period accrued, as every other row shows it; the payment is
    // the two together with the interest due before, so the leftover of the
    // payment's rounding shows in the payment, and nothing is owed: the
    // closing pays all the interest due, whatever the sign of its payment.
    Closing closing;
    closing.principal = ShownBalance(row - 1);
    closing.interest =
        MNumberFormatting::ShownValue(-model_.cf.data.Get(row).screeninterest, decimals_);
    const double due = MNumberFormatting::ShownValue(InterestDue(row - 1), decimals_);
    closing.interestPaid = AtShownDecimals(closing.interest + due, closing.interest, due, decimals_);
    closing.payment = AtShownDecimals(closing.interestPaid + closing.principal,
                                      closing.interestPaid, closing.principal, decimals_);
    return closing;
}

void LeaseSchedule::CloseLastRow()
{
    const std::int32_t last = RowCount() - 1;
    if (Unknown(last))
        return;
    lastRowClosed_ = ScheduleRounding::Settled(model_.cf.data, decimals_);
}

// The totals add the cells as they show, in whole units of the last
// decimal (ShownSum).
void LeaseSchedule::SumPayments()
{
    const std::int32_t last = RowCount() - 1;
    ShownSum total(decimals_);
    for (std::int32_t row = 0; row <= last; ++row) {
        // A row with no payment cell adds nothing; the closing shows the
        // last row's payment with the leftover of the rounding in it.
        if (const double payment = ShownPayment(row); payment != 0)
            total.Add(payment);
    }
    totalPaid_ = total.Value();
}

void LeaseSchedule::SumInterest()
{
    const std::int32_t last = RowCount() - 1;
    ShownSum total(decimals_);
    for (std::int32_t row = 0; row <= last; ++row) {
        const CashFlowDataRecord r = model_.cf.data.Get(row);
        total.Add(row == last && lastRowClosed_ ? CloseRow(row).interest : -r.screeninterest);
    }
    totalInterest_ = total.Value();
}

bool LeaseSchedule::ShowsNegativePayment(std::int32_t row) const
{
    // Judged on the value the text stands for: a payment that rounds to
    // zero shows none.
    return MNumberFormatting::RoundValue(ShownPayment(row), decimals_, kRoundToNearest) < 0;
}

std::int32_t LeaseSchedule::FirstNegativePayment() const
{
    for (std::int32_t row = 0; row < RowCount(); ++row) {
        if (Unknown(row))
            break;
        if (ShowsNegativePayment(row))
            return row;
    }
    return -1;
}

void LeaseSchedule::Warn(std::int32_t row, const char* label, std::int32_t alert)
{
    lastPayment_.labelText = label;
    lastPayment_.scrollToRow = row;
    lastPayment_.highlightedRow = row;
    lastPayment_.leaseAlert = alert;
}

void LeaseSchedule::CheckLastPayment()
{
    const std::int32_t last = RowCount() - 1;
    // A schedule whose figures are not known warns of nothing.
    if (Unknown(last))
        return;
    // The payment as the cell shows it, the closed last row's with the
    // leftover of the rounding in it: a leftover larger than the payment
    // turns it negative although the engine's payment is not.
    if (ShowsNegativePayment(last)) {
        lastPayment_.negative = true;
        Warn(last, kNegativeLastPaymentLabel, kNegativeLastPaymentAlert);
        return;
    }
    // A negative payment earlier on: the solved payment, or a payment of a
    // payment option, takes money back from the lessee.
    if (const std::int32_t row = FirstNegativePayment(); row >= 0) {
        Warn(row, kNegativePaymentLabel, kNegativePaymentAlert);
        return;
    }
    // The payments leave more owed, or more paid, than the rounding explains.
    if (!lastRowClosed_)
        Warn(last, kBalanceLeftLabel, kBalanceLeftAlert);
}
