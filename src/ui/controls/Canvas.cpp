/*
 * Hands each paint event to the Paint callback; while none is set, nothing is drawn.
 */
#include "ui/controls/Canvas.h"

#include <QPaintEvent>
#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::paintEvent(QPaintEvent* event)
{
    if (!Paint)
        return;
    QPainter g(this);
    Paint(g, event->region());
}
