#pragma once
// The texts with which an update check reports its outcome: the dialog at the
// end of a check. Plain C++; line ends are carriage returns.
#include "texts/MAlertTexts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace UpdateCheckTexts {

// The text with its "%1" replaced by a version.
std::string WithVersion(std::string pattern, const std::string& version);

// The dialog that reports the stored outcome `code`: "Update available" in
// both modes, "Your software is up to date" and "Check failed" only when the
// check was asked for (not silent). Nothing when no dialog shows.
// `errorNumber` is the transport's error that ended the check (0 for none):
// with the code, it names the cause of a failure where "could not connect to
// the Internet" would not be true.
//
// The update dialog's buttons are "Download" (action), "Close" (cancel, so
// that Escape only closes it) and "More info" (alternate).
std::optional<MAlertTexts::AlertText> ResultAlert(std::int32_t code, bool silent,
                                                  const std::string& runningVersion,
                                                  const std::string& newVersion,
                                                  const std::string& newVersionSize,
                                                  std::int32_t errorNumber);

// Said instead of opening an address from the version file that is not a
// web address (http or https), or that the file does not give.
std::string NotAWebAddress(const std::string& address);

} // namespace UpdateCheckTexts
