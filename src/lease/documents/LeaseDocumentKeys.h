#pragma once
// The keys of the XML lease document that its readers, writers and checks
// name, each taken from the slot of the document's table it belongs to, so
// that no key is spelled twice and none is used that the table lacks.
#include "lease/model/DocumentSlots.h"

#include <string_view>

namespace LeaseDocumentKeys {

using DocumentSlots::At;
using DocumentSlots::KeyAt;
using DocumentSlots::KeyOf;
using Setting = LeaseCodes::Setting;

inline constexpr std::string_view kDocVersion = KeyOf(At("DocVersion"));
inline constexpr std::string_view kComputeOptions =
    KeyAt(DocumentSlots::Of(Setting::ComputeMethod), 0);
inline constexpr std::string_view kRounding = KeyAt(DocumentSlots::Of(Setting::RoundingMethod), 1);
inline constexpr std::string_view kLeaseData = KeyAt(DocumentSlots::Of(Setting::Rate), 0);
inline constexpr std::string_view kLeasePayments =
    KeyAt(DocumentSlots::Of(Setting::AdvanceType), 0);
inline constexpr std::string_view kPrinting = KeyAt(At("Printing/Title/Print"), 0);

// The payment options, in the order they are written and read.
inline constexpr std::string_view kAdvance = KeyAt(DocumentSlots::Of(Setting::AdvanceType), 1);
inline constexpr std::string_view kStepUp = KeyAt(DocumentSlots::Of(Setting::StepUpCount), 1);
inline constexpr std::string_view kSeasonal = KeyAt(DocumentSlots::Of(Setting::SeasonalType), 1);
inline constexpr std::string_view kStepDown = KeyAt(DocumentSlots::Of(Setting::StepDownCount), 1);
inline constexpr std::string_view kResidual = KeyAt(DocumentSlots::Of(Setting::ResidualCount), 1);

// The keys of the option dictionaries and their rows. The two step
// schedules share their keys but for the type's.
inline constexpr std::string_view kValues = KeyAt(DocumentSlots::Of(Setting::StepUpType), 2);
inline constexpr std::string_view kValue = KeyOf(Setting::AdvanceValue);
inline constexpr std::string_view kSteps = KeyOf(Setting::StepUpCount);
inline constexpr std::string_view kSubSteps = KeyOf(Setting::StepUpPayments);
inline constexpr std::string_view kStepUpType = KeyOf(Setting::StepUpType);
inline constexpr std::string_view kStepDownType = KeyOf(Setting::StepDownType);
inline constexpr std::string_view kAdvanceType = KeyOf(Setting::AdvanceType);
inline constexpr std::string_view kMonth = KeyOf(At("LeasePayments/SeasonalPmts/Values/#/Month"));
inline constexpr std::string_view kSelected = KeyOf(Setting::SeasonalSelected);
inline constexpr std::string_view kSeasonalType = KeyOf(Setting::SeasonalType);
inline constexpr std::string_view kCount = KeyOf(Setting::ResidualCount);
inline constexpr std::string_view kOccursType = KeyOf(Setting::ResidualTiming);
inline constexpr std::string_view kResidualType = KeyOf(Setting::ResidualType);

// The keys of a print item's dictionary.
inline constexpr std::string_view kPrint = KeyOf(At("Printing/Title/Print"));

// Each option's keys are the same in every slot of the option that shares
// them (a step schedule's rows, the two schedules' counts).
static_assert(KeyOf(Setting::StepDownCount) == kSteps &&
              KeyOf(Setting::StepDownPayments) == kSubSteps);
static_assert(KeyAt(DocumentSlots::Of(Setting::StepDownType), 2) == kValues &&
              KeyAt(DocumentSlots::Of(Setting::SeasonalType), 2) == kValues);
static_assert(KeyOf(Setting::StepUpValue) == kValue && KeyOf(Setting::SeasonalValue) == kValue &&
              KeyOf(Setting::ResidualValue) == kValue &&
              KeyOf(At("Printing/Title/Value")) == kValue);

} // namespace LeaseDocumentKeys
