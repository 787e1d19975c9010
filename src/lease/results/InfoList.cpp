#include "lease/results/InfoList.h"

#include "core/cashflow/ExactShare.h"
#include "core/cashflow/MCalcsFinancial.h"
#include "core/dates/ActuarialDaycount.h"
#include "core/dates/MDates.h"
#include "core/dates/MDatesDocument.h"
#include "core/dates/MDatesStepping.h"
#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseCodes.h"
#include "lease/model/LeaseDecimals.h"
#include "lease/model/OptionTexts.h"
#include "lease/model/WholeNumber.h"
#include "lease/results/ComputeOptionTexts.h"
#include "lease/results/ListText.h"
#include "lease/results/MTValue.h"
#include "texts/CodedLists.h"

#include <algorithm>
#include <cmath>

namespace {

const std::string kUnknown = "?";
const std::string kNotApplicable = "not applicable";
const std::string kNone = "none";

// Rows of the value cells.
constexpr std::int32_t kComputeMethodRow = 1;
constexpr std::int32_t kDaycountRow = 2;
constexpr std::int32_t kAdjustRow = 3;
constexpr std::int32_t kRoundingRow = 4;
constexpr std::int32_t kNominalRow = 7;
constexpr std::int32_t kCompoundingRow = 8;
constexpr std::int32_t kEffectiveRow = 9;
constexpr std::int32_t kPeriodicRow = 10;
constexpr std::int32_t kDailyRow = 11;
constexpr std::int32_t kStartRow = 1;
constexpr std::int32_t kEndRow = 2;
constexpr std::int32_t kDurationRow = 3;
constexpr std::int32_t kPointsRow = 6;
constexpr std::int32_t kAprRow = 7;
constexpr std::int32_t kResidualRow = 10;
constexpr std::int32_t kResidualTimingRow = 11;
// The titles of the four payment options; their summaries follow.
constexpr std::int32_t kOptionTitlesRow = 14;

struct FixedText
{
    std::int32_t row;
    std::int32_t column;
    const char* text;
    bool bold;
};

constexpr FixedText kFixedTexts[] = {
    {0, 0, "General options", true},
    {0, 2, "Dates", true},
    {1, 0, "Compute method:", false},
    {1, 2, "Start day:", false},
    {2, 0, "Day count:", false},
    {2, 2, "End day:", false},
    {3, 0, "Adjust dates:", false},
    {3, 2, "Duration", false},
    {4, 0, "Rounding method:", false},
    {6, 0, "Rates", true},
    {6, 2, "Points", true},
    {7, 0, "Nominal annual rate:", false},
    {7, 2, "APR:", false},
    {8, 0, "Compounding period:", false},
    {9, 0, "Effective annual rate:", false},
    {10, 0, "Periodic rate:", false},
    {10, 2, "Residual payment", true},
    {11, 0, "Daily rate:", false},
    {13, 0, "Payment options", true},
    {14, 0, "Advance payments", true},
    {14, 1, "Step up payments", true},
    {14, 2, "Seasonal payments", true},
    {14, 3, "Step down payments", true},
};

// A rate in percent with the percentage decimals and " %".
std::string RateText(double percent, std::int32_t decimals)
{
    return MNumberFormatting::FormatDoubleWP(percent, decimals) + " %";
}

// The lines of a summary joined by carriage returns; none for an empty one.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\r', start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

// The caption and the row text of the compounding pop-up under a compute
// method: the caption by method, the row the pop-up selects for the code
// (the last one carrying it, else the list's default row, else its first).
// Method 3, which is never offered, is captioned as compound interest is.
std::string CompoundingCaption(std::int32_t computeMethod)
{
    return computeMethod == ComputeMethod::kSimple || computeMethod == ComputeMethod::kTValueUSRule
        ? "Day count period:"
        : "Compounding period:";
}

std::string CompoundingChoice(std::int32_t computeMethod, std::int32_t code)
{
    // A code no row of the method's list carries is named unknown, never by
    // the row the pop-up shows in its place.
    const std::optional<std::int32_t> list =
        CodedLists::CompoundingListForComputeMethod(computeMethod);
    return list ? CodedLists::NameOf(*list, code) : std::string(CodedLists::kUnknownName);
}

} // namespace

InfoList::InfoList(const LeaseModel& model, const FieldValidity& fields,
                   const DisplaySettings& settings, std::optional<FieldValues> fieldValues)
{
    const Inputs in {model, model.lease, fields, settings, fieldValues};
    ListInfoSetup();
    ListInfoGeneralOptions(in);
    ListInfoDates(in);
    ListInfoRates(in);
    ListInfoPoints(in);
    ListInfoAPR(in);
    ListInfoResidual(in);
    ListInfoPaymentOptions(in);
}

std::string InfoList::Header(std::int32_t column)
{
    if (column < 0 || column >= kColumnCount)
        return {};
    return column % 2 == 0 ? "Description" : "Value";
}

std::string InfoList::ColumnWidths()
{
    return "160*, 160*, 160*, 160*";
}

const std::string& InfoList::Cell(std::int32_t row, std::int32_t column) const
{
    static const std::string kEmpty;
    if (row < 0 || row >= rowCount_ || column < 0 || column >= kColumnCount)
        return kEmpty;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

bool InfoList::IsBold(std::int32_t row, std::int32_t column)
{
    for (const FixedText& fixed : kFixedTexts)
        if (fixed.row == row && fixed.column == column)
            return fixed.bold;
    return false;
}

std::string InfoList::DragText(const std::vector<std::int32_t>& selectedRows) const
{
    return ListText::RowsAsText(selectedRows, rowCount_, {0, 1, 2, 3},
                                [this](std::int32_t r, std::int32_t c) { return Cell(r, c); });
}

std::string& InfoList::At(std::int32_t row, std::int32_t column)
{
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void InfoList::ListInfoSetup()
{
    for (const FixedText& fixed : kFixedTexts)
        At(fixed.row, fixed.column) = fixed.text;
}

void InfoList::ListInfoGeneralOptions(const Inputs& in)
{
    const std::int32_t method = WholeNumber(in.lease.value[LeaseSlot::kComputeMethod]);
    At(kComputeMethodRow, 1) = ComputeOptionTexts::ComputeMethodDescription(method);
    At(kDaycountRow, 0) = ComputeOptionTexts::DaycountDescriptionLabel(in.lease);
    At(kDaycountRow, 1) = ComputeOptionTexts::DaycountDescription(in.lease);
    At(kAdjustRow, 1) = ComputeOptionTexts::AdjustDatesName(
        WholeNumber(in.lease.value[LeaseSlot::kAdjustDates]));
    At(kRoundingRow, 1) = ComputeOptionTexts::RoundingName(
        WholeNumber(in.lease.value[LeaseSlot::kRoundingMethod]));
    optionsDisplay_ = ComputeOptionTexts::DisplayText(in.lease);
}

void InfoList::ListInfoDates(const Inputs& in)
{
    if (!in.fields.DateFieldsFilled()) {
        At(kStartRow, 3) = At(kEndRow, 3) = At(kDurationRow, 3) = kUnknown;
        return;
    }
    const auto slot = [&in](std::size_t s) { return WholeNumber(in.lease.value[s]); };
    const std::int32_t start = slot(LeaseSlot::kLeaseDate);
    At(kStartRow, 3) = MDates::DaynumberToDateString(start, in.settings.dateFormat);
    // A setting at fault elsewhere (a step's code, a seasonal value) leaves
    // the dates as they are; one the end day is worked out from does not.
    if (!LeaseCodes::EndDayKnown(in.lease)) {
        At(kEndRow, 3) = At(kDurationRow, 3) = kUnknown;
        return;
    }
    // Counted wide: a document may hold any count of payments and of
    // advance payments, and their difference may pass the 32-bit range.
    const std::int64_t n = slot(LeaseSlot::kPayments);
    const std::int64_t advance = in.lease.options.advance.payments();

    // Payment periods from the first payment to the end day, where the
    // residual falls, whether or not one is paid.
    std::int64_t periods = n - advance - 1;
    if (in.lease.options.residual.occurs == CFResidual::kOnNormalEndDate)
        periods = n - 1;
    else if (in.lease.options.residual.occurs == CFResidual::kOnePeriodAfterLast)
        periods = n - advance;
    const std::int32_t end = MDates::AdjustDate(
        slot(LeaseSlot::kFirstPaymentDate), slot(LeaseSlot::kPaymentsPerYear),
        WholeNumber(static_cast<double>(periods)),
        slot(LeaseSlot::kAdjustDates));

    At(kEndRow, 3) = MDates::DaynumberToDateString(end, in.settings.dateFormat);
    At(kDurationRow, 3) = LeaseModel::CalculateDuration(MDates::ApproximateTimeDays(start, end));
}

void InfoList::ListInfoRates(const Inputs& in)
{
    const std::int32_t method = WholeNumber(in.lease.value[LeaseSlot::kComputeMethod]);
    const std::int32_t c = WholeNumber(in.lease.value[LeaseSlot::kCompounding]);
    At(kCompoundingRow, 0) = CompoundingCaption(method);
    At(kCompoundingRow, 1) = CompoundingChoice(method, c);
    if (!in.fields.rate) {
        At(kNominalRow, 1) = At(kEffectiveRow, 1) = At(kPeriodicRow, 1) = At(kDailyRow, 1) =
            kUnknown;
        return;
    }
    const double r = in.lease.value[LeaseSlot::kRate] / 100;
    const std::int32_t p = LeaseDecimals::Percentages(in.lease);
    // A rate divided by a count that is 0 is not defined; nor is a periodic
    // rate under continuous compounding, which has no periods.
    const auto perCount = [r, p](std::int32_t count) {
        return count == 0 ? kNotApplicable : RateText(r / count * 100, p);
    };

    At(kNominalRow, 1) = RateText(r * 100, p);
    // Each other rate needs the codes it is worked out from, and no other:
    // a code at fault elsewhere leaves it shown.
    At(kDailyRow, 1) = kUnknown;
    if (LeaseCodes::DailyRateKnown(in.lease))
        At(kDailyRow, 1) = perCount(method == ComputeMethod::kCompound
                                        ? MDates::DaysInYearForDaycountMethod(
                                              WholeNumber(in.lease.value[LeaseSlot::kDaycount]))
                                        : WholeNumber(in.lease.value[LeaseSlot::kYearLength]));
    if (!LeaseCodes::PeriodRatesKnown(in.lease)) {
        At(kEffectiveRow, 1) = At(kPeriodicRow, 1) = kUnknown;
        return;
    }

    switch (method) {
    case ComputeMethod::kCompound:
    case ComputeMethod::kActuarial:
    case ComputeMethod::kTValueNormal:
        // iper gives the rate itself without compounding and e^r - 1 for
        // continuous compounding.
        At(kEffectiveRow, 1) = RateText(MCalcsFinancial::iper(r, c, 1, 2) * 100, p);
        break;
    case ComputeMethod::kSimple:
    case ComputeMethod::kTValueUSRule:
        At(kEffectiveRow, 1) = kNotApplicable;
        break;
    default:
        break; // Canadian semiannual is never offered; it shows no such rates
    }

    if (method >= ComputeMethod::kCompound && method <= ComputeMethod::kTValueUSRule &&
        method != ComputeMethod::kCanadian)
        At(kPeriodicRow, 1) = c == MTValue::kContinuous ? kNotApplicable : perCount(c);
}

void InfoList::ListInfoPoints(const Inputs& in)
{
    if (!in.fields.points || !in.fields.amount) {
        At(kPointsRow, 3) = kUnknown;
        return;
    }
    const double points =
        in.fieldValues ? in.fieldValues->points : in.lease.value[LeaseSlot::kPoints];
    const double amount =
        in.fieldValues ? in.fieldValues->amount : in.lease.value[LeaseSlot::kAmount];
    At(kPointsRow, 3) = points == 0
        ? kNone
        : MNumberFormatting::FormatDoubleWP(
              ExactShare::PercentOf(amount, points, LeaseDecimals::Amounts(in.lease)),
              LeaseDecimals::Amounts(in.lease));
}

void InfoList::ListInfoAPR(const Inputs& in)
{
    std::string& cell = At(kAprRow, 3);
    if (!in.fields.InputDatesFilled() || !in.fields.points || !in.fields.amount)
        cell = kUnknown;
    else if (in.model.paymentResult() == LeaseModel::PaymentResult::NotCalculated)
        cell.clear(); // cleared with the other results until the next calculation
    else if (!in.model.AprValid())
        cell = kUnknown;
    else
        cell = RateText(in.model.apr, LeaseDecimals::Percentages(in.lease));
}

void InfoList::ListInfoResidual(const Inputs& in)
{
    const CFResidual& residual = in.lease.options.residual;
    if (!residual.used()) {
        At(kResidualRow, 3) = kNone;
        At(kResidualTimingRow, 3).clear();
        return;
    }
    // A fixed amount at the lease's amount decimals, with no currency.
    At(kResidualRow, 3) = residual.AmountText("", LeaseDecimals::Amounts(in.lease));
    At(kResidualTimingRow, 3) = OptionTexts::ResidualTiming(residual.occurs);
}

void InfoList::ListInfoPaymentOptions(const Inputs& in)
{
    const CFOptions& options = in.lease.options;
    const std::array<std::string, kColumnCount> summaries = {
        options.advance.description(), options.stepup.description("", 0),
        options.seasonal.description(""), options.stepdown.description("", 1)};
    const std::int32_t room = kMaxRowCount - kFirstSummaryRow;
    std::int32_t last = kOptionTitlesRow;
    for (std::int32_t column = 0; column < kColumnCount; ++column) {
        const std::vector<std::string> lines = Lines(summaries[static_cast<std::size_t>(column)]);
        const auto n = std::min(static_cast<std::int32_t>(lines.size()), room);
        for (std::int32_t j = 0; j < n; ++j)
            At(kFirstSummaryRow + j, column) = lines[static_cast<std::size_t>(j)];
        last = std::max(last, kOptionTitlesRow + n);
    }
    rowCount_ = std::max(last + 1, kFirstSummaryRow);
}
