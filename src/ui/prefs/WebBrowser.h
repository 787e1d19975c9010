#pragma once
// Opens addresses from the version file in the user's web browser. Only http
// and https addresses are ever opened (UpdateServer::IsWebAddress); anything
// else is refused, so a version file cannot make the program open a local
// file or run a script.
#include <QUrl>

#include <functional>
#include <string>

namespace WebBrowser {

// True when the address was handed to the browser.
bool Open(const std::string& address);
// Opens the address as Open does, and says in a message box why an address
// was not opened, so that the button that asked for it never does nothing.
void OpenOrTell(const std::string& address);

// Replaces what opens a web address (the desktop's browser by default; an
// empty function restores it) and answers the one it replaces. Tests use it.
using Opener = std::function<void(const QUrl&)>;
Opener SetOpener(Opener opener);

} // namespace WebBrowser
