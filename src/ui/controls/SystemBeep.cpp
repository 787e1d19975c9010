/*
 * Routes each beep to the handler held in one function-local static, or to Qt's beep while that is
 * empty.
 */
#include "ui/controls/SystemBeep.h"

#include <QApplication>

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
    if (Handler())
        Handler()();
    else
        QApplication::beep();
}

void SetHandler(std::function<void()> handler)
{
    Handler() = std::move(handler);
}

} // namespace SystemBeep
