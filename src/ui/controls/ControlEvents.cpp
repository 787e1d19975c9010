#include "ui/controls/ControlEvents.h"

#include <QFocusEvent>
#include <QWidget>

namespace {

bool ChangesControlFocus(const QEvent* event)
{
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::MenuBarFocusReason;
}

} // namespace

ControlEvents::ControlEvents(QWidget* control) : QObject(control)
{
    control->installEventFilter(this);
}

ControlEvents* ControlEvents::Of(QWidget* control)
{
    if (auto* existing = control->findChild<ControlEvents*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new ControlEvents(control); // owned by the control
}

bool ControlEvents::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (ChangesControlFocus(event))
            emit GotFocus();
        break;
    case QEvent::FocusOut:
        if (ChangesControlFocus(event))
            emit LostFocus();
        break;
    case QEvent::Enter:
        emit MouseEnter();
        break;
    case QEvent::Leave:
        emit MouseExit();
        break;
    default:
        break;
    }
    return false;
}
