// The shared menu model and the menu bars built from it.
#include "ui/shell/Menu.h"

#include "ui/shell/MenuCommands.h"
#include "ui/shell/MenuBarFocus.h"
#include "ui/shell/MenuMnemonics.h"
#include "ui/shell/MenuShortcuts.h"
#include "ui/shell/WindowMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>

namespace {

std::unique_ptr<Menu>& SharedMenu()
{
    static std::unique_ptr<Menu> shared;
    return shared;
}

} // namespace

Menu& Menu::Shared()
{
    std::unique_ptr<Menu>& shared = SharedMenu();
    if (!shared)
        shared = std::make_unique<Menu>();
    return *shared;
}

void Menu::ReleaseShared()
{
    SharedMenu().reset();
}

Menu::Menu()
{
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    PlaceApplicationItems();
    ForEachMenu(QStringLiteral("WindowMenu"), [](QMenu& menu) { WindowMenu::Attach(menu); });
}

Menu::~Menu() = default;

void Menu::AddMenu(MenuDesign design)
{
    menus_.push_back(std::move(design));
}

Menu::MenuDesign& Menu::Design(const QString& menuName)
{
    const auto found = std::find_if(menus_.begin(), menus_.end(), [&](const MenuDesign& design) {
        return design.name == menuName;
    });
    Q_ASSERT(found != menus_.end());
    return *found;
}

Menu::Item* Menu::FindItem(const QString& name)
{
    for (MenuDesign& design : menus_) {
        for (std::vector<Item>* items : {&design.items, &design.trailing}) {
            for (Item& item : *items) {
                if (item.name == name)
                    return &item;
            }
        }
    }
    return nullptr;
}

void Menu::PlaceApplicationItems()
{
    // The Mac shows these in its application menu; here they end the menus
    // where desktop applications keep them. Quit and Preferences take the
    // keys the platform gives its own quit and preferences items.
    MenuDesign& file = Design(QStringLiteral("FileMenu"));
    std::vector<Item> apple;
    std::vector<Item> kept;
    for (Item& item : file.items) {
        if (item.kind == Kind::AppleItem || item.kind == Kind::PrefsItem)
            apple.push_back(std::move(item));
        else
            kept.push_back(std::move(item));
    }
    file.items = std::move(kept);
    for (Item& item : file.items) {
        if (item.kind == Kind::QuitItem)
            item.shortcut = QStringLiteral("Cmd+Q");
    }
    const auto take = [&apple](const char* name) {
        const auto found = std::find_if(apple.begin(), apple.end(), [name](const Item& item) {
            return item.name == QLatin1String(name);
        });
        Q_ASSERT(found != apple.end());
        return *found;
    };
    MenuDesign& edit = Design(QStringLiteral("MenuEdit"));
    edit.trailing.push_back(take("UntitledSeparator"));
    Item preferences = take("EditPreferences");
    preferences.shortcut = QStringLiteral("Cmd+,");
    edit.trailing.push_back(preferences);
    MenuDesign& help = Design(QStringLiteral("HelpMenu"));
    help.trailing.push_back(take("AppleCheckForUpdates"));
    help.trailing.push_back(take("AppleAbout"));
}

// ---- Bars --------------------------------------------------------------------------

QAction* Menu::MakeAction(const Item& item, QMenu* menu)
{
    QAction* action = item.make ? item.make(menu) : new QAction(menu); // owned by the menu
    action->setObjectName(item.name);
    // "-" marks a separator among the fixed items; an item that makes its
    // own action (a document's name in Open Recent) is never one.
    if (!item.make && item.text == QLatin1String("-")) {
        action->setSeparator(true);
    } else {
        action->setText(item.text);
        action->setShortcut(KeySequence(item.shortcut));
        // The items of one window's bar answer only while that window is
        // the active one.
        action->setShortcutContext(Qt::WindowShortcut);
    }
    MenuCommands::Attach(action);
    return action;
}

void Menu::HideRowCommands(const QMenuBar* bar)
{
    for (const char* rowCommand : {"EditCopyDown", "EditCopyUp"}) {
        if (QAction* item = Lookup(bar, QString::fromLatin1(rowCommand)))
            item->setVisible(false);
    }
}

void Menu::FillSubmenu(QMenu* submenu, const std::vector<Item>& items)
{
    // An entry may be the one being chosen right now (Clear Menu, or an
    // entry whose document opens): the old entries go once it has returned,
    // and their names go at once.
    for (QAction* old : submenu->actions()) {
        submenu->removeAction(old);
        if (old->parent() == submenu) {
            old->setObjectName(QString());
            old->deleteLater();
        }
    }
    for (const Item& item : items)
        submenu->addAction(MakeAction(item, submenu));
}

QMenuBar* Menu::NewMenuBar()
{
    MenuShortcuts::Install();
    auto* bar = new QMenuBar; // owned by the window it is given to
    // Every window shows its own bar inside the window: the desktop's global
    // menu, where there is one, would show only the active window's.
    bar->setNativeMenuBar(false);
    MenuMnemonics::Keep(*bar);
    for (const MenuDesign& design : menus_) {
        QMenu* menu = bar->addMenu(design.text);
        menu->setObjectName(design.name);
        MenuCommands::AttachMenu(menu);
        MenuMnemonics::Keep(*menu);
        for (const std::vector<Item>* items : {&design.items, &design.trailing}) {
            for (const Item& item : *items) {
                if (item.kind != Kind::Submenu) {
                    menu->addAction(MakeAction(item, menu));
                    continue;
                }
                QMenu* submenu = menu->addMenu(item.text);
                submenu->setObjectName(item.name);
                MenuCommands::AttachMenu(submenu);
                MenuMnemonics::Keep(*submenu);
                for (const auto& [name, entries] : submenus_) {
                    if (name == item.name)
                        FillSubmenu(submenu, entries);
                }
            }
        }
    }
    // F10 opens the first menu, as on the desktop's other programs; the
    // arrow keys and the letters go on from there.
    auto* firstMenu = new QShortcut(QKeySequence(Qt::Key_F10), bar); // owned by the bar
    firstMenu->setContext(Qt::WindowShortcut);
    QObject::connect(firstMenu, &QShortcut::activated, bar, [bar] {
        const QList<QAction*> menus = bar->actions();
        if (!menus.isEmpty())
            bar->setActiveAction(menus.front());
    });
    // Leaving the bar gives the focus back to the control that had it.
    MenuBarFocus::Keep(*bar);
    bars_.emplace_back(bar);
    for (const auto& [name, fill] : fills_) {
        if (QMenu* menu = LookupMenu(bar, name))
            fill(*menu);
    }
    return bar;
}

std::vector<QMenuBar*> Menu::Bars() const
{
    std::vector<QMenuBar*> live;
    for (const QPointer<QMenuBar>& bar : bars_) {
        if (bar)
            live.push_back(bar.data());
    }
    return live;
}

void Menu::AppendItem(const QString& menuName, const Item& item)
{
    MenuDesign& design = Design(menuName);
    design.items.push_back(item);
    for (QMenuBar* bar : Bars()) {
        QMenu* menu = LookupMenu(bar, menuName);
        if (!menu)
            continue;
        // Before the first trailing item, which follows the appended ones.
        QAction* before =
            design.trailing.empty() ? nullptr : Lookup(bar, design.trailing.front().name);
        menu->insertAction(before, MakeAction(item, menu));
    }
}

void Menu::SetSubmenuItems(const QString& itemName, const std::vector<Item>& items)
{
    const auto found = std::find_if(submenus_.begin(), submenus_.end(),
                                    [&](const auto& entry) { return entry.first == itemName; });
    if (found == submenus_.end())
        submenus_.emplace_back(itemName, items);
    else
        found->second = items;
    for (QMenuBar* bar : Bars()) {
        if (QMenu* submenu = LookupMenu(bar, itemName))
            FillSubmenu(submenu, items);
    }
}

void Menu::ForEachMenu(const QString& menuName, std::function<void(QMenu&)> fill)
{
    for (QMenuBar* bar : Bars()) {
        if (QMenu* menu = LookupMenu(bar, menuName))
            fill(*menu);
    }
    fills_.emplace_back(menuName, std::move(fill));
}

QAction* Menu::Lookup(const QMenuBar* bar, const QString& name)
{
    if (!bar)
        return nullptr;
    for (QAction* action : bar->findChildren<QAction*>()) {
        if (action->objectName() == name)
            return action;
    }
    const QMenu* menu = LookupMenu(bar, name);
    return menu ? menu->menuAction() : nullptr;
}

QMenu* Menu::LookupMenu(const QMenuBar* bar, const QString& name)
{
    return bar ? bar->findChild<QMenu*>(name) : nullptr;
}

QKeySequence Menu::KeySequence(const QString& shortcut)
{
    // A key of its own ("F1") needs no modifier.
    if (!shortcut.isEmpty() && !shortcut.contains(QLatin1Char('+')))
        return QKeySequence(shortcut);
    const qsizetype last = shortcut.lastIndexOf(QLatin1Char('+'));
    if (shortcut.isEmpty() || last < 0 || last + 1 >= shortcut.size())
        return {};
    Qt::KeyboardModifiers modifiers;
    for (const QString& part : shortcut.left(last).split(QLatin1Char('+'))) {
        if (part == QLatin1String("Cmd"))
            modifiers |= Qt::ControlModifier;
        else if (part == QLatin1String("Shift"))
            modifiers |= Qt::ShiftModifier;
        else if (part == QLatin1String("Option"))
            modifiers |= Qt::AltModifier;
    }
    const QKeySequence key(shortcut.mid(last + 1));
    if (key.isEmpty())
        return {};
    return QKeySequence(QKeyCombination(modifiers, key[0].key()));
}
