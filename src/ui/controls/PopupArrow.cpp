/*
 * Draws a triangle and turns mouse, key and context-menu input into calls on its owner's handlers.
 * A left press asks MouseDown, and the answer, kept in tracking_, decides whether the release
 * emits MouseUp; a key press runs both halves at once. Focus changes only repaint, so that the
 * focus mark comes and goes.
 */
#include "ui/controls/PopupArrow.h"

#include "ui/controls/FocusMark.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPolygonF>

#include <cmath>

namespace {

QPoint WholePixels(const QPointF& at)
{
    // floor keeps points just outside negative: -0.5 becomes -1, where a plain cast would give 0.
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}

} // namespace

PopupArrow::PopupArrow(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
}

void PopupArrow::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(Qt::NoPen);
    g.setBrush(isEnabled() ? palette().color(QPalette::WindowText)
                           : palette().color(QPalette::Disabled, QPalette::WindowText));
    const qreal w = width();
    const qreal h = height();
    // A triangle pointing down, a little narrower than the control.
    const QPolygonF triangle(
        {QPointF(w * 0.1, h * 0.25), QPointF(w * 0.9, h * 0.25), QPointF(w * 0.5, h * 0.8)});
    g.drawPolygon(triangle);
    if (hasFocus())
        FocusMark::Draw(g, *this);
}

void PopupArrow::keyPressEvent(QKeyEvent* event)
{
    if (!FocusMark::Presses(*event) && event->key() != Qt::Key_Down) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key has no pointer position, so the middle stands in for it.
    const QPoint middle(width() / 2, height() / 2);
    if (MouseDown && MouseDown(middle.x(), middle.y()))
        emit MouseUp(middle.x(), middle.y());
}

void PopupArrow::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PopupArrow::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void PopupArrow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = WholePixels(event->position());
    // An unset handler counts as a refusal, and the release is then ignored.
    tracking_ = MouseDown && MouseDown(at.x(), at.y());
    event->accept();
}

void PopupArrow::mouseReleaseEvent(QMouseEvent* event)
{
    if (!tracking_ || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    tracking_ = false;
    const QPoint at = WholePixels(event->position());
    emit MouseUp(at.x(), at.y());
}

void PopupArrow::contextMenuEvent(QContextMenuEvent* event)
{
    if (!ContextualMenu) {
        event->ignore();
        return;
    }
    // The menu runs its own event loop, in which the arrow may be destroyed; self is then null and
    // no member is touched.
    const QPointer<PopupArrow> self(this);
    QAction* chosen = ContextualMenu->exec(event->globalPos());
    if (self && chosen && ContextualMenuAction)
        ContextualMenuAction(chosen);
}
