#include "ui/controls/SystemBeep.h"

#include <QApplication>
#include <utility>

namespace SystemBeep {
namespace {

std::function<void()>& Handler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void Beep()
{
    if (const auto& handler = Handler())
        handler();
    else
        QApplication::beep();
}

std::function<void()> SetHandler(std::function<void()> handler)
{
    return std::exchange(Handler(), std::move(handler));
}

} // namespace SystemBeep
