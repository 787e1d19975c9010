#pragma once
// Where the version file lies, and which addresses from it may be opened.
//
// The server's host (with a port when it is not the default) is a build
// setting (KESTRANE_UPDATE_HOST); the environment variable of the same name
// replaces it when set and not empty, so that tests can run against a server
// of their own.
#include <string>
#include <string_view>

namespace UpdateServer {

// The version file on the server: the folder "/updates/", the product name in
// lower case, the extension ".plist".
inline constexpr std::string_view kVersionFilePath = "/updates/kestrane.plist";
inline constexpr const char* kHostVariable = "KESTRANE_UPDATE_HOST";

// The host of the build, or the environment's replacement.
std::string Host();
// "http://", the host and the path of the version file.
std::string UpdateAddress();

// Whether an address taken from the version file may go to the web browser:
// only an http or https address with a host, free of spaces and control
// characters. Everything else (file, javascript, mailto, a bare path, an
// empty text) is refused.
bool IsWebAddress(std::string_view address);

} // namespace UpdateServer
