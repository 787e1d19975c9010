#include "app/EscapeCloses.h"

#include <QKeyEvent>
#include <QWidget>

namespace EscapeCloses {
namespace {

// Watches the window's own key presses: those its controls passed on.
class EscapeFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier)
            return false;
        static_cast<QWidget*>(watched)->close();
        return true;
    }
};

} // namespace

void Install(QWidget& window)
{
    window.installEventFilter(new EscapeFilter(&window)); // owned by the window
}

} // namespace EscapeCloses
