#include "ui/controls/HelpTagKey.h"

#include "ui/controls/ScreenText.h"

#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QToolTip>
#include <QWidget>

namespace HelpTagKey {
namespace {

bool IsHelpKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_F1 && key.modifiers() == Qt::ShiftModifier;
}

// Catches Shift+F1 before the focused control sees it. The tag shows once
// the key is let go: a tool tip hides at the next key event, its release
// included.
class HelpKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1)
            return false;
        QWidget* control = QApplication::focusWidget();
        if (control == nullptr || watched != control || qobject_cast<QMenuBar*>(control))
            return false;
        if (event->type() == QEvent::KeyPress) {
            if (!IsHelpKey(*key))
                return false;
            pressed_ = control;
            return true;
        }
        if (pressed_ != control)
            return false;
        pressed_.clear();
        if (!key->isAutoRepeat())
            Show(*control);
        return true;
    }

private:
    QPointer<QWidget> pressed_;
};

QPointer<HelpKeyFilter>& Installed()
{
    static QPointer<HelpKeyFilter> filter;
    return filter;
}

} // namespace

void Install()
{
    QPointer<HelpKeyFilter>& filter = Installed();
    if (filter || !qApp)
        return;
    filter = new HelpKeyFilter(qApp); // owned by the application
    qApp->installEventFilter(filter);
}

bool Show(QWidget& control)
{
    // The windows write a control's tag when the mouse enters it.
    const QPoint middle = control.rect().center();
    QEnterEvent enter(middle, control.mapTo(control.window(), middle), control.mapToGlobal(middle));
    const QPointer<QWidget> alive(&control);
    QApplication::sendEvent(&control, &enter);
    if (!alive || control.toolTip().isEmpty())
        return false;
    QToolTip::showText(control.mapToGlobal(QPoint(0, control.height())),
                       ScreenText::ShownLines(control.toolTip()), &control, QRect(),
                       control.toolTipDuration());
    return true;
}

} // namespace HelpTagKey
