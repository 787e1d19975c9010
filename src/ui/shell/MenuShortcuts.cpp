#include "ui/shell/MenuShortcuts.h"

#include "ui/controls/EntryKeyMapping.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace MenuShortcuts {
namespace {

QKeySequence SequenceOf(const QKeyEvent& key)
{
    // The keypad's keys stand for the same command as the main ones.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key.key())));
}

// Whether an enabled item among these, or in their submenus, answers `keys`:
// only such an item fires, so the control keeps the keys of the others.
bool TakesShortcut(const QList<QAction*>& items, const QKeySequence& keys)
{
    for (const QAction* item : items) {
        if (item->isSeparator() || !item->isEnabled())
            continue;
        if (const QMenu* submenu = item->menu()) {
            if (TakesShortcut(submenu->actions(), keys))
                return true;
            continue;
        }
        if (item->shortcuts().contains(keys))
            return true;
    }
    return false;
}

class Priority : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (EntryKeyMapping::RoleOf(*key) != EntryKeyMapping::KeyRole::Typed)
            return false;
        const QWidget* window = static_cast<QWidget*>(watched)->window();
        const auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (bar == nullptr || !TakesShortcut(bar->actions(), SequenceOf(*key)))
            return false;
        // Not claimed: the shortcut is tried next, and the control never sees
        // the override.
        event->ignore();
        return true;
    }
};

} // namespace

void Install()
{
    static QPointer<Priority> priority;
    if (!priority && qApp) {
        priority = new Priority; // owned by the application object
        priority->setParent(qApp);
        qApp->installEventFilter(priority);
    }
}

} // namespace MenuShortcuts
