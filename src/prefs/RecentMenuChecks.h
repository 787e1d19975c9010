#pragma once
// The checks the Open Recent menu makes on its list before it is built:
// entries whose file is gone or lies in the trash are dropped, and entries
// that share a display name are told apart by their folder.
//
// The trash is the freedesktop one: "<data home>/Trash/files" (the data home
// is XDG_DATA_HOME, else ~/.local/share), and on other volumes
// "<top>/.Trash/<uid>/files" or "<top>/.Trash-<uid>/files".
#include <filesystem>
#include <string>
#include <vector>

namespace RecentMenu {

// Parallel to List after ListDisplayNamesCheck: what follows entry i's
// display name in its caption: empty when no other entry has the same name,
// else " - " and the name of the file's folder (" - root" at the root).
extern std::vector<std::string> Folders;

// Whether the file lies directly in a trash folder (a file in a folder
// inside the trash does not).
bool IsInTrash(const std::filesystem::path& file);

// Removes, from the last entry to the first, every entry that does not
// resolve, whose file lies in the trash, or whose file a newer entry names.
void ListValidCheck();

// Rebuilds Folders. Display names that differ only in letter case count as
// equal, in every script ("Ärger" and "ärger", "ΣΟΦΙΑ" and "σοφια").
void ListDisplayNamesCheck();

// An entry of the menu: its caption and the saved form of its file.
struct MenuEntry
{
    std::string caption;
    std::string saveInfo;
};

// The checks above, then one entry per remaining list entry, newest first;
// an entry whose saved form has changed is stored in its new form.
std::vector<MenuEntry> MenuEntries();

} // namespace RecentMenu
