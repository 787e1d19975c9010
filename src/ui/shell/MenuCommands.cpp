/*
 * Carries out menu items and decides which of them are enabled. A triggered item goes to Choose,
 * which offers the command in turn to the focused text field, the handler bound for its window,
 * the application handler under its name and the item's own action, stopping at the first that
 * serves it. Window handlers and own actions live in a child object of the item, application
 * handlers in one map shared by all bars. When an attached menu is about to show, EnablingPass
 * checks the same four sources without running anything.
 */
#include "ui/shell/MenuCommands.h"

#include "ui/controls/DialogAnswer.h"
#include "ui/controls/EditTextField.h"
#include "ui/controls/EntryField.h"
#include "ui/shell/DirectChild.h"
#include "ui/shell/MenuBarFocus.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <map>

namespace MenuCommands {
namespace {

// Held by each attached item as a child object, so it goes with the item.
class ItemCommand : public QObject
{
public:
    explicit ItemCommand(QAction* item) : QObject(item) {}

    // Turns null when the window is destroyed; the handler stays stored, but HasWindowHandler and
    // Choose then pass over it.
    QPointer<QWidget> window;
    Handler windowHandler;
    Handler ownAction;
};

std::map<QString, Handler>& ApplicationHandlers()
{
    // Built on first call, so a handler can be bound at any point of start-up.
    static std::map<QString, Handler> handlers;
    return handlers;
}

ItemCommand* CommandOf(const QAction* item)
{
    return DirectChild<ItemCommand>(item);
}

ItemCommand& Command(QAction* item)
{
    // The signal is connected only when the child object is created, so attaching or binding an
    // item again does not make one trigger run Choose twice.
    if (ItemCommand* command = CommandOf(item))
        return *command;
    auto* command = new ItemCommand(item); // owned by the item
    QObject::connect(item, &QAction::triggered, item, [item] { Choose(item); });
    return *command;
}

// The window whose bar holds the item.
QWidget* WindowOf(const QAction* item)
{
    // Climbs through however many menus the item is nested in; an item with no bar above it gives
    // null, and then no text field is asked.
    for (QObject* parent = item->parent(); parent; parent = parent->parent()) {
        if (auto* bar = qobject_cast<QMenuBar*>(parent))
            return bar->window();
    }
    return nullptr;
}

enum class TextCommand { None, Undo, Cut, Copy, Paste };

TextCommand TextCommandOf(const QAction* item)
{
    const QString name = item->objectName();
    if (name == QLatin1String("EditUndo"))
        return TextCommand::Undo;
    if (name == QLatin1String("EditCut"))
        return TextCommand::Cut;
    if (name == QLatin1String("EditCopy"))
        return TextCommand::Copy;
    if (name == QLatin1String("EditPaste"))
        return TextCommand::Paste;
    return TextCommand::None;
}

QWidget* FocusedField(const QAction* item)
{
    // With the menus opened from the keyboard the bar holds the focus; the
    // field is the one the focus goes back to.
    QWidget* window = WindowOf(item);
    return window ? MenuBarFocus::FocusedControl(*window) : nullptr;
}

// Whether the field can carry out the command now, and carries it out when
// `run` is set.
bool ServeText(QWidget* field, TextCommand command, bool run)
{
    if (auto* line = qobject_cast<QLineEdit*>(field)) {
        // Masked text, as in a password field, can be neither copied nor cut.
        const bool copyable = line->hasSelectedText() && line->echoMode() == QLineEdit::Normal;
        switch (command) {
        case TextCommand::Undo:
            if (run && line->isUndoAvailable())
                line->undo();
            // Read after the undo, so with `run` it tells whether another undo is left, not
            // whether this one worked.
            return line->isUndoAvailable() && !line->isReadOnly();
        case TextCommand::Cut:
            if (run && copyable && !line->isReadOnly())
                line->cut();
            return copyable && !line->isReadOnly();
        case TextCommand::Copy:
            if (run && copyable)
                line->copy();
            return copyable;
        case TextCommand::Paste: {
            // A validating field takes from the menu only what it takes by
            // Ctrl+V: its own clipboard test decides.
            const auto* entry = qobject_cast<const EntryField*>(line);
            const bool can = !line->isReadOnly() && (!entry || entry->ClipboardOK());
            // A field whose text is saved takes a paste in its own way.
            auto* saved = qobject_cast<EditTextField*>(line);
            if (run && can && saved)
                saved->Paste();
            else if (run && can)
                line->paste();
            return can;
        }
        case TextCommand::None:
            return false;
        }
    }
    // The two edit classes share these method names but no base class that declares them, so the
    // generic lambda is compiled once for each.
    auto serveDocument = [&](auto* edit) {
        const bool selected = edit->textCursor().hasSelection();
        switch (command) {
        case TextCommand::Undo: {
            const bool can = edit->document()->isUndoAvailable() && !edit->isReadOnly();
            if (run && can)
                edit->undo();
            return can;
        }
        case TextCommand::Cut:
            if (run && selected && !edit->isReadOnly())
                edit->cut();
            return selected && !edit->isReadOnly();
        case TextCommand::Copy:
            if (run && selected)
                edit->copy();
            return selected;
        case TextCommand::Paste:
            if (run && edit->canPaste())
                edit->paste();
            return edit->canPaste();
        case TextCommand::None:
            return false;
        }
        return false;
    };
    if (auto* text = qobject_cast<QTextEdit*>(field))
        return serveDocument(text);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        return serveDocument(plain);
    // A null field ends here too, since each cast of null gives null.
    return false;
}

} // namespace

void Attach(QAction* item)
{
    Command(item);
}

void AttachMenu(QMenu* menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] { EnablingPass(menu); });
}

void BindWindowHandler(QAction* item, QWidget* window, Handler handler)
{
    // Binding again replaces the earlier window and handler, and an item not attached yet is
    // attached by it.
    ItemCommand& command = Command(item);
    command.window = window;
    command.windowHandler = std::move(handler);
}

void BindApplicationHandler(const QString& itemName, Handler handler)
{
    // Keyed by name, so one binding serves the items of that name in every bar, including bars
    // made later.
    ApplicationHandlers()[itemName] = std::move(handler);
}

void UnbindApplicationHandler(const QString& itemName)
{
    ApplicationHandlers().erase(itemName);
}

void SetOwnAction(QAction* item, Handler action)
{
    Command(item).ownAction = std::move(action);
}

bool HasWindowHandler(const QAction* item)
{
    const ItemCommand* command = CommandOf(item);
    return command && command->window && command->windowHandler;
}

bool HasApplicationHandler(const QString& itemName)
{
    // Tests only that an entry exists; Choose calls what it finds untested, so an empty handler
    // must not be bound.
    return ApplicationHandlers().count(itemName) > 0;
}

bool HasOwnAction(const QAction* item)
{
    const ItemCommand* command = CommandOf(item);
    return command && command->ownAction;
}

bool IsServedByFocus(const QAction* item)
{
    const TextCommand text = TextCommandOf(item);
    return text != TextCommand::None && ServeText(FocusedField(item), text, false);
}

bool Choose(QAction* item)
{
    // The dialog the item brings up is the one the user asked for.
    const DialogAnswer::UsersCommand command;
    // A handler may destroy the item, for instance by closing the window that owns its bar. The
    // guard is tested after each handler that declines, before the item is touched again.
    const QPointer<QAction> guard(item);
    const TextCommand text = TextCommandOf(item);
    if (text != TextCommand::None) {
        QWidget* field = FocusedField(item);
        // The answer comes from asking first, because running changes the field: undoing the only
        // step leaves nothing to undo, so the second call returns false although the undo was
        // done.
        if (ServeText(field, text, false)) {
            ServeText(field, text, true);
            return true;
        }
    }
    if (ItemCommand* command = CommandOf(item);
        command && command->window && command->windowHandler && command->windowHandler())
        return true;
    if (!guard)
        return false;
    const QString name = item->objectName();
    // A copy: the handler may rebind the table (the application quitting).
    if (const auto found = ApplicationHandlers().find(name); found != ApplicationHandlers().end()) {
        const Handler handler = found->second;
        if (handler())
            return true;
    }
    if (!guard)
        return false;
    if (ItemCommand* command = CommandOf(item); command && command->ownAction) {
        // The copy keeps the function alive while it runs, even if it destroys the item that holds
        // the original or sets another action.
        const Handler action = command->ownAction;
        return action();
    }
    return false;
}

void EnablingPass(QMenu* menu)
{
    for (QAction* item : menu->actions()) {
        if (item->isSeparator())
            continue;
        if (QMenu* submenu = item->menu()) {
            // A submenu without entries is greyed out; its own entries are judged when it opens.
            item->setEnabled(!submenu->actions().isEmpty());
            continue;
        }
        // Items never attached keep whatever enabled state their own code gave them.
        if (!CommandOf(item))
            continue;
        // Handlers are only checked for presence, so an enabled item may still find that each one
        // declines when chosen.
        item->setEnabled(IsServedByFocus(item) || HasWindowHandler(item) ||
                         HasApplicationHandler(item->objectName()) || HasOwnAction(item));
        // The focused validating field has its say on Paste last.
        if (TextCommandOf(item) == TextCommand::Paste) {
            if (const auto* entry = qobject_cast<const EntryField*>(FocusedField(item)))
                entry->EnableMenuItems(item);
        }
    }
}

} // namespace MenuCommands
