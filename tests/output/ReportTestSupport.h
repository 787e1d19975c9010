#pragma once
// Helpers of the report tests: a report with made-up texts, and the print
// host whose dialogs and alerts answer as the test says.
#include "OutputTestSupport.h"

#include "output/LeaseReport.h"
#include "support/RecordingPrintHost.h"

#include <string>

// A report with every print item on, `details` information rows (every
// fourth a bold section title) and `rows` schedule rows.
inline LeaseReport SampleReport(std::size_t details, std::size_t rows)
{
    LeaseReport r;
    r.title = "Sample lease";
    r.rate = "7.5";
    r.amount = "250,000.00";
    r.points = "1.25";
    r.payments = "360";
    r.leaseDate = "01/03/2024";
    r.firstPaymentDate = "01/04/2024";
    r.compounding = "monthly";
    r.paymentFrequency = "monthly";
    r.resultCaptions = {"Monthly payment:", "Amount financed:", "Total paid:", "Total interest:"};
    r.results = {"1,765.27", "252,500.00", "635,497.20", "382,997.20"};
    for (std::size_t k = 0; k < details; ++k) {
        const bool title = k % 4 == 0;
        r.details.push_back({LeaseReport::Cell {"Label " + std::to_string(k), title},
                             LeaseReport::Cell {"value " + std::to_string(k), false},
                             LeaseReport::Cell {"Other " + std::to_string(k), false},
                             LeaseReport::Cell {"more " + std::to_string(k), false}});
    }
    r.scheduleHeadings = {"Date",          "ID",        "Payment",      "Interest",
                          "Interest paid", "Principal", "Interest due", "Balance"};
    for (std::size_t k = 0; k < rows; ++k) {
        const std::string n = std::to_string(k + 1);
        r.schedule.push_back({"d" + n, n, "p" + n, "i" + n, "ip" + n, "pr" + n, "id" + n, "b" + n});
    }
    r.printit.fill(true);
    r.printTitle = "Offer for Example Ltd";
    r.printDate = "15/03/2024";
    r.printBy = "A. Clerk";
    r.printFor = "Example Ltd";
    r.printNote = "Payments are due on the first of every month.";
    return r;
}
