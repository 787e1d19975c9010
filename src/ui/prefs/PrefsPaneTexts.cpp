/*
 * Builds display strings from what the caller passes in, keeping no state between calls. The
 * samples run two fixed numbers through MNumberFormatting and then add the labels and signs of the
 * chosen form; the update text picks a heading and body by result code and joins them around the
 * time. Line ends come from MStandardStrings::sCR, so one definition serves them all.
 */
#include "ui/prefs/PrefsPaneTexts.h"

#include "core/dates/MNumberFormatting.h"
#include "prefs/MacPADConstants.h"
#include "ui/prefs/UpdateCheckTexts.h"
#include "texts/MStandardStrings.h"

namespace PrefsPaneTexts {
namespace {

constexpr double kSampleAmount = 1234.56789;
constexpr double kSampleRate = 12.34567;

} // namespace

std::optional<std::pair<std::string, std::string>>
CopyFormatSamples(std::int32_t form, std::int32_t amountDecimals, std::int32_t percentDecimals)
{
    const std::string a = MNumberFormatting::FormatDoubleWP(kSampleAmount, amountDecimals);
    const std::string r = MNumberFormatting::FormatDoubleWP(kSampleRate, percentDecimals);
    // Only the rate has a sign here. The amount keeps the blanks around its empty sign place: one
    // after it in forms 1 and 4, two before it in form 5. Each number must match its row in
    // kCopyFormats.
    switch (form) {
    case 0:
        return std::pair {a, r};
    case 1:
        return std::pair {a + " ", r + " %"};
    case 2:
        return std::pair {a, "% " + r};
    case 3:
        return std::pair {"Periodic payment: " + a, "Nominal annual rate: " + r};
    case 4:
        return std::pair {"Periodic payment: " + a + " ", "Nominal annual rate: " + r + " %"};
    case 5:
        return std::pair {"Periodic payment:  " + a, "Nominal annual rate: % " + r};
    default:
        return std::nullopt;
    }
}

std::string UpdateInfo(std::int32_t code, const std::string& timeText,
                       const std::string& runningVersion, const std::string& newVersion)
{
    const std::string cr = MStandardStrings::sCR();
    std::string heading;
    std::string body;
    switch (code) {
    case MacPADConstants::kUpToDate:
        heading = "Last check: ";
        body = "Your software is up to date." + cr +
            UpdateCheckTexts::WithVersion("This version of Kestrane (%1) is the current version.",
                                          runningVersion);
        break;
    case MacPADConstants::kNewerVersion:
        heading = "Last check: ";
        body = "Update available." + cr +
            UpdateCheckTexts::WithVersion(
                   "A new version of Kestrane (%1) is available for download.", newVersion);
        break;
    case MacPADConstants::kNeverChecked:
        heading = "Not checked yet.";
        break;
    // Any code other than the three above reads as a failed check, so a new result code needs its
    // own case.
    default:
        heading = "Last attempt: ";
        body = "Check failed." + cr + "Kestrane could not connect to the Internet.";
        break;
    }
    // The time follows the heading directly, hence the blank ending "Last check: ". For
    // kNeverChecked the body is empty and the text ends in the two line ends.
    return heading + timeText + cr + cr + body;
}

std::string NoTValueAdjustments()
{
    const std::string cr = MStandardStrings::sCR();
    return "For compatibility reasons, you cannot change the rounding in Normal and US Rule mode." +
        cr + cr + "Date adjustment is alsways on for end-of-month situations.";
}

} // namespace PrefsPaneTexts
