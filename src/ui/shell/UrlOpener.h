#pragma once
// Opens an address outside the program: a web page in the browser, a
// "mailto:" link in the mail program. One function, so that tests can read
// the addresses instead of starting programs.
#include <QUrl>

#include <functional>

namespace UrlOpener {

// Opens the address through the installed handler when there is one, else
// through the desktop. False when the desktop could not open it.
bool Open(const QUrl& address);

// Installs a handler in place of the desktop; an empty handler restores the
// desktop. Returns the handler installed before.
std::function<bool(const QUrl&)> SetHandler(std::function<bool(const QUrl&)> handler);

} // namespace UrlOpener
