#pragma once
// Opens an address outside the program: a web page in the browser, a
// "mailto:" link in the mail program. The one place that hands an address to
// the desktop, so that every command that opens one tells the user, with the
// address, when nothing took it, and tests can read the addresses instead of
// starting programs.
#include <QUrl>

#include <functional>

namespace UrlOpener {

// Hands the address to the installed handler when there is one, else to the
// desktop, and says in a message (of no window) when nothing took it: at once
// when the handler or the desktop refuses it, or later, once the desktop's
// opener has run and failed. A "mailto:" address is told as a mail to its
// address, any other as a web page.
void OpenOrTell(const QUrl& address);

// Answers whether something took the address.
using Handler = std::function<bool(const QUrl&)>;

// Installs a handler in place of the desktop; an empty handler restores the
// desktop. Returns the handler installed before.
Handler SetHandler(Handler handler);

} // namespace UrlOpener
