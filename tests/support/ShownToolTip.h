#pragma once
// Measuring a tool tip as the application shows it: the widget is asked for
// its tip as the mouse would ask, and the shown tip's height is read.
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QWidget>

namespace ShownToolTip {

// The tool tip on screen now, or none.
inline QLabel* Shown()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
            return static_cast<QLabel*>(top);
    }
    return nullptr;
}

// The height of the tool tip the widget shows now; 0 when none shows.
inline int ShownTipHeight(QWidget& widget)
{
    QToolTip::hideText();
    const QPoint middle = widget.rect().center();
    QHelpEvent ask(QEvent::ToolTip, middle, widget.mapToGlobal(middle));
    QApplication::sendEvent(&widget, &ask);
    const QLabel* tip = Shown();
    return tip ? tip->height() : 0;
}

// The height of the same tip shown with the given text instead.
inline int ShownTipHeight(QWidget& widget, const QString& tip)
{
    const QString kept = widget.toolTip();
    widget.setToolTip(tip);
    const int height = ShownTipHeight(widget);
    widget.setToolTip(kept);
    return height;
}

} // namespace ShownToolTip
