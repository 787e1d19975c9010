#pragma once
// The texts the preferences window assembles: the samples of a clipboard
// form, the state of the last update check, and the note on the TValue
// methods. Plain C++; line ends are carriage returns.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace PrefsPaneTexts {

// The clipboard-form samples: the amount line and the rate line of form
// `form` (0 to 5) for 1234.56789 with `amountDecimals` and 12.34567 with
// `percentDecimals`, written with the system's separators; nothing for a form
// outside 0 to 5.
std::optional<std::pair<std::string, std::string>>
CopyFormatSamples(std::int32_t form, std::int32_t amountDecimals, std::int32_t percentDecimals);

// The rows of the clipboard-form pop-up, row n for form n.
inline constexpr const char* kCopyFormats[] = {
    "<result>",         "<result> <iso/sym/pct>",         "<iso/sym/pct> <result>",
    "<label> <result>", "<label> <result> <iso/sym/pct>", "<label> <iso/sym/pct> <result>"};

// The Software Update pane's text for a stored result: its heading, the time
// of the check (empty for none), two line ends and the body.
std::string UpdateInfo(std::int32_t code, const std::string& timeText,
                       const std::string& runningVersion, const std::string& newVersion);

// Why the rounding cannot be chosen in the TValue methods.
std::string NoTValueAdjustments();

} // namespace PrefsPaneTexts
