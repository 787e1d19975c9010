#include "ui/shell/MenuShortcuts.h"

#include "ui/controls/EntryKeyMapping.h"
#include "ui/shell/DirectChild.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <utility>

namespace MenuShortcuts {
namespace {

QKeySequence SequenceOf(const QKeyEvent& key)
{
    // The keypad's keys stand for the same command as the main ones.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key.key())));
}

// Whether an item among these, or in their submenus, answers `keys`; with
// `enabledOnly`, only an enabled one: only such an item fires, so the
// control keeps the keys of the others.
bool Answers(const QList<QAction*>& items, const QKeySequence& keys, bool enabledOnly)
{
    for (const QAction* item : items) {
        if (item->isSeparator() || (enabledOnly && !item->isEnabled()))
            continue;
        if (const QMenu* submenu = item->menu()) {
            if (Answers(submenu->actions(), keys, enabledOnly))
                return true;
            continue;
        }
        if (item->shortcuts().contains(keys))
            return true;
    }
    return false;
}

// Held by a window as a child object, so it goes with the window.
class Judge : public QObject
{
public:
    Judge(QWidget* window, std::function<void()> judge) : QObject(window), judge(std::move(judge))
    {
    }
    std::function<void()> judge;
};

class Priority : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QWidget* window = static_cast<QWidget*>(watched)->window();
        const auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
        if (bar == nullptr)
            return false;
        const QKeySequence keys = SequenceOf(*key);
        // Judged before anything below reads the items' states; a copy, as
        // the judgement may replace it.
        if (const Judge* judge = DirectChild<Judge>(window);
            judge && judge->judge && Answers(bar->actions(), keys, false)) {
            const std::function<void()> run = judge->judge;
            run();
        }
        if (EntryKeyMapping::RoleOf(*key) != EntryKeyMapping::KeyRole::Typed ||
            !Answers(bar->actions(), keys, true))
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

void JudgeBeforeMatching(QWidget* window, std::function<void()> judge)
{
    if (Judge* held = DirectChild<Judge>(window))
        held->judge = std::move(judge);
    else
        new Judge(window, std::move(judge)); // owned by the window
}

} // namespace MenuShortcuts
