#pragma once
// The focus and pointer events of any control as signals of their own, for
// owners that bind handlers to them: GotFocus and LostFocus when the keyboard
// focus arrives and leaves, MouseEnter and MouseExit when the pointer enters
// and leaves. Focus that moves only because a pop-up menu opened, the
// window was deactivated, or the keyboard went into the menu bar and came
// back (Alt and a letter, F10, Escape) is no change of the control's focus
// and raises nothing: the menus are left with the caret where it was, as a
// click on a menu leaves it. A keyboard that goes on from the menu bar to
// another control has left the control then.
#include <QObject>

class QWidget;

class ControlEvents : public QObject
{
    Q_OBJECT
public:
    // The events of `control`, made on first use as a child of the control.
    static ControlEvents* Of(QWidget* control);

signals:
    void GotFocus();
    void LostFocus();
    void MouseEnter();
    void MouseExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ControlEvents(QWidget* control);

    QWidget* control_;
    // The keyboard went from the control into the menu bar and has not yet
    // come back or gone on elsewhere.
    bool inTheMenus_ = false;
};
