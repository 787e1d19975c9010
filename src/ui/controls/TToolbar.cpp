/*
 * Fixes a toolbar in place, without a context menu, and passes each triggered action on as Action.
 */
#include "ui/controls/TToolbar.h"

#include <QAction>

TToolbar::TToolbar(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    connect(this, &QToolBar::actionTriggered, this, &TToolbar::Action);
}

void TToolbar::Append(QAction* item)
{
    addAction(item);
}
