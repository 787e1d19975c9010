#pragma once
// The lease report's content: every text the lease window shows that the
// printed report and the exports take, exactly as shown (the report formats
// no number and no date of its own). The window fills it from its controls;
// LeaseReportFromModel fills it from a lease model the way the window shows
// that model.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct LeaseReport
{
    // The print items, by their numbers in the lease record.
    enum PrintItem : std::size_t {
        kTitle = 0,
        kPreparedBy = 1,
        kPreparedFor = 2,
        kRate = 3,
        kNote = 4,
        kDate = 5,
        kAmortization = 6,
        kDetails = 7,
    };
    static constexpr std::size_t kPrintItemCount = 8;
    static constexpr std::size_t kResultCount = 4;
    static constexpr std::size_t kDetailColumns = 4;
    static constexpr std::size_t kScheduleColumns = 8;

    struct Cell
    {
        std::string text;
        bool bold = false;

        bool operator==(const Cell&) const = default;
    };
    using DetailRow = std::array<Cell, kDetailColumns>;
    using ScheduleRow = std::array<std::string, kScheduleColumns>;

    // The window's title: the document's name.
    std::string title;

    // The lease data: the input fields' texts and the selected rows of the
    // compounding and payment-frequency pop-ups.
    std::string rate;
    std::string amount;
    std::string points;
    std::string payments;
    std::string leaseDate;
    std::string firstPaymentDate;
    std::string compounding;
    std::string paymentFrequency;

    // The four result buttons: periodic payment, amount financed, total
    // paid, total interest.
    std::array<std::string, kResultCount> resultCaptions;
    std::array<std::string, kResultCount> results;

    // The information list, cell by cell with its bold flags.
    std::vector<DetailRow> details;

    // The amortization list: its headings and rows as the list holds them,
    // and whether it shows the escrow columns.
    ScheduleRow scheduleHeadings;
    std::vector<ScheduleRow> schedule;
    bool escrowColumns = false;

    // The "Info && Print" page: the check boxes, the captions of the three
    // Info boxes, and the print fields.
    std::array<bool, kPrintItemCount> printit {};
    std::string preparedByCaption = "Prepared by:";
    std::string preparedForCaption = "Prepared for:";
    std::string noteCaption = "Note:";
    std::string printTitle;
    std::string printDate;
    std::string printBy;
    std::string printFor;
    std::string printNote;
    // The note field's width on the window, in pixels.
    std::int32_t noteWidth = 360;

    // What the export's results line names: the day count or year length
    // the year fractions come from ("30/360 day count", "365 day year") and
    // the rounding method ("round to nearest").
    std::string dayCountLine = "actual/365 day count";
    std::string rounding = "no rounding";

    bool Prints(PrintItem item) const { return printit[item]; }
};
