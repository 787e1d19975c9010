#pragma once
// Reads the update server's answer as a version file, whole or not at all.
//
// From its first "<?xml" on (what comes before is ignored), the answer must
// be one whole property list, read by the same conforming XML reader as the
// documents: well-formed, nothing after its root, no byte XML forbids. Its
// root dictionary must hold "productVersion" as a string. The other values
// are optional: "productReleaseNotes", "productPageURL" and
// "productFileSize" as strings, "productDownloadURL" as an array whose
// strings are the download addresses, in order. A value of another type is
// no value. Entities and character references are decoded as XML reads them.
//
// An answer cut short, with bytes after its list, or in a form that is no
// text (compressed data) is refused with the reason the reader gives, so a
// check never takes part of an answer for a version file.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace VersionFileReader {

// The values of a version file, as its texts spell them.
struct Contents
{
    std::string version;
    std::string releaseNotes;
    std::string productPageURL;
    std::string fileSize;
    std::vector<std::string> downloadURLs;
};

// Why an answer is no version file: the update-check result code (no
// version file, or no version in it) and the check's message.
struct Refusal
{
    std::int32_t code;
    std::string message;
};

std::variant<Contents, Refusal> Read(std::string_view body);

} // namespace VersionFileReader
