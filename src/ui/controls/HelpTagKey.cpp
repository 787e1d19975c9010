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

bool IsEscape(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Escape && key.modifiers() == Qt::NoModifier;
}

// Catches Shift+F1 before the focused control sees it. The tag shows once
// the key is let go: a tool tip hides at the next key event, its release
// included. Catches Escape too while a tag shows, before a shortcut, the
// control, a sheet or a dialog takes it for Cancel.
class HelpKeyFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // An open menu or pop-up list still takes Escape to close itself.
            if (IsEscape(*key) && QToolTip::isVisible() && !QApplication::activePopupWidget()) {
                if (event->type() == QEvent::KeyPress)
                    ScreenText::HideTag();
                key->accept(); // no shortcut takes it: the key press comes here
                return true;
            }
        }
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
    const QRect place(control.mapToGlobal(QPoint(0, 0)), control.size());
    ScreenText::ShowTag(control, place.bottomLeft(), place);
    return true;
}

} // namespace HelpTagKey
