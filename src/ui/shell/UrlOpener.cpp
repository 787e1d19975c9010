#include "ui/shell/UrlOpener.h"

#include <QDesktopServices>

namespace UrlOpener {
namespace {

std::function<bool(const QUrl&)>& Handler()
{
    static std::function<bool(const QUrl&)> handler;
    return handler;
}

} // namespace

bool Open(const QUrl& address)
{
    if (const auto& handler = Handler())
        return handler(address);
    return QDesktopServices::openUrl(address);
}

std::function<bool(const QUrl&)> SetHandler(std::function<bool(const QUrl&)> handler)
{
    return std::exchange(Handler(), std::move(handler));
}

} // namespace UrlOpener
