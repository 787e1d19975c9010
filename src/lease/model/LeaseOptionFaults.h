#pragma once
// The judgement of a lease's payment options that LeaseCodes makes: the
// first option, in the sheets' order, that holds a code no row of its sheet
// shows, or a value its codes use that is not valid or lies outside the
// limits its sheet enforces. A document may bring in any of these; the
// sheets let the user store none of them.
#include "lease/model/LeaseCodes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace LeaseCodes {

struct OptionFault
{
    enum class Kind { UnknownCode, NotValid, OutsideLimits };
    Setting setting = Setting::AdvanceType;
    Kind kind = Kind::UnknownCode;
    // The step (1 to 12) or month (1 to 12) at fault; 0 for the option as a
    // whole.
    std::int32_t row = 0;
};

std::optional<OptionFault> JudgeOptions(const CFLeaseRecord& lease);

// The whole lease: its codes, the slots of its compute options and lease
// data, then its options (JudgeOptions: every option's codes before any
// value), then the residual's timing. The first fault found.
std::optional<OptionFault> JudgeLease(const CFLeaseRecord& lease);

// What the user is told: the option, and for a step or month which one.
std::string OptionFaultMessage(const OptionFault& fault);

} // namespace LeaseCodes
