#include "ui/controls/ControlEvents.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <utility>

namespace {

Qt::FocusReason ReasonOf(const QEvent* event)
{
    return static_cast<const QFocusEvent*>(event)->reason();
}

bool ChangesControlFocus(const QEvent* event)
{
    const Qt::FocusReason reason = ReasonOf(event);
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// The menu bar and its menus, where the keyboard goes for a while.
bool InTheMenus(const QWidget* widget)
{
    return qobject_cast<const QMenuBar*>(widget) != nullptr ||
        qobject_cast<const QMenu*>(widget) != nullptr;
}

} // namespace

ControlEvents::ControlEvents(QWidget* control) : QObject(control), control_(control)
{
    control->installEventFilter(this);
    // The keyboard left for the menu bar: the control has left only once it
    // goes elsewhere in its window than back to the control. Another window
    // taking the keyboard meanwhile is no leaving, as without the bar.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!inTheMenus_ || now == nullptr || now == control_ || InTheMenus(now) ||
            now->window() != control_->window())
            return;
        inTheMenus_ = false;
        emit LostFocus();
    });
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
        // Back from the menu bar: the control never left.
        if (std::exchange(inTheMenus_, false))
            break;
        if (ChangesControlFocus(event))
            emit GotFocus();
        break;
    case QEvent::FocusOut:
        if (ReasonOf(event) == Qt::MenuBarFocusReason)
            inTheMenus_ = true;
        else if (ChangesControlFocus(event))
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
