/*
 * Fills a LeaseReport from a lease model, so that the export and the printer work on finished
 * texts and need not know the model. FieldTexts formats the input fields of the lease record,
 * while the schedule, result buttons and information list built here supply the calculated parts.
 * The validity is read once from the record and shared by the results and the details. Everything
 * is copied into the report cell by cell, and the print items and print texts come straight from
 * the record.
 */
#include "output/LeaseReportFromModel.h"

#include "core/dates/MDatesSystemFormat.h"
#include "core/dates/MNumberFormatting.h"
#include "lease/model/LeaseDecimals.h"
#include "lease/model/OptionLists.h"
#include "lease/model/WholeNumber.h"
#include "lease/results/ComputeOptionTexts.h"
#include "lease/results/FieldValidity.h"
#include "lease/results/InfoList.h"
#include "lease/results/LeaseSchedule.h"
#include "lease/results/ResultButtons.h"
#include "texts/CodedLists.h"

#include <algorithm>
#include <optional>

namespace {

// The name of the row a coded pop-up shows for a code; a code no row
// carries is named unknown, never by the row standing in for it.
std::string RowName(std::optional<std::int32_t> listType, std::int32_t code)
{
    // No list type means there is no list to look in, so the unknown name is given without a
    // lookup.
    return listType ? CodedLists::NameOf(*listType, code) : std::string(CodedLists::kUnknownName);
}

// Holds references only, so the lease and the settings must outlive it; both are the caller's in
// LeaseReportFromModel.
class FieldTexts
{
public:
    FieldTexts(const CFLeaseRecord& lease, const DisplaySettings& settings)
        : lease_(lease), settings_(settings)
    {}

    // A number at the given decimals, empty while the slot is not valid.
    std::string Number(std::size_t slot, std::int32_t decimals) const
    {
        if (!lease_.valid[slot])
            return {};
        return MNumberFormatting::FormatDoubleWP(lease_.value[slot], decimals);
    }

    // A percentage with the decimals it needs, at most the percentage decimals.
    std::string Percentage(std::size_t slot) const
    {
        const double value = lease_.value[slot];
        // The smaller count wins: a value needing 2 decimals under a limit of 4 shows 2, one
        // needing 6 shows 4. A negative count is raised to 0 before it reaches Number, which also
        // returns the empty text for a slot that is not valid.
        const std::int32_t decimals =
            std::min(MNumberFormatting::PrecisionValue(value), LeaseDecimals::Percentages(lease_));
        return Number(slot, std::max(decimals, 0));
    }

    std::string Date(std::size_t slot) const
    {
        if (!lease_.valid[slot])
            return {};
        // The slot holds the date as a day number in a floating-point value, hence the conversion
        // to a whole number first.
        return MDates::DaynumberToDateString(WholeNumber(lease_.value[slot]), settings_.dateFormat);
    }

private:
    const CFLeaseRecord& lease_;
    const DisplaySettings& settings_;
};

} // namespace

LeaseReport LeaseReportFromModel(const LeaseModel& model, const DisplaySettings& settings,
                                 const std::string& title)
{
    const CFLeaseRecord& lease = model.lease;
    const FieldTexts fields(lease, settings);
    LeaseReport report;
    // This is the caller's title, which heads the exported text; the title the user set for
    // printing is taken from the record further down as printTitle.
    report.title = title;

    report.rate = fields.Percentage(LeaseSlot::kRate);
    report.amount = fields.Number(LeaseSlot::kAmount, LeaseDecimals::Amounts(lease));
    report.points = fields.Percentage(LeaseSlot::kPoints);
    report.payments = fields.Number(LeaseSlot::kPayments, 0);
    report.leaseDate = fields.Date(LeaseSlot::kLeaseDate);
    report.firstPaymentDate = fields.Date(LeaseSlot::kFirstPaymentDate);
    // The compute method decides which list the compounding code belongs to, so the same code can
    // name different rows under different methods.
    report.compounding = RowName(CodedLists::CompoundingListForComputeMethod(
                                     WholeNumber(lease.value[LeaseSlot::kComputeMethod])),
                                 WholeNumber(lease.value[LeaseSlot::kCompounding]));
    report.paymentFrequency = RowName(OptionLists::kPaymentFrequency,
                                      WholeNumber(lease.value[LeaseSlot::kPaymentsPerYear]));

    const FieldValidity validity = FieldValidity::FromRecord(lease);
    // The schedule must exist before the result buttons, which are built on it.
    const LeaseSchedule schedule(model, settings);
    const ResultButtons results(model, schedule, validity);
    // The order matters to the printer, which sets results 0 and 1 on one line and 2 and 3 on the
    // next.
    for (std::size_t k = 0; k < LeaseReport::kResultCount; ++k) {
        report.resultCaptions[k] = results.Caption(static_cast<std::int32_t>(k));
        report.results[k] = results.Result(static_cast<std::int32_t>(k));
    }

    // The temporary list lives until the end of this statement, long enough for ReportDetails to
    // copy its cells.
    report.details = ReportDetails(InfoList(model, validity, settings));

    report.escrowColumns = schedule.IsEscrowColumnShown();
    // Hidden columns are copied too: the export writes the first seven, shown or not, and the
    // printer picks its own by escrowColumns.
    for (std::int32_t c = 0; c < LeaseSchedule::kColumnCount; ++c)
        report.scheduleHeadings[static_cast<std::size_t>(c)] = schedule.Header(c);
    report.schedule.reserve(static_cast<std::size_t>(schedule.RowCount()));
    for (std::int32_t row = 0; row < schedule.RowCount(); ++row) {
        LeaseReport::ScheduleRow cells;
        for (std::int32_t c = 0; c < LeaseSchedule::kColumnCount; ++c)
            cells[static_cast<std::size_t>(c)] = schedule.Cell(row, c);
        report.schedule.push_back(std::move(cells));
    }

    for (std::size_t item = 0; item < LeaseReport::kPrintItemCount; ++item)
        report.printit[item] = lease.printit[item];
    report.printTitle = lease.printingstring[LeasePrintItem::kTitle];
    report.printBy = lease.printingstring[LeasePrintItem::kPreparedBy];
    report.printFor = lease.printingstring[LeasePrintItem::kPreparedFor];
    report.printNote = lease.printingstring[LeasePrintItem::kNote];
    // Goes through the same validity check as the other dates, so it is empty when the slot is not
    // valid.
    report.printDate = fields.Date(LeaseSlot::kPrintDate);

    // The lease's own options, which the calculation takes; the cash flow
    // holds them only from the last calculation.
    report.dayCountLine = ComputeOptionTexts::DayCountLine(lease);
    report.rounding =
        ComputeOptionTexts::RoundingName(WholeNumber(lease.value[LeaseSlot::kRoundingMethod]));
    return report;
}

std::vector<LeaseReport::DetailRow> ReportDetails(const InfoList& info)
{
    std::vector<LeaseReport::DetailRow> details;
    details.reserve(static_cast<std::size_t>(info.RowCount()));
    for (std::int32_t row = 0; row < info.RowCount(); ++row) {
        LeaseReport::DetailRow cells;
        // The column index is used directly in the row, so DetailRow must have room for every
        // InfoList column. Boldness depends on the cell's position alone, not on its text.
        for (std::int32_t c = 0; c < InfoList::kColumnCount; ++c)
            cells[static_cast<std::size_t>(c)] = {info.Cell(row, c), InfoList::IsBold(row, c)};
        details.push_back(std::move(cells));
    }
    return details;
}
