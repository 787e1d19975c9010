#include "ui/shell/WaitingWindows.h"

#include "ui/controls/WaitingOnUser.h"
#include "ui/shell/MCarbonDeclares.h"
#include "ui/shell/WindowOrder.h"

#include <QWidget>

namespace WaitingWindows {

QWidget* Front()
{
    for (QWidget* window : WindowOrder::Windows()) {
        if (window->windowModality() != Qt::NonModal || WaitingOnUser::Waits(window))
            return window;
    }
    return nullptr;
}

void BringForward(QWidget* waiting)
{
    if (waiting == nullptr)
        return;
    // A dialog's own window first, so that the dialog ends up above it.
    if (QWidget* parent = waiting->parentWidget())
        MCarbonDeclares::CDSelectWindow(parent->window());
    MCarbonDeclares::CDSelectWindow(waiting);
}

} // namespace WaitingWindows
