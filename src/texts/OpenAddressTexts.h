#pragma once
// What the user is told when an address handed to the desktop was taken by
// no program: each names the address, so that the user can use it by hand.
// Plain C++.
#include <string>

namespace OpenAddressTexts {

// A web page that no browser could be started for.
std::string NoBrowser(const std::string& address);

// A mail to `mailAddress` (the address of a "mailto:" link, without its
// scheme or fields) that no mail program could be started for.
std::string NoMailProgram(const std::string& mailAddress);

} // namespace OpenAddressTexts
