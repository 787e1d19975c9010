#pragma once
// Opens addresses from the version file in the user's web browser. Only http
// and https addresses are ever opened (UpdateServer::IsWebAddress); anything
// else is refused, so a version file cannot make the program open a local
// file or run a script.
#include <string>

namespace WebBrowser {

// Opens the address in the browser through UrlOpener, and says in a message
// box, with the address, why it was not opened: it is no web address, or no
// browser took it, so that the button that asked for it never does nothing.
void OpenOrTell(const std::string& address);

} // namespace WebBrowser
