/*
 * Turns the outcome of an update check into the texts that report it. ResultAlert picks the dialog
 * by the outcome code, in the order newer version, silence, up to date, failure, so a later test
 * can rely on the earlier ones having failed. For a failure it takes the first line from
 * FailureCause, which looks at the code before the transport's error number. The functions work on
 * their arguments alone and share no state, so they can be called in any order.
 */
#include "ui/prefs/UpdateCheckTexts.h"

#include "prefs/MacPADConstants.h"
#include "prefs/MacPADVersionCheckSocket.h"
#include "texts/MStandardStrings.h"

namespace UpdateCheckTexts {

namespace {

// The first line of a failed check's explanation: "could not connect to the
// Internet", unless that is untrue: the server's name was never found, or
// the server was reached and answered with what is no version file (an
// error page, a broken or compressed answer, a redirect to no web address).
std::string FailureCause(std::int32_t code, std::int32_t errorNumber)
{
    using Socket = MacPADVersionCheckSocket;
    // These codes decide by themselves: an answer that held no version is explained as such
    // whatever errorNumber says. The switch is reached only with other codes.
    if (code == MacPADConstants::kNoVersionFile || code == MacPADConstants::kNoVersionInAnswer)
        return "The update server's answer is not an update file.";
    switch (errorNumber) {
    case Socket::kErrorHostNotFound:
        return "Kestrane could not find the update server: no address is known for its name.";
    case Socket::kErrorConnectionClosed:
        return "The update server ended the connection before its answer was complete.";
    case Socket::kErrorTimedOut:
        return "The update server's answer did not come in time.";
    case Socket::kErrorTooManyRedirects:
        return "The update server redirected the request too many times.";
    case Socket::kErrorAnswerTooLarge:
        return "The update server's answer was larger than an update file can be.";
    case Socket::kErrorConflictingLengths:
        return "The update server's answer stated two different lengths.";
    case Socket::kErrorCompressed:
        return "The update server's answer came compressed, which an update file never is.";
    case Socket::kErrorRedirectNotWeb:
        return "The update server redirected the request to an address that is not a web "
               "address (http or https).";
    // Also reached with errorNumber 0 and with a number that has no case above, so a failure is
    // not left without an explanation.
    default:
        return "Kestrane could not connect to the Internet.";
    }
}

} // namespace

std::string WithVersion(std::string pattern, const std::string& version)
{
    // Only the first "%1" is replaced: with version "2.1", "Kestrane (%1) is" becomes "Kestrane
    // (2.1) is". A pattern without the mark comes back unchanged.
    const std::size_t at = pattern.find("%1");
    if (at != std::string::npos)
        pattern.replace(at, 2, version);
    return pattern;
}

std::optional<MAlertTexts::AlertText> ResultAlert(std::int32_t code, bool silent,
                                                  const std::string& runningVersion,
                                                  const std::string& newVersion,
                                                  const std::string& newVersionSize,
                                                  std::int32_t errorNumber)
{
    const std::string cr = MStandardStrings::sCR();
    // Tested before `silent`, because a newer version is reported in both modes.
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
    // Any code but the two above ends here, so a code added later reads as a failure until it gets
    // a branch of its own.
    return MAlertTexts::AlertText {"Check failed",
                                   FailureCause(code, errorNumber) + cr + "Error code: " +
                                       std::to_string(code) + ".",
                                   "OK", std::nullopt, std::nullopt};
}

std::string NotAWebAddress(const std::string& address)
{
    // Without this case the sentence below would quote an empty pair of quotation marks.
    if (address.empty())
        return "The update information gives no address to open.";
    return "The address \"" + address +
        "\" in the update information is not a web address (http or https), so it was not "
        "opened.";
}

} // namespace UpdateCheckTexts
