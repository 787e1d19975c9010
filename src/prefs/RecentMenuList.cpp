#include "prefs/RecentMenuList.h"

#include "core/platform/FileManager.h"

namespace RecentMenu {
namespace {

namespace fs = std::filesystem;

} // namespace

std::vector<std::string> List;

void ListRemoveAll()
{
    List.clear();
}

void AddRecentMenuItem(const fs::path& file)
{
    std::error_code ec;
    if (file.empty() || !fs::exists(file, ec))
        return;
    if (!ListItemExists(file))
        List.insert(List.begin(), SaveInfo(file));
    ListOverflowCheck();
}

void ListOverflowCheck()
{
    if (List.size() > kMaxItems)
        List.resize(kMaxItems);
}

bool ListItemExists(const fs::path& file)
{
    const std::optional<fs::path> wanted = FileManager::CanonicalPath(file);
    if (!wanted)
        return false;
    for (const std::string& entry : List) {
        const std::optional<fs::path> listed = Resolve(entry);
        if (listed && FileManager::CanonicalPath(*listed) == wanted)
            return true;
    }
    return false;
}

void ListRemoveItem(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= List.size())
        return;
    List.erase(List.begin() + index);
}

std::string SaveInfo(const fs::path& file)
{
    std::error_code ec;
    const fs::path absolute = fs::absolute(file, ec);
    return (ec ? file : absolute).lexically_normal().string();
}

std::optional<fs::path> Resolve(std::string_view saveInfo)
{
    if (saveInfo.empty() || saveInfo.find('\0') != std::string_view::npos)
        return std::nullopt;
    const fs::path file(saveInfo);
    std::error_code ec;
    if (!file.is_absolute() || !fs::exists(file, ec))
        return std::nullopt;
    return file;
}

} // namespace RecentMenu
