/*
 * Keeps the recent files as texts, newest first, each holding a path and, when one could be taken,
 * a stamp of the file's identity. SaveInfo writes that text and Resolve reads it back, so the two
 * must agree on the separator and on the order of the five numbers. Adding a file compares it with
 * the resolved entries, not with their texts, because the text changes whenever the stamp does.
 */
#include "prefs/RecentMenuList.h"

#include "core/platform/FileManager.h"

#include <charconv>
#include <vector>

namespace RecentMenu {
namespace {

namespace fs = std::filesystem;

// A path cannot contain a null character, so the first one in an entry ends the path.
constexpr char kIdentitySeparator = '\0';

// A decimal number of type T, the whole text.
template <typename T>
std::optional<T> Number(std::string_view text)
{
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing characters and overflow both fail: "12x" stops before the end of the text, and a
    // number too large for T sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The stamp a saved form carries after its path, when it reads as
// "<device>:<inode>:<size>:<seconds>:<nanoseconds>"; else none.
std::optional<FileStamp> StampOf(std::string_view identity)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t colon = identity.find(':', start);
        // Without a further colon the length runs past the end and substr cuts it there, giving
        // the last field. A trailing colon adds an empty sixth field, which the count below
        // rejects.
        fields.push_back(identity.substr(start, colon - start));
        if (colon == std::string_view::npos)
            break;
        start = colon + 1;
    }
    if (fields.size() != 5)
        return std::nullopt;
    const auto device = Number<std::uint64_t>(fields[0]);
    const auto inode = Number<std::uint64_t>(fields[1]);
    const auto size = Number<std::uintmax_t>(fields[2]);
    const auto seconds = Number<std::int64_t>(fields[3]);
    const auto nanoseconds = Number<std::int64_t>(fields[4]);
    if (!device || !inode || !size || !seconds || !nanoseconds)
        return std::nullopt;
    FileStamp stamp;
    stamp.device = *device;
    stamp.inode = *inode;
    stamp.size = *size;
    stamp.seconds = *seconds;
    stamp.nanoseconds = *nanoseconds;
    return stamp;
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
    // Runs even when the file was already listed, so a list that is too long is trimmed from its
    // oldest end either way.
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
    // Leaving here keeps a file without a canonical path from matching a listed one that has none
    // either.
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
    if (const std::optional<FileStamp> stamp = FileStamp::Of(file))
        return SaveInfo(file, *stamp);
    // Without a stamp the entry is a bare path, which Resolve accepts as long as something exists
    // there.
    return FileManager::GetFSRefFromFolderItem(file).path.string();
}

std::string SaveInfo(const fs::path& file, const FileStamp& stamp)
{
    return FileManager::GetFSRefFromFolderItem(file).path.string() + kIdentitySeparator +
        std::to_string(stamp.device) + ':' + std::to_string(stamp.inode) + ':' +
        std::to_string(stamp.size) + ':' + std::to_string(stamp.seconds) + ':' +
        std::to_string(stamp.nanoseconds);
}

std::optional<fs::path> Resolve(std::string_view saveInfo)
{
    const std::size_t separator = saveInfo.find(kIdentitySeparator);
    FileManager::FSRef reference;
    reference.path = fs::path(std::string(saveInfo.substr(0, separator)));
    // A relative path would depend on the working directory; this also turns away an empty entry.
    if (!reference.path.is_absolute())
        return std::nullopt;
    const std::optional<FileStamp> stamp = separator == std::string_view::npos
        ? std::nullopt
        : StampOf(saveInfo.substr(separator + 1));
    // A readable stamp decides alone: when the file cannot be followed by it, the plain existence
    // test below is not tried.
    if (stamp)
        return FileManager::FollowUnchanged(reference, *stamp);
    // An older form, or one whose stamp does not read: only its path.
    std::error_code ec;
    if (fs::exists(reference.path, ec))
        return reference.path;
    return std::nullopt;
}

} // namespace RecentMenu
