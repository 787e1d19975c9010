/*
 * Parses an address strictly, so that QUrl refuses a malformed one instead of repairing it, and
 * hands it on only when both checks pass.
 */
#include "ui/prefs/WebBrowser.h"

#include "prefs/UpdateServer.h"
#include "ui/controls/MAlerts.h"
#include "ui/prefs/UpdateCheckTexts.h"
#include "ui/shell/UrlOpener.h"

#include <QUrl>

namespace WebBrowser {

void OpenOrTell(const std::string& address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!UpdateServer::IsWebAddress(address) || !url.isValid()) {
        MAlerts::Presenter().ShowMessage(UpdateCheckTexts::NotAWebAddress(address));
        return;
    }
    UrlOpener::OpenOrTell(url);
}

} // namespace WebBrowser
