#pragma once
// Opens addresses from the version file in the user's web browser. Only http
// and https addresses are ever opened (UpdateServer::IsWebAddress); anything
// else is refused, so a version file cannot make the program open a local
// file or run a script.
#include <QUrl>

#include <functional>
#include <string>

namespace WebBrowser {

// Opens the address in the browser, and says in a message box, with the
// address, why it was not opened: it is no web address, or no browser took
// it (the desktop found none, or its opener reported failure once it had
// run), so that the button that asked for it never does nothing.
void OpenOrTell(const std::string& address);

// Replaces what opens a web address (the desktop's browser by default; an
// empty function restores it) and answers the one it replaces. It answers
// whether a browser took the address. Tests use it.
using Opener = std::function<bool(const QUrl&)>;
Opener SetOpener(Opener opener);

} // namespace WebBrowser
