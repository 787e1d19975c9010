/*
 * Builds the address of the version file from a host that is settled at call time, and judges by
 * its text alone whether an address may be opened. Nothing is cached or sent here.
 */
#include "prefs/UpdateServer.h"

#include "KestraneUpdateServer.h"

#include <cctype>
#include <cstdlib>

namespace UpdateServer {

std::string Host()
{
    const char* replacement = std::getenv(kHostVariable);
    if (replacement != nullptr && *replacement != '\0')
        return replacement;
    return KESTRANE_UPDATE_HOST;
}

std::string UpdateAddress()
{
    return "http://" + Host() + std::string(kVersionFilePath);
}

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t k = 0; k < prefix.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (std::tolower(c) != prefix[k])
            return false;
    }
    return true;
}

} // namespace

bool IsWebAddress(std::string_view address)
{
    std::string_view rest;
    if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else
        return false;
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F)
            return false;
    }
    // A host must follow the scheme: not empty, not a path, not user data alone.
    const std::size_t hostEnd = rest.find_first_of("/?#");
    const std::string_view authority = rest.substr(0, hostEnd);
    const std::size_t at = authority.rfind('@');
    const std::string_view host =
        at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host.front() != ':';
}

} // namespace UpdateServer
