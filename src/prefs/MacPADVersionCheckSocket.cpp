/*
 * Fetches a version file over HTTP, compares the version in it with the caller's and reports one
 * outcome code. CheckVersion stores the current version and starts the request; the transport then
 * calls Event_PageReceived or Event_Error. Each path ends in returnError, successes included,
 * which closes the transport and calls Finished. The comparison splits both versions into runs of
 * digits, single periods and other characters, and the first differing run decides.
 */
#include "prefs/MacPADVersionCheckSocket.h"

#include "prefs/MacPADConstants.h"
#include "prefs/VersionFileReader.h"

#include <algorithm>
#include <cctype>
#include <variant>

namespace {

constexpr std::int32_t kNumberRun = 1;
constexpr std::int32_t kOtherRun = 2;
constexpr std::int32_t kPeriodRun = 3;

constexpr std::int32_t kNotFoundStatus = 404;

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The class of a run, ordered number above period above other.
int RunRank(const std::string& run)
{
    if (run == ".")
        return 2;
    if (!run.empty() && std::isdigit(static_cast<unsigned char>(run.front())))
        return 3;
    return 1;
}

// Compares two runs of digits by value, whatever their length: -1, 0 or 1.
int CompareNumbers(std::string_view a, std::string_view b)
{
    // Leading zeros are dropped and a run of zeros becomes empty, so "007" equals "7" and "00"
    // equals "0".
    const auto significant = [](std::string_view digits) {
        const std::size_t first = digits.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : digits.substr(first);
    };
    a = significant(a);
    b = significant(b);
    // Without leading zeros the longer run is the larger number, so 10 beats 9. Nothing is
    // converted to an integer, so a long run can't overflow.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    const int order = a.compare(b);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

} // namespace

MacPADVersionCheckSocket::MacPADVersionCheckSocket(std::unique_ptr<HttpTransport> transport)
    : transport_(std::move(transport))
{}

MacPADVersionCheckSocket::~MacPADVersionCheckSocket()
{
    if (transport_)
        transport_->Close();
}

void MacPADVersionCheckSocket::CheckVersion(const std::string& address,
                                            const std::string& currentVersion)
{
    // Both versions are lowered before they are compared, since other runs are compared by
    // character code: "2.0B1" and "2.0b1" must count as equal.
    pCurrentVersion = Lower(currentVersion);
    pNewVersion.clear();
    pReleaseNotes.clear();
    pErrorMessage.clear();
    errorNumber_ = 0;

    if (address.empty()) {
        returnError(MacPADConstants::kNoAddressOrVersion, "URL was not given");
        return;
    }
    if (currentVersion.empty()) {
        returnError(MacPADConstants::kNoAddressOrVersion, "Current version was not given");
        return;
    }
    // Both callbacks capture this object, so it must outlive any call the transport may still
    // make.
    transport_->Get(
        address,
        [this](std::int32_t status, const std::string& body) { Event_PageReceived(status, body); },
        [this](std::int32_t number) { Event_Error(number); });
}

void MacPADVersionCheckSocket::Close()
{
    transport_->Close();
}

// An index that is negative or past the end gives an empty string.
std::string MacPADVersionCheckSocket::DownloadURL(std::int32_t index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= pDownloadURLs.size())
        return {};
    return pDownloadURLs[static_cast<std::size_t>(index)];
}

std::int32_t MacPADVersionCheckSocket::DownloadURLCount() const
{
    return static_cast<std::int32_t>(pDownloadURLs.size());
}

void MacPADVersionCheckSocket::Event_PageReceived(std::int32_t status, const std::string& body)
{
    if (status == kNotFoundStatus) {
        returnError(MacPADConstants::kNoVersionFile, "404 error returned from server");
        return;
    }
    // Any status but 404 gets this far, so the body alone decides whether the answer holds a
    // version.
    std::variant<VersionFileReader::Contents, VersionFileReader::Refusal> read =
        VersionFileReader::Read(body);
    if (const auto* refusal = std::get_if<VersionFileReader::Refusal>(&read)) {
        returnError(refusal->code, refusal->message);
        return;
    }
    auto& contents = std::get<VersionFileReader::Contents>(read);
    pNewVersion = Lower(std::move(contents.version));
    pReleaseNotes = std::move(contents.releaseNotes);
    pProductPageURL = std::move(contents.productPageURL);
    pFileSize = std::move(contents.fileSize);
    pDownloadURLs = std::move(contents.downloadURLs);

    if (compareVersion(pNewVersion, pCurrentVersion))
        returnError(MacPADConstants::kNewerVersion, "New version found");
    else
        returnError(MacPADConstants::kUpToDate, "No new version");
}

void MacPADVersionCheckSocket::Event_Error(std::int32_t number)
{
    // Every error of the transport ends the check: a check that stayed open
    // would keep its window (or, silently, the check) waiting for good.
    errorNumber_ = number;
    returnError(MacPADConstants::kClientError, "Socket error " + std::to_string(number));
}

void MacPADVersionCheckSocket::returnError(std::int32_t code, const std::string& message)
{
    // The message is set before Finished runs, so that the handler can read it from the object it
    // is given.
    pErrorMessage = message;
    transport_->Close();
    if (Finished)
        Finished(*this, code);
}

// True only when the new version is strictly newer; equal versions give false.
bool MacPADVersionCheckSocket::compareVersion(std::string_view newVersion,
                                              std::string_view currentVersion)
{
    std::vector<std::string> newRuns;
    std::vector<std::string> currentRuns;
    splitVersion(newVersion, newRuns);
    splitVersion(currentVersion, currentRuns);

    const std::size_t shared = std::min(newRuns.size(), currentRuns.size());
    for (std::size_t k = 0; k < shared; ++k) {
        const std::string& a = newRuns[k];
        const std::string& b = currentRuns[k];
        const int rankA = RunRank(a);
        const int rankB = RunRank(b);
        // Runs of different classes are decided by rank: 2.0.1 is newer than 2.0b1, as a period
        // ranks above "b".
        if (rankA != rankB)
            return rankA > rankB;
        if (rankA == 3) {
            const int order = CompareNumbers(a, b);
            if (order != 0)
                return order > 0;
        } else if (rankA == 1 && a != b) {
            // Other runs compare as text, so 2.0b1 is newer than 2.0a3 whatever number follows.
            return a > b;
        }
    }
    if (newRuns.size() == currentRuns.size())
        return false;
    // The first run the longer version has beyond the shorter one decides: a
    // period or a number makes it newer (2.0.1 after 2.0), anything else
    // older (2.0b1 before 2.0).
    const bool newIsLonger = newRuns.size() > currentRuns.size();
    const std::string& extra = newIsLonger ? newRuns[shared] : currentRuns[shared];
    const bool longerIsNewer = RunRank(extra) != 1;
    // For 2.0 against 2.0b1 both flags are false, so the shorter new version is the newer one.
    return newIsLonger == longerIsNewer;
}

void MacPADVersionCheckSocket::splitVersion(std::string_view version,
                                            std::vector<std::string>& runs)
{
    runs.clear();
    // The first run is opened before the loop, as back() needs one; an empty version therefore
    // gives a single empty run, which ranks as other.
    runs.emplace_back();
    for (std::size_t k = 0; k < version.size(); ++k) {
        const char c = version[k];
        if (k > 0) {
            const char before = version[k - 1];
            // A period always ends its run, so "1..2" gives "1", ".", "." and "2".
            if (getCharType(c) != getCharType(before) || getCharType(before) == kPeriodRun)
                runs.emplace_back();
        }
        runs.back().push_back(c);
    }
}

std::string MacPADVersionCheckSocket::translateEntities(std::string text)
{
    const auto replaceAll = [&text](std::string_view entity, std::string_view by) {
        std::size_t at = text.find(entity);
        while (at != std::string::npos) {
            text.replace(at, entity.size(), by);
            // The search resumes after the inserted text, so a replacement is never scanned again
            // for the same entity.
            at = text.find(entity, at + by.size());
        }
    };
    replaceAll("&lt;", "<");
    replaceAll("&gt;", ">");
    replaceAll("&quot;", "\"");
    // The ampersand comes last: "&amp;lt;" must end as "&lt;", and replacing it earlier would turn
    // it into "<".
    replaceAll("&amp;", "&");
    return text;
}

std::int32_t MacPADVersionCheckSocket::getCharType(char c)
{
    if (c == '.')
        return kPeriodRun;
    if (c >= '0' && c <= '9')
        return kNumberRun;
    return kOtherRun;
}
