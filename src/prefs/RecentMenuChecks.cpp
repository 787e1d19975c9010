/*
 * Prepares the shared recent list for its menu and turns it into captioned entries. MenuEntries
 * first prunes List, then rebuilds Folders from what is left, and last reads both by the same
 * index. The order matters: an entry removed after Folders is built would shift the two against
 * each other and give captions the wrong folder.
 */
#include "prefs/RecentMenuChecks.h"

#include "core/platform/FileManager.h"
#include "core/platform/UnicodeCaseFolding.h"
#include "prefs/RecentMenuList.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace RecentMenu {
namespace {

namespace fs = std::filesystem;

fs::path DataHome()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share";
    // With neither variable set the empty path tells IsInTrash to skip the home trash test.
    return {};
}

} // namespace

std::vector<std::string> Folders;

bool IsInTrash(const fs::path& file)
{
    const fs::path folder = file.parent_path();
    if (folder.filename() != "files")
        return false;
    const fs::path trash = folder.parent_path();
    if (const fs::path home = DataHome(); !home.empty() && trash == home / "Trash")
        return true;
    // For user 1000 this accepts /mnt/.Trash-1000/files/a and /mnt/.Trash/1000/files/a, but not
    // another user's trash.
    const std::string uid = std::to_string(::getuid());
    return trash.filename() == ".Trash-" + uid ||
        (trash.filename() == uid && trash.parent_path().filename() == ".Trash");
}

void ListValidCheck()
{
    // Holds one element per list entry, with none for an entry to drop, and is not shortened as
    // List shrinks.
    std::vector<std::optional<fs::path>> files;
    for (const std::string& entry : List) {
        const std::optional<fs::path> file = Resolve(entry);
        files.push_back(file && !IsInTrash(*file) ? FileManager::CanonicalPath(*file)
                                                  : std::nullopt);
    }
    // A document renamed over another listed one is listed once, where the
    // newer entry is.
    for (std::size_t i = files.size(); i-- > 0;) {
        // Going backwards keeps the lower positions of List and files aligned after each removal.
        // With files A, B, A, position 2 finds A at 0 and is removed, leaving A, B.
        const auto newer = files.begin() + static_cast<std::ptrdiff_t>(i);
        if (!files[i] || std::find(files.begin(), newer, files[i]) != newer)
            ListRemoveItem(static_cast<std::int32_t>(i));
    }
}

void ListDisplayNamesCheck()
{
    std::vector<std::string> names;
    Folders.assign(List.size(), std::string());
    for (const std::string& entry : List) {
        const std::optional<fs::path> file = Resolve(entry);
        names.push_back(file ? UnicodeCaseFolding::Folded(file->filename().string())
                             : std::string());
    }
    std::vector<bool> shared(names.size(), false);
    // Marking each name and its next match covers longer groups too: of three equal names, 0 marks
    // 0 and 1, then 1 marks 1 and 2.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        const auto found =
            std::find(names.begin() + static_cast<std::ptrdiff_t>(i) + 1, names.end(), names[i]);
        if (found != names.end()) {
            shared[i] = true;
            shared[static_cast<std::size_t>(found - names.begin())] = true;
        }
    }
    for (std::size_t j = 0; j < List.size(); ++j) {
        if (!shared[j])
            continue;
        const std::optional<fs::path> file = Resolve(List[j]);
        const fs::path folder = file ? file->parent_path() : fs::path();
        const std::string name = folder.has_filename() ? folder.filename().string() : "root";
        Folders[j] = " - " + name;
    }
}

std::vector<MenuEntry> MenuEntries()
{
    ListValidCheck();
    ListDisplayNamesCheck();
    std::vector<MenuEntry> entries;
    for (std::size_t i = 0; i < List.size(); ++i) {
        const std::optional<fs::path> file = Resolve(List[i]);
        // Gone between the check and now: left out, the others kept.
        if (!file)
            continue;
        // Stored before the entry is built, so the menu and List carry the same text.
        if (const std::string now = SaveInfo(*file); now != List[i])
            List[i] = now;
        entries.push_back({file->filename().string() + Folders[i], List[i]});
    }
    return entries;
}

} // namespace RecentMenu
