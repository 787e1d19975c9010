#include "ui/prefs/WebBrowser.h"

#include "prefs/UpdateServer.h"
#include "ui/controls/MAlerts.h"
#include "ui/prefs/UpdateCheckTexts.h"

#include <QDesktopServices>

namespace WebBrowser {
namespace {

Opener& CurrentOpener()
{
    static Opener opener;
    return opener;
}

} // namespace

bool Open(const std::string& address)
{
    if (!UpdateServer::IsWebAddress(address))
        return false;
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    if (const Opener& opener = CurrentOpener())
        opener(url);
    else
        QDesktopServices::openUrl(url);
    return true;
}

void OpenOrTell(const std::string& address)
{
    if (!Open(address))
        MAlerts::Presenter().ShowMessage(UpdateCheckTexts::NotAWebAddress(address));
}

Opener SetOpener(Opener opener)
{
    Opener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
}

} // namespace WebBrowser
