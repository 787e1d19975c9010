#pragma once
// MacPADVersionCheckSocket: one version check. It fetches the version file
// (a property list in the MacPAD convention) through an HTTP transport, picks
// the newest version, its release notes, product page, file size and
// download addresses out of the text, compares the version with the running
// one and reports the outcome as an update-check result code (the codes of
// MacPADConstants) through Finished.
//
// The file is read whole as a property list (VersionFileReader): an answer
// that is no whole list, cut short or followed by other bytes, gives no
// version. The class knows nothing of windows, settings or messages to the
// user; its owner stores and shows the outcome.
//
// Every check ends, once: the transport ends a request that never answers or
// grows too large with an error, and every error ends the check.
#include "prefs/HttpTransport.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class MacPADVersionCheckSocket
{
public:
    // The transport's error numbers that name a cause of their own: those of
    // the HTTP client (the server's name unknown, the connection ended before
    // the answer was whole, redirected without end) and those of the check's
    // own judgement of an answer (no byte for too long, larger than a version
    // file, two different lengths stated, a compressed body, redirected to an
    // address that is no web address).
    static constexpr std::int32_t kErrorConnectionClosed = 2;
    static constexpr std::int32_t kErrorHostNotFound = 3;
    static constexpr std::int32_t kErrorTimedOut = 4;
    static constexpr std::int32_t kErrorTooManyRedirects = 10;
    static constexpr std::int32_t kErrorAnswerTooLarge = 1001;
    static constexpr std::int32_t kErrorConflictingLengths = 1002;
    static constexpr std::int32_t kErrorCompressed = 1003;
    static constexpr std::int32_t kErrorRedirectNotWeb = 1004;

    explicit MacPADVersionCheckSocket(std::unique_ptr<HttpTransport> transport);
    virtual ~MacPADVersionCheckSocket();
    MacPADVersionCheckSocket(const MacPADVersionCheckSocket&) = delete;
    MacPADVersionCheckSocket& operator=(const MacPADVersionCheckSocket&) = delete;

    // Raised once at the end of every check, after the transport is closed,
    // with the result code. Not raised when the owner closes the socket
    // first. The handler may end the owner's use of the socket, but must not
    // destroy it while it runs.
    std::function<void(MacPADVersionCheckSocket& socket, std::int32_t code)> Finished;

    // Starts a check of the version file at `address` against the running
    // version. An empty argument ends the check with code 1 before this
    // returns; otherwise the outcome comes later.
    void CheckVersion(const std::string& address, const std::string& currentVersion);
    // Ends the running check without a report.
    void Close();

    // What the last file read held (entities translated), and the message of
    // the last outcome.
    const std::string& NewVersion() const { return pNewVersion; }
    const std::string& ReleaseNotes() const { return pReleaseNotes; }
    const std::string& ProductPageURL() const { return pProductPageURL; }
    const std::string& DownloadSize() const { return pFileSize; }
    const std::string& ErrorMessage() const { return pErrorMessage; }
    // The transport's error number that ended the last check; 0 when it
    // ended otherwise.
    std::int32_t ErrorNumber() const { return errorNumber_; }
    // The download address at a 0-based index; empty outside the list.
    std::string DownloadURL(std::int32_t index) const;
    std::int32_t DownloadURLCount() const;

    // The transport's events.
    void Event_PageReceived(std::int32_t status, const std::string& body);
    void Event_Error(std::int32_t number);

protected:
    // Ends a check: keeps the message, closes the transport, raises Finished.
    void returnError(std::int32_t code, const std::string& message);
    // Whether newVersion is newer than currentVersion. Runs of digits compare
    // by their value, of any length; see splitVersion for the runs.
    static bool compareVersion(std::string_view newVersion, std::string_view currentVersion);
    // Empties `runs` and fills it with the runs of a version: maximal
    // stretches of digits, maximal stretches of other characters, and every
    // period on its own. An empty version gives one empty run.
    static void splitVersion(std::string_view version, std::vector<std::string>& runs);
    // "&lt;", "&gt;", "&quot;" and then "&amp;" replaced; nothing else. (The
    // version file's own texts are decoded by the XML reader, which decodes
    // every reference XML defines.)
    static std::string translateEntities(std::string text);
    // 3 for ".", 1 for a digit, 2 for any other character.
    static std::int32_t getCharType(char c);

    std::string pNewVersion;
    std::string pCurrentVersion;
    std::string pReleaseNotes;
    std::string pErrorMessage;
    std::string pProductPageURL;
    std::vector<std::string> pDownloadURLs;
    std::string pFileSize;

private:
    std::unique_ptr<HttpTransport> transport_;
    std::int32_t errorNumber_ = 0;
};
