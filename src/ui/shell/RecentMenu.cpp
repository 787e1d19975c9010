/*
 * Turns the list of recent documents into the items of the Open Recent submenu and hands them to
 * the shared menu model. Each item carries a function that makes its action for a given parent,
 * and that action registers itself with MenuCommands as the item's own action. Choosing a document
 * resolves its saved info and passes the path to the handler set through SetOpenHandler; choosing
 * "Clear Menu" empties the list and builds the submenu again.
 */
#include "ui/shell/RecentMenu.h"

#include "ui/controls/MAlerts.h"
#include "ui/controls/MenuCaption.h"
#include "ui/shell/Menu.h"
#include "ui/shell/MenuCommands.h"

namespace RecentMenu {
namespace {

// A local static is built on first use, so the handler can be set or read at any point of
// start-up; it is empty until set.
std::function<void(const std::filesystem::path&)>& OpenHandler()
{
    static std::function<void(const std::filesystem::path&)> open;
    return open;
}

const QString kOpenRecent = QStringLiteral("FileOpenRecent");

} // namespace

void SetOpenHandler(std::function<void(const std::filesystem::path&)> open)
{
    OpenHandler() = std::move(open);
}

void ClearRecentMenu()
{
    Menu::Shared().SetSubmenuItems(kOpenRecent, {});
}

void BuildRecentMenu()
{
    const std::vector<MenuEntry> entries = MenuEntries();
    std::vector<Menu::Item> items;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const QString caption = MenuCaption::FromName(QString::fromStdString(entries[i].caption));
        const std::string saveInfo = entries[i].saveInfo;
        // Names follow position, so the first entry is "OpenRecent0". The function holds copies
        // because the entries end with this call.
        items.push_back({QStringLiteral("OpenRecent%1").arg(i), caption, QString(),
                         Menu::Kind::Item, [caption, saveInfo](QObject* parent) {
                             return new OpenRecentMenuItem(caption, saveInfo, parent);
                         }});
    }
    // With no entries the submenu is left empty, without a lone separator and "Clear Menu".
    if (!items.empty()) {
        const auto last = static_cast<std::int32_t>(List.size()) - 1;
        items.push_back({QStringLiteral("OpenRecentSeparator"),
                         QStringLiteral("-"),
                         QString(),
                         Menu::Kind::Item,
                         {}});
        items.push_back({QStringLiteral("ClearRecentMenu"), QStringLiteral("Clear Menu"), QString(),
                         Menu::Kind::Item, [last](QObject* parent) {
                             return new ClearRecentMenuItem(last, parent);
                         }});
    }
    Menu::Shared().SetSubmenuItems(kOpenRecent, items);
}

} // namespace RecentMenu

OpenRecentMenuItem::OpenRecentMenuItem(const QString& caption, const std::string& saveInfo,
                                       QObject* parent)
    : QAction(caption, parent), saveInfo_(saveInfo)
{
    MenuCommands::SetOwnAction(this, [this] { return Event_Action(); });
}

// The file is looked up when chosen, not when the submenu was built. A failed lookup also answers
// true, since the message has dealt with the command.
bool OpenRecentMenuItem::Event_Action()
{
    const std::optional<std::filesystem::path> file = RecentMenu::Resolve(saveInfo_);
    if (!file) {
        MAlerts::Presenter().ShowMessage("The file could not be opened");
        return true;
    }
    if (const auto& open = RecentMenu::OpenHandler())
        open(*file);
    return true;
}

ClearRecentMenuItem::ClearRecentMenuItem(std::int32_t items, QObject* parent)
    : QAction(QStringLiteral("Clear Menu"), parent), items(items)
{
    // The value is a last index, not a count: one document gives 0 and stays enabled, an empty
    // list gives -1.
    setEnabled(items >= 0);
    MenuCommands::SetOwnAction(this, [this] { return Event_Action(); });
}

// The list is emptied first because the rebuild reads it.
bool ClearRecentMenuItem::Event_Action()
{
    RecentMenu::ListRemoveAll();
    RecentMenu::BuildRecentMenu();
    return true;
}
