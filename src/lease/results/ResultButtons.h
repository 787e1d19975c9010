#pragma once
// The four results of a calculated lease as the result buttons show them
// (periodic payment, amount financed, total paid, total interest), and the
// text a click copies to the clipboard in one of the six copy forms.
#include "lease/model/LeaseModel.h"
#include "lease/results/FieldValidity.h"
#include "lease/results/LeaseSchedule.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class ResultButtons
{
public:
    static constexpr std::int32_t kCount = 4;
    static constexpr std::int32_t kPeriodicPayment = 0;
    static constexpr std::int32_t kAmountFinanced = 1;
    static constexpr std::int32_t kTotalPaid = 2;
    static constexpr std::int32_t kTotalInterest = 3;

    // The results are empty while the input is incomplete or the model holds
    // no calculated results; a result that depends on a payment the model
    // does not report as valid is "?". The schedule is the model's.
    ResultButtons(const LeaseModel& model, const LeaseSchedule& schedule,
                  const FieldValidity& fields);

    // The caption of the periodic payment names the payment frequency
    // ("Monthly payment:"); the others are fixed. Empty outside 0..3.
    const std::string& Caption(std::int32_t index) const;
    // The periodic payment's caption under a payment frequency: its name,
    // or, for a code no row of the frequency pop-up shows, "Periodic
    // payment:", the caption a new window shows, which names no frequency
    // the lease does not hold.
    static std::string PeriodicPaymentCaption(std::int32_t paymentsPerYear);
    const std::string& Result(std::int32_t index) const;

    // The clipboard text of a button in the copy form (0 to 5), or nothing
    // when the result is empty or "?" (nothing is copied and no sound plays)
    // or the form is none of the six (nothing is copied).
    std::optional<std::string> ClipBoardCopy(std::int32_t index, std::int32_t copyFormat) const;

private:
    std::array<std::string, kCount> captions_;
    std::array<std::string, kCount> results_;
};

// One result as copied in a form: the caption, the value and the unit, if
// the value carries the percentage or currency unit text; nothing for a form
// outside 0 to 5.
std::optional<std::string> ClipboardText(const std::string& caption, const std::string& value,
                                         std::int32_t copyFormat,
                                         const std::string& currencyUnit = {},
                                         const std::string& percentageUnit = {});
