#include "ui/shell/UrlOpener.h"

#include "texts/OpenAddressTexts.h"
#include "ui/controls/MAlerts.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace UrlOpener {
namespace {

Handler& CurrentHandler()
{
    static Handler handler;
    return handler;
}

// Hands the address to the desktop, and runs `failed` when nothing took it.
// The desktop's opener, xdg-open, is run here rather than by Qt, which starts
// it and forgets it: only its exit status says whether it found a program for
// the address ("no method available"). It may run as long as the program it
// started does; it is left to run, the program quitting too.
void Launch(const QUrl& address, std::function<void()> failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(address))
            failed();
        return;
    }
    auto* process = new QProcess; // deletes itself once it has reported
    process->setProgram(opener);
    process->setArguments({address.toString(QUrl::FullyEncoded)});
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

// What the user is told when nothing took the address.
std::string NotTaken(const QUrl& address)
{
    if (address.scheme() == QLatin1String("mailto"))
        return OpenAddressTexts::NoMailProgram(address.path().toStdString());
    return OpenAddressTexts::NoBrowser(address.toString().toStdString());
}

} // namespace

void OpenOrTell(const QUrl& address)
{
    const auto tell = [message = NotTaken(address)] { MAlerts::Presenter().ShowMessage(message); };
    if (const Handler& handler = CurrentHandler()) {
        if (!handler(address))
            tell();
        return;
    }
    Launch(address, tell);
}

Handler SetHandler(Handler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

} // namespace UrlOpener
