#include "prefs/RecentMenuList.h"

#include "core/platform/FileManager.h"

#include <charconv>

namespace RecentMenu {
namespace {

namespace fs = std::filesystem;

constexpr char kIdentitySeparator = '\0';

// A decimal number that fits 64 bits, the whole text.
std::optional<std::uint64_t> Number(std::string_view text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The reference a saved form holds: its path, and its numbers when they read
// as "<device>:<inode>" (else none, inode 0).
FileManager::FSRef ReferenceOf(std::string_view saveInfo)
{
    FileManager::FSRef reference;
    const std::size_t separator = saveInfo.find(kIdentitySeparator);
    reference.path = fs::path(std::string(saveInfo.substr(0, separator)));
    if (separator == std::string_view::npos)
        return reference;
    const std::string_view identity = saveInfo.substr(separator + 1);
    const std::size_t colon = identity.find(':');
    if (colon == std::string_view::npos)
        return reference;
    const std::optional<std::uint64_t> device = Number(identity.substr(0, colon));
    const std::optional<std::uint64_t> inode = Number(identity.substr(colon + 1));
    if (device && inode) {
        reference.device = *device;
        reference.inode = *inode;
    }
    return reference;
}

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
    const FileManager::FSRef reference = FileManager::GetFSRefFromFolderItem(file);
    std::string saved = reference.path.string();
    if (reference.inode != 0)
        saved += kIdentitySeparator + std::to_string(reference.device) + ':' +
            std::to_string(reference.inode);
    return saved;
}

std::optional<fs::path> Resolve(std::string_view saveInfo)
{
    const FileManager::FSRef reference = ReferenceOf(saveInfo);
    if (!reference.path.is_absolute())
        return std::nullopt;
    return FileManager::Follow(reference);
}

} // namespace RecentMenu
