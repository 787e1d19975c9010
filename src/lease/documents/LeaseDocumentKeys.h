#pragma once
// The keys of the XML lease document that more than one of its readers,
// writers and checks use.
#include <string_view>

namespace LeaseDocumentKeys {

inline constexpr std::string_view kDocVersion = "DocVersion";
inline constexpr std::string_view kComputeOptions = "ComputeOptions";
inline constexpr std::string_view kRounding = "Rounding";
inline constexpr std::string_view kLeaseData = "LeaseData";
inline constexpr std::string_view kLeasePayments = "LeasePayments";
inline constexpr std::string_view kPrinting = "Printing";

// The payment options, in the order they are written and read.
inline constexpr std::string_view kAdvance = "AdvancePmts";
inline constexpr std::string_view kStepUp = "StepUpPmts";
inline constexpr std::string_view kSeasonal = "SeasonalPmts";
inline constexpr std::string_view kStepDown = "StepDownPmts";
inline constexpr std::string_view kResidual = "Residual";

// Keys shared by the option dictionaries and their rows.
inline constexpr std::string_view kValues = "Values";
inline constexpr std::string_view kValue = "Value";
inline constexpr std::string_view kSteps = "Steps";
inline constexpr std::string_view kSubSteps = "SubSteps";
inline constexpr std::string_view kStepUpType = "StepUpType";
inline constexpr std::string_view kStepDownType = "StepDownType";

} // namespace LeaseDocumentKeys
