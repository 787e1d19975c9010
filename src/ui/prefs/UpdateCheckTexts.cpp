#include "ui/prefs/UpdateCheckTexts.h"

#include "prefs/MacPADConstants.h"
#include "texts/MStandardStrings.h"

namespace UpdateCheckTexts {
std::string WithVersion(std::string pattern, const std::string& version)
{
    const std::size_t at = pattern.find("%1");
    if (at != std::string::npos)
        pattern.replace(at, 2, version);
    return pattern;
}

std::optional<MAlertTexts::AlertText> ResultAlert(std::int32_t code, bool silent,
                                                  const std::string& runningVersion,
                                                  const std::string& newVersion,
                                                  const std::string& newVersionSize)
{
    const std::string cr = MStandardStrings::sCR();
    if (code == MacPADConstants::kNewerVersion) {
        return MAlertTexts::AlertText {
            "Update available",
            WithVersion("A new version of Kestrane (%1) is available for download.", newVersion) +
                cr + "File size: " + newVersionSize,
            "Download", "Close", "More info"};
    }
    if (silent)
        return std::nullopt;
    if (code == MacPADConstants::kUpToDate) {
        return MAlertTexts::AlertText {
            "Your software is up to date",
            WithVersion("This version of Kestrane (%1) is the current version.", runningVersion),
            "OK", std::nullopt, std::nullopt};
    }
    return MAlertTexts::AlertText {"Check failed",
                                   "Kestrane could not connect to the Internet." + cr +
                                       "Error code: " + std::to_string(code) + ".",
                                   "OK", std::nullopt, std::nullopt};
}

std::string NotAWebAddress(const std::string& address)
{
    if (address.empty())
        return "The update information gives no address to open.";
    return "The address \"" + address +
        "\" in the update information is not a web address (http or https), so it was not "
        "opened.";
}

} // namespace UpdateCheckTexts
