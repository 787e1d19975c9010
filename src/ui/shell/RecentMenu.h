#pragma once
// The File > Open Recent submenu of every window's menu bar: the documents
// opened or saved lately (RecentMenu::List), newest first, then a separator
// and "Clear Menu". The submenu is rebuilt after every successful open, after
// every save, at every activation of the application and after "Clear Menu".
#include "prefs/RecentMenuChecks.h"
#include "prefs/RecentMenuList.h"

#include <QAction>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>

namespace RecentMenu {

// Drops the entries that are gone or in the trash and rebuilds the submenu
// in every menu bar (and for every bar made later).
void BuildRecentMenu();
// Empties the submenu; the list stays as it is.
void ClearRecentMenu();

// What opens a chosen document (the application's open); none until set.
void SetOpenHandler(std::function<void(const std::filesystem::path&)> open);

} // namespace RecentMenu

// An entry of the submenu: opens its document when chosen.
class OpenRecentMenuItem : public QAction
{
    Q_OBJECT
public:
    OpenRecentMenuItem(const QString& caption, const std::string& saveInfo,
                       QObject* parent = nullptr);

    // Opens the entry's document; a file that cannot be found says so.
    // Answers true.
    bool Event_Action();
    const std::string& SaveInfo() const { return saveInfo_; }

private:
    std::string saveInfo_;
};

// "Clear Menu": empties the list and the submenu.
class ClearRecentMenuItem : public QAction
{
    Q_OBJECT
public:
    // `items`: the last index of the list when the item was made.
    explicit ClearRecentMenuItem(std::int32_t items, QObject* parent = nullptr);

    bool Event_Action();

    std::int32_t items = -1;
};
