#pragma once
// Menu: the one menu model of Kestrane, from which every window gets a menu
// bar of its own. The model names every menu and item; windows and the
// application bind their command handlers to those names (MenuCommands), and
// code finds items by them (Lookup). The File, Edit, Options, Window and Help
// menus are built in this order by Untitled1 to Untitled5.
//
// The items the Mac shows in its application menu go where Linux desktop
// users look for them: "Quit" stays last in File, "Preferences..." ends the
// Edit menu, "Check for Updates..." and "About Kestrane" end the Help menu.
// Shortcuts are written as the model gives them ("Cmd+Option+A") and turned
// into Linux keys (Ctrl+Alt+A).
//
// The model changes at run time in three places only, and every live bar
// follows: items appended to a menu (the Help menu at start-up), the
// contents of a submenu (Open Recent) and the window items of the Window
// menu.
#include <QKeySequence>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QObject;

class Menu
{
public:
    // How the Mac platform would show an item; here it decides only where
    // the item goes.
    enum class Kind {
        Item,      // MenuItem
        AppleItem, // AppleMenuItem: moved to the end of the Help menu
        PrefsItem, // PrefsMenuItem: moved to the end of the Edit menu
        QuitItem,  // QuitMenuItem: stays last in the File menu
        Submenu,   // an item whose entries are set at run time (Open Recent)
    };

    struct Item
    {
        QString name;
        QString text;     // "-" makes a separator
        QString shortcut; // the model's notation: "Cmd+Shift+S"; empty for none
        Kind kind = Kind::Item;
        // Makes the item's action, for items of a class of their own; none
        // makes a plain QAction.
        std::function<QAction*(QObject* parent)> make = {};
    };

    struct MenuDesign
    {
        QString name;
        QString text;
        std::vector<Item> items;
        // Items placed after all others, whatever is appended later.
        std::vector<Item> trailing;
    };

    // The shared model: built on first use, kept until ReleaseShared.
    static Menu& Shared();
    static void ReleaseShared();

    Menu();
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    void Untitled1(); // File
    void Untitled2(); // Edit
    void Untitled3(); // Options
    void Untitled4(); // Window
    void Untitled5(); // Help

    const std::vector<MenuDesign>& Menus() const { return menus_; }

    // A new menu bar with every menu and item of the model, not parented:
    // the window it is given to owns it. Its commands go through
    // MenuCommands.
    QMenuBar* NewMenuBar();
    // The bars made so far that still exist, in the order they were made.
    std::vector<QMenuBar*> Bars() const;

    // Appends an item to the menu of that name, in the model and in every
    // live bar (before the menu's trailing items).
    void AppendItem(const QString& menuName, const Item& item);
    // Replaces the entries of a submenu item, in the model and in every live
    // bar.
    void SetSubmenuItems(const QString& itemName, const std::vector<Item>& items);
    // Runs `fill` on the menu of that name in every live bar and in every
    // bar made later, right after the bar is built.
    void ForEachMenu(const QString& menuName, std::function<void(QMenu&)> fill);

    // Hides Copy Down and Copy Up in a bar: they belong to the step sheet,
    // which shows them, and a window that has no rows to copy never offers
    // them, not even disabled.
    static void HideRowCommands(const QMenuBar* bar);

    // The item or menu of that name in a bar: an item's action, a menu's menu
    // action; null when the bar has none.
    static QAction* Lookup(const QMenuBar* bar, const QString& name);
    static QMenu* LookupMenu(const QMenuBar* bar, const QString& name);

    // "Cmd+Shift+S" as the keys of this platform: Cmd is Ctrl, Option is Alt.
    static QKeySequence KeySequence(const QString& shortcut);

private:
    MenuDesign& Design(const QString& menuName);
    Item* FindItem(const QString& name);
    void AddMenu(MenuDesign design);
    static QAction* MakeAction(const Item& item, QMenu* menu);
    static void FillSubmenu(QMenu* submenu, const std::vector<Item>& items);
    void PlaceApplicationItems();

    std::vector<MenuDesign> menus_;
    std::vector<std::pair<QString, std::vector<Item>>> submenus_;
    std::vector<std::pair<QString, std::function<void(QMenu&)>>> fills_;
    std::vector<QPointer<QMenuBar>> bars_;
};
