#pragma once
// The rules of the compute-options sheet that need no widget: which rows a
// compute method shows and enables, where the buttons stand and how high the
// sheet is, whether a document asks for all five rows, and what OK writes
// back into the lease record.
#include <cstdint>

class CFLeaseRecord;

namespace ComputeOptionsRules {

// Top of the second row (day count or year length); the others follow it
// 28 pixels apart, and the buttons stand 40 below the last row shown.
inline constexpr int kSecondRowTop = 78;
inline constexpr int kRowSpacing = 28;
inline constexpr int kButtonsBelowLastRow = 40;
inline constexpr int kButtonsAboveBottom = 40;

// The rows a compute method shows: the day-count row for compound interest
// and the year-length row for every other method; the date-adjustment and
// rounding rows are enabled except under the two TValue methods.
bool ShowsDayCount(std::int32_t computeMethod);
bool EnablesLastRows(std::int32_t computeMethod);
// Choosing the method puts date adjustment and rounding back to code 1
// ("end of month", "round to nearest"); simple interest leaves them.
bool ResetsLastRows(std::int32_t computeMethod);

// Tops of the date-adjustment and rounding rows, of OK and Cancel, and the
// sheet's height: 158 with three rows, 214 with all five.
int AdjustDatesTop();
int RoundingTop();
int ButtonTop(bool showAllOptions);
int SheetHeight(bool showAllOptions);

// Whether the lease's date adjustment (slot 8) or rounding (slot 16) is
// anything but code 1, so that the sheet must show those rows.
bool DifferentDocumentOptions(const CFLeaseRecord& lease);

// The codes the five pop-ups would store when OK is pressed: a code no row
// carries stays the lease's own unless the user picked a row, or chose a
// compute method that brought its row into view.
struct Codes
{
    std::int32_t computeMethod = 0;
    std::int32_t dayCount = 0;
    std::int32_t yearLength = 0;
    std::int32_t adjustDates = 0;
    std::int32_t rounding = 0;
};

// Writes every code that differs from its slot taken as a whole number
// (compute method 24, day count 15, year length 25 and, only when the last
// two rows are shown, date adjustment 8 and rounding 16) and answers whether
// it wrote any.
bool WriteBack(CFLeaseRecord& lease, const Codes& codes, bool showAllOptions);

} // namespace ComputeOptionsRules
