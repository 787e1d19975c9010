// The report of a lease model: the texts a lease window shows of it.
#include "ReportTestSupport.h"

#include "lease/results/InfoList.h"
#include "output/LeaseReportExport.h"
#include "output/LeaseReportFromModel.h"
#include "output/LeaseReportPrinter.h"

#include "support/LeaseTestSupport.h"
#include "support/SettingsGuard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

class ReportFromModel : public ::testing::Test
{
protected:
    ReportFromModel() { FillRegularLease(model.lease); }

    LeaseReport Report() { return LeaseReportFromModel(model, {"[dd/mm/yyyy]"}, "Lease.qwkv"); }

    SettingsGuard globals;
    NumberSeparatorsGuard separators {".", ","};
    LeaseModel model;
};

TEST_F(ReportFromModel, TheLeaseDataReadsAsTheFieldsAndPopUpsShowIt)
{
    model.lease.value[LeaseSlot::kRate] = 7.125;
    model.lease.value[LeaseSlot::kPercentageDecimals] = 2;
    model.lease.value[LeaseSlot::kPoints] = 1.5;
    model.lease.value[LeaseSlot::kAmount] = 1234567.5;
    model.CalculateLease();
    const LeaseReport r = Report();
    EXPECT_EQ(r.title, "Lease.qwkv");
    EXPECT_EQ(r.rate, "7.13"); // the needed decimals, at most the percentage decimals
    EXPECT_EQ(r.points, "1.5");
    EXPECT_EQ(r.amount, "1,234,567.50");
    EXPECT_EQ(r.payments, "36");
    EXPECT_EQ(r.leaseDate, "15/01/2024");
    EXPECT_EQ(r.firstPaymentDate, "15/02/2024");
    EXPECT_EQ(r.compounding, "monthly");
    EXPECT_EQ(r.paymentFrequency, "monthly");
    EXPECT_EQ(r.dayCountLine, "30/360 day count");
    EXPECT_EQ(r.rounding, "round to nearest");
}

TEST_F(ReportFromModel, UnderMethod3TheCompoundingReadsAsItsOwnPopUpShowsIt)
{
    // The pop-up selects the row carrying the code; a code no row carries,
    // which the lease is not calculated with, is named unknown rather than
    // by the first row standing in for it. The details' compounding row
    // reads the same.
    const std::pair<std::int32_t, std::string> cases[] = {
        {365, "daily"}, {999, "continuously"}, {26, "biweekly"}, {0, "unknown"}, {7, "unknown"}};
    constexpr std::size_t kCompoundingRow = 8;
    for (const auto& [code, shown] : cases) {
        SCOPED_TRACE(code);
        FillRegularLease(model.lease);
        model.lease.value[LeaseSlot::kComputeMethod] = 3;
        model.lease.value[LeaseSlot::kCompounding] = code;
        model.CalculateLease();
        const LeaseReport r = Report();
        EXPECT_EQ(r.compounding, shown);
        ASSERT_GT(r.details.size(), kCompoundingRow);
        EXPECT_EQ(r.details[kCompoundingRow][1].text, shown);
    }
}

TEST_F(ReportFromModel, ResultsDetailsAndScheduleAreTheWindowsTexts)
{
    model.CalculateLease();
    const LeaseReport r = Report();
    EXPECT_EQ(r.resultCaptions[0], "Monthly payment:");
    EXPECT_EQ(r.resultCaptions[3], "Total interest:");
    EXPECT_EQ(r.results[0], "322.67");
    EXPECT_EQ(r.results[1], "10,000.00");
    EXPECT_FALSE(r.escrowColumns);
    EXPECT_EQ(r.scheduleHeadings[0], "Date");
    EXPECT_EQ(r.scheduleHeadings[7], "Balance");
    ASSERT_EQ(r.schedule.size(), 37u); // the lease and 36 payments
    EXPECT_EQ(r.schedule[1][0], "15/02/2024");
    EXPECT_EQ(r.schedule[1][2], "322.67");
    EXPECT_EQ(r.schedule[36][7], "0.00");
    ASSERT_GE(r.details.size(), 15u);
    EXPECT_TRUE(r.details[0][0].bold); // a section title
    EXPECT_FALSE(r.details[1][0].bold);
    EXPECT_FALSE(r.details[1][0].text.empty());
}

// A percentage of the cost ("10 % of equipment cost") reads with plain
// blanks wherever its text goes, so that a search for "% of" finds it: the
// details, their copy, and the text, RTF and tab-separated exports. Only the
// printed page, which closes up a blank after a percent sign, keeps it as a
// no-break space. Once every one of them carried the no-break space, RTF
// as "{\\u160?}".
TEST_F(ReportFromModel, APercentageOfTheCostReadsAsWrittenEverywhereButOnThePrintedPage)
{
    model.lease.options.advance.paymenttype = CFAdvance::kPercentOfCost;
    model.lease.options.advance.pct = 10;
    model.lease.options.advance.pctvalid = true;
    model.lease.options.residual.payments = 1;
    model.lease.options.residual.type = CFResidual::kPercentOfCost;
    model.lease.options.residual.pct = 12.5;
    model.lease.options.residual.pctvalid = true;
    model.lease.options.residual.pctprecision = 1;
    model.lease.printit.fill(true);
    model.CalculateLease();
    const LeaseReport r = Report();
    const std::string advance = "10 % of equipment cost";
    const std::string residual = "12.5 % of equipment cost";
    const std::string noBreak = "\u00A0";

    std::vector<std::string> cells;
    for (const LeaseReport::DetailRow& row : r.details)
        for (const LeaseReport::Cell& cell : row)
            cells.push_back(cell.text);
    EXPECT_NE(std::find(cells.begin(), cells.end(), advance), cells.end());
    EXPECT_NE(std::find(cells.begin(), cells.end(), residual), cells.end());

    const InfoList info(model, FieldValidity::FromRecord(model.lease), {"[dd/mm/yyyy]"});
    std::vector<std::int32_t> rows(static_cast<std::size_t>(info.RowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    const struct
    {
        const char* name;
        std::string text;
    } forms[] = {
        {"copied details", info.DragText(rows)},
        {"text", LeaseReportExport::Contents(r, LeaseReportExport::Format::Text)},
        {"RTF", LeaseReportExport::Contents(r, LeaseReportExport::Format::Word)},
        {"tab-separated", LeaseReportExport::Contents(r, LeaseReportExport::Format::Excel)},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.name);
        EXPECT_NE(form.text.find(advance), std::string::npos);
        EXPECT_NE(form.text.find(residual), std::string::npos);
        EXPECT_EQ(form.text.find(noBreak), std::string::npos);
        EXPECT_EQ(form.text.find("\\u160"), std::string::npos);
    }

    PrintingGuard guard;
    RecordingHost host;
    MPrinting::gPrinterSetup = Page(72, 612, 792);
    LeaseReportPrinter(r).PrintResults(host);
    EXPECT_NE(host.g.Find("10 %" + noBreak + "of equipment cost"), nullptr);
    EXPECT_NE(host.g.Find("12.5 %" + noBreak + "of equipment cost"), nullptr);
    for (const RecordingPageGraphics::Drawn& drawn : host.g.drawn)
        EXPECT_EQ(drawn.text.find("%of"), std::string::npos) << drawn.text;
}

// A lease at 0 % accrues no interest: the report and its exports take the
// schedule's cells, whose interest is blank in every row, the closed last
// row's too.
TEST_F(ReportFromModel, AZeroPercentLeaseShowsNoInterestInAnyRowNorInItsExport)
{
    model.lease.value[LeaseSlot::kRate] = 0;
    model.lease.printit[LeasePrintItem::kAmortization] = true;
    model.CalculateLease();
    const LeaseReport r = Report();
    ASSERT_EQ(r.schedule.size(), 37u);
    for (const LeaseReport::ScheduleRow& row : r.schedule) {
        EXPECT_EQ(row[3], "") << row[0]; // Interest
        EXPECT_EQ(row[4], "") << row[0]; // Interest paid, exported though hidden
    }
    // Date, ID, Payment, Interest, Interest paid, Principal, Interest due.
    const std::string exported = LeaseReportExport::Contents(r, LeaseReportExport::Format::Excel);
    EXPECT_NE(exported.find("15/01/2027\t36\t277.70\t\t\t277.70\t\n"), std::string::npos)
        << exported;
}

TEST_F(ReportFromModel, AResultTheModelCouldNotSettleReadsAsAQuestionMark)
{
    // No payment repays 100,000,000 at 100 % in two yearly payments from
    // ten years on.
    model.lease.value[LeaseSlot::kAmount] = 100'000'000;
    model.lease.value[LeaseSlot::kRate] = 100;
    model.lease.value[LeaseSlot::kPayments] = 2;
    model.lease.value[LeaseSlot::kPaymentsPerYear] = 1;
    model.lease.value[LeaseSlot::kFirstPaymentDate] = Day(2034, 1, 15);
    model.CalculateLease();
    ASSERT_FALSE(model.PaymentValid());
    const LeaseReport r = Report();
    EXPECT_EQ(r.results[0], "?");
    EXPECT_EQ(r.results[2], "?");
    EXPECT_EQ(r.results[3], "?");
    EXPECT_EQ(r.schedule.back()[2], "?");
}

TEST_F(ReportFromModel, ALeaseNotCalculatedHasEmptyResultsAndNoRows)
{
    const LeaseReport r = Report();
    for (const std::string& result : r.results)
        EXPECT_EQ(result, "");
    EXPECT_TRUE(r.schedule.empty());
    EXPECT_EQ(r.rate, "10");
}

TEST_F(ReportFromModel, InvalidFieldsAreEmptyAndThePrintItemsComeFromTheRecord)
{
    model.lease.valid[LeaseSlot::kRate] = false;
    model.lease.valid[LeaseSlot::kFirstPaymentDate] = false;
    model.lease.printit[LeasePrintItem::kNote] = true;
    model.lease.printit[LeasePrintItem::kDate] = true;
    model.lease.printingstring[LeasePrintItem::kNote] = "A note";
    model.lease.printingstring[LeasePrintItem::kPreparedFor] = "Someone";
    model.lease.value[LeaseSlot::kPrintDate] = Day(2024, 3, 9);
    model.lease.valid[LeaseSlot::kPrintDate] = true;
    const LeaseReport r = Report();
    EXPECT_EQ(r.rate, "");
    EXPECT_EQ(r.firstPaymentDate, "");
    EXPECT_TRUE(r.Prints(LeaseReport::kNote));
    EXPECT_TRUE(r.Prints(LeaseReport::kDate));
    EXPECT_FALSE(r.Prints(LeaseReport::kTitle));
    EXPECT_EQ(r.printNote, "A note");
    EXPECT_EQ(r.printFor, "Someone");
    EXPECT_EQ(r.printDate, "09/03/2024");
}

} // namespace
