#pragma once
// MenuCommands: what happens when a menu item is chosen, and which items are
// enabled. Every window's menu bar holds its own items; a window binds its
// handlers to the items of its own bar, the application binds its handlers
// once, by item name, for every bar.
//
// Choosing an item, by mouse or by its shortcut, runs in this order until
// one answers true (handled): the focused text field of the item's window for
// Undo, Cut, Copy and Paste; the window's handler; the application's handler
// of the item's name; the item's own action (the Open Recent entries, the
// Window and Help menus' items, and Quit, whose own action quits).
//
// A validating entry field (EntryField) serves Paste only while its clipboard
// test passes, so the menu's Paste puts nothing in it that Ctrl+V refuses.
//
// Before a menu is shown, each of its items is enabled when one of these
// would take it and disabled otherwise, and then the focused entry field's
// menu enabling disables Paste when its clipboard test fails; the window's
// own menu-enabling step, connected after this one, may then change that.
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace MenuCommands {

// Answers true when the command was handled.
using Handler = std::function<bool()>;

// Makes an item go through the dispatch above when it is triggered. Done
// once per item; the binding functions do it themselves.
void Attach(QAction* item);
// Runs the enabling pass over the menu's items before it is shown.
void AttachMenu(QMenu* menu);

// The handler of `window` for this item of its bar. One per item; a new one
// replaces it.
void BindWindowHandler(QAction* item, QWidget* window, Handler handler);
// The application's handler for every item of that name, in every bar.
void BindApplicationHandler(const QString& itemName, Handler handler);
void UnbindApplicationHandler(const QString& itemName);
// What the item does by itself when no handler took it.
void SetOwnAction(QAction* item, Handler action);

bool HasWindowHandler(const QAction* item);
bool HasApplicationHandler(const QString& itemName);
bool HasOwnAction(const QAction* item);
// Whether the focused text field of the item's window serves the item now.
bool IsServedByFocus(const QAction* item);

// The dispatch; true when something handled the command.
bool Choose(QAction* item);
// Enables or disables each item of the menu as described above.
void EnablingPass(QMenu* menu);

} // namespace MenuCommands
