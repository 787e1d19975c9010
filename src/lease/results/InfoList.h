#pragma once
// The information list of a lease: four columns (description and value,
// twice) and 15 to 28 rows in seven sections: the compute options in words,
// the lease's start day, end day and duration, the rates that follow from
// the nominal rate, the points as an amount, the APR, the residual payment,
// and the summaries of the advance, step-up, seasonal and step-down options.
// Every cell is written from the model as it stands; section titles are bold.
// The printed report and the exported details take this grid as it is.
#include "lease/model/LeaseModel.h"
#include "lease/results/DisplaySettings.h"
#include "lease/results/FieldValidity.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class InfoList
{
public:
    static constexpr std::int32_t kColumnCount = 4;
    static constexpr std::int32_t kMaxRowCount = 28;
    // The first row of the payment-option summaries. The list ends with the
    // last summary line in use, or before this row when every summary is empty.
    static constexpr std::int32_t kFirstSummaryRow = 15;

    // The points (percent) and the lease amount as a window's input fields
    // hold them. The points row reads these where they are given: a field
    // may show another value than the lease holds (1,235 after the amount
    // decimals were lowered, while the lease keeps 1234.56).
    struct FieldValues
    {
        double points = 0;
        double amount = 0;
    };

    InfoList(const LeaseModel& model, const FieldValidity& fields, const DisplaySettings& settings,
             std::optional<FieldValues> fieldValues = std::nullopt);

    std::int32_t RowCount() const { return rowCount_; }
    std::int32_t ColumnCount() const { return kColumnCount; }
    // "Description", "Value", "Description", "Value".
    static std::string Header(std::int32_t column);
    static std::string ColumnWidths();

    // The text of a cell; empty outside the rows and columns.
    const std::string& Cell(std::int32_t row, std::int32_t column) const;
    // The section titles.
    static bool IsBold(std::int32_t row, std::int32_t column);

    // The one-line compute-options summary beside the compute-options button.
    const std::string& OptionsDisplay() const { return optionsDisplay_; }

    // The selected rows as text: four cells joined by tabs per row.
    std::string DragText(const std::vector<std::int32_t>& selectedRows) const;

private:
    // What the sections are written from.
    struct Inputs
    {
        const LeaseModel& model;
        const CFLeaseRecord& lease;
        const FieldValidity& fields;
        const DisplaySettings& settings;
        std::optional<FieldValues> fieldValues;
    };

    std::string& At(std::int32_t row, std::int32_t column);

    void ListInfoSetup();
    void ListInfoGeneralOptions(const Inputs& in);
    void ListInfoDates(const Inputs& in);
    void ListInfoRates(const Inputs& in);
    void ListInfoPoints(const Inputs& in);
    void ListInfoAPR(const Inputs& in);
    void ListInfoResidual(const Inputs& in);
    void ListInfoPaymentOptions(const Inputs& in);

    std::array<std::array<std::string, kColumnCount>, kMaxRowCount> cells_;
    std::int32_t rowCount_ = kMaxRowCount;
    std::string optionsDisplay_;
};
