#include "ui/prefs/WebBrowser.h"

#include "prefs/UpdateServer.h"
#include "ui/controls/MAlerts.h"
#include "ui/prefs/UpdateCheckTexts.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace WebBrowser {
namespace {

Opener& CurrentOpener()
{
    static Opener opener;
    return opener;
}

// Hands the address to the desktop, and runs `failed` when no browser took
// it. The desktop's opener, xdg-open, is run here rather than by Qt, which
// starts it and forgets it: only its exit status says whether it found a
// program for the address ("no method available"). It may run as long as
// the browser it started does; it is left to run, the program quitting too.
void Launch(const QUrl& url, std::function<void()> failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(url))
            failed();
        return;
    }
    auto* process = new QProcess; // deletes itself once it has reported
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardInputFile(QProcess::nullDevice());
    // Its messages go where the program's go.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto report = std::make_shared<std::function<void()>>(std::move(failed));
    QObject::connect(process, &QProcess::finished, process,
                     [process, report](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0)
                             (*report)();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, report](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         process->deleteLater();
                         (*report)();
                     });
    process->start();
}

} // namespace

void OpenOrTell(const std::string& address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    if (!UpdateServer::IsWebAddress(address) || !url.isValid()) {
        MAlerts::Presenter().ShowMessage(UpdateCheckTexts::NotAWebAddress(address));
        return;
    }
    const auto notOpened = [address] {
        MAlerts::Presenter().ShowMessage(UpdateCheckTexts::NotOpened(address));
    };
    if (const Opener& opener = CurrentOpener()) {
        if (!opener(url))
            notOpened();
        return;
    }
    Launch(url, notOpened);
}

Opener SetOpener(Opener opener)
{
    Opener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
}

} // namespace WebBrowser
