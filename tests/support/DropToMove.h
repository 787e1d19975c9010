#pragma once
// A drop as the window system delivers it: text dragged with a move proposed
// (Shift held), entering the target and dropped at its top-left corner.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace DropToMove {

// How the target answered the drop: the action the source is told was done,
// IgnoreAction when it refused the drop.
inline Qt::DropAction Drop(QWidget& target, const QString& text)
{
    QMimeData dragged;
    dragged.setText(text);
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(1, 1), offered, &dragged, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(1, 1), offered, &dragged, Qt::LeftButton, Qt::ShiftModifier);
    if (drop.proposedAction() != Qt::MoveAction)
        return Qt::IgnoreAction; // not the drop this stands for
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

} // namespace DropToMove
