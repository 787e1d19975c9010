#include "ui/controls/FocusMark.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

#include <algorithm>

namespace FocusMark {

void Draw(QPainter& g, const QWidget& control)
{
    QStyleOptionFocusRect frame;
    frame.initFrom(&control);
    // These controls take the focus from the keyboard alone, so the mark
    // always shows, as a focus the keyboard moved does in every style.
    frame.state |= QStyle::State_KeyboardFocusChange;
    frame.backgroundColor = control.palette().color(QPalette::Window);
    control.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &g, &control);
}

bool Presses(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return ||
        key.key() == Qt::Key_Enter;
}

bool TypesACharacter(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    return !text.isEmpty() && !Presses(key) &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

} // namespace FocusMark
