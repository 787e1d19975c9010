// The import of the first version's preference file: the resources its
// version holds, read from the file's resource fork into the settings.
//
// This platform keeps no resource forks. A fork copied from a Mac survives
// as an AppleDouble file beside the data ("._Kestrane Preferences"), in an
// AppleSingle file, or as the bare fork saved under the file's own name;
// each of these is read.
#include "prefs/MPreferences.h"

#include "core/cashflow/PrintSelections.h"
#include "core/cashflow/SettingsGlobals.h"
#include "core/dates/MDaycount.h"
#include "core/dates/MNumberFormatting.h"
#include "core/platform/RegularFile.h"
#include "lease/documents/MacRoman.h"
#include "lease/model/LeaseSlots.h"
#include "prefs/AppleDouble.h"
#include "prefs/ResourceBytes.h"
#include "prefs/ResourceFork.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace MPreferences {
namespace {

namespace fs = std::filesystem;
using namespace ResourceBytes;

// A resource fork is at most 16 MB.
constexpr std::uintmax_t kLargestFork = 16u << 20;
// The list resources fill print entries 1 to 10 at the most.
constexpr std::int32_t kMostListEntries = 10;

// The versions of the first version's preference files, each with its
// number (VersionStringToNumber).
constexpr std::array<std::string_view, 8> kAcceptedVersions = {"1.0.0", "1.1",   "1.5",   "1.5.1",
                                                               "1.6.0", "1.7.1", "1.8.0", "1.9.0"};

void ShowMessage(const std::string& text)
{
    if (PreferencesReporter* reporter = Reporter())
        reporter->ShowMessage(text);
}

// A whole regular file of at most kLargestFork bytes; anything else is
// refused before it is opened.
std::optional<std::string> ReadSmallFile(const fs::path& file)
{
    std::string bytes;
    if (RegularFile::ReadWhole(file, kLargestFork, bytes) != RegularFile::Outcome::Read)
        return std::nullopt;
    return bytes;
}

// The bytes of the file's resource fork: the AppleDouble file beside it when
// there is one, else the file itself as AppleSingle or as a bare fork.
// Nothing when no fork can be reached.
std::optional<std::string> ForkBytes(const fs::path& legacyFile)
{
    fs::path companion = legacyFile;
    companion.replace_filename("._" + legacyFile.filename().string());
    std::error_code ec;
    const bool beside = fs::exists(companion, ec);
    const std::optional<std::string> bytes = ReadSmallFile(beside ? companion : legacyFile);
    if (!bytes)
        return std::nullopt;
    if (!beside && !AppleDouble::IsAppleDouble(*bytes))
        return bytes;
    const std::optional<std::string_view> fork = AppleDouble::ResourceFork(*bytes);
    if (!fork)
        return std::nullopt;
    return std::string(*fork);
}

// The first `wanted` strings of a string list (at most its count): a 16-bit
// count, then strings of a length byte and that many bytes, in Mac Roman.
std::optional<std::vector<std::string>> Strings(std::string_view bytes, std::int32_t wanted)
{
    const std::optional<std::int16_t> count = Int16At(bytes, 0);
    if (!count)
        return std::nullopt;
    std::vector<std::string> strings;
    std::uint64_t at = 2;
    for (std::int32_t i = 0; i < std::min<std::int32_t>(*count, wanted); ++i) {
        const std::optional<std::uint32_t> length = UnsignedAt(bytes, at, 1);
        const auto text = length ? SpanAt(bytes, at + 1, *length) : std::nullopt;
        if (!text)
            return std::nullopt;
        strings.push_back(MacRoman::ToUtf8(*text));
        at += *length + 1;
    }
    return strings;
}

} // namespace

void ReadResourceforkPrefs(const fs::path& legacyFile)
{
    std::error_code ec;
    if (!fs::is_regular_file(legacyFile, ec))
        return;
    const std::optional<std::string> bytes = ForkBytes(legacyFile);
    const std::optional<ResourceFork> fork =
        bytes ? ResourceFork::Parse(*bytes) : std::optional<ResourceFork>();
    if (!fork) {
        ShowMessage("An error occurred in the ReadPrefs method.");
        return;
    }

    // The version comes from the file alone.
    gPrefsVersion.clear();
    ReadResource(*fork, "STR#", 128);
    if (std::find(kAcceptedVersions.begin(), kAcceptedVersions.end(), gPrefsVersion) ==
        kAcceptedVersions.end()) {
        if (PreferencesReporter* reporter = Reporter())
            reporter->ShowPrefsAlert(2);
        return;
    }
    const std::int32_t version = VersionStringToNumber(gPrefsVersion);
    for (const std::int16_t number : {128, 131, 132})
        ReadResource(*fork, "fcin", number);
    if (version >= 151)
        MPrinting::gPrint[LeasePrintItem::kRate] = false;
    if (version >= 171) {
        for (const std::int16_t number : {140, 141, 142})
            ReadResource(*fork, "fcin", number);
    }
    if (version >= 190) {
        ReadResource(*fork, "fcbo", 134);
        ReadResource(*fork, "STR#", 133);
    }
}

void ReadResource(const ResourceFork& fork, std::string_view type, std::int16_t number)
{
    const ResourceFork::Resource resource = fork.Find(type, number);
    if (resource.lookup == ResourceFork::Lookup::Damaged) {
        if (PreferencesReporter* reporter = Reporter())
            reporter->ShowPrefsAlert(1, std::string(type), number);
        return;
    }
    if (resource.lookup == ResourceFork::Lookup::Missing || resource.bytes.empty())
        return;
    std::string parser;
    if (type == "STR#" && !ParseResourceString(resource.bytes, number))
        parser = "ParseResourceString";
    else if (type == "fcbo" && !ParseResourceBoolean(resource.bytes, number))
        parser = "ParseResourceBoolean";
    else if (type == "fcin" && !ParseResourceInteger(resource.bytes, number))
        parser = "ParseResourceInteger";
    if (!parser.empty())
        ShowMessage("An error occurred in the " + parser +
                    " method. ID = " + std::to_string(number));
}

bool ParseResourceString(std::string_view bytes, std::int32_t number)
{
    if (number == 128) {
        const auto strings = Strings(bytes, 1);
        if (strings && !strings->empty())
            gPrefsVersion = strings->front();
        return strings.has_value();
    }
    if (number == 133) {
        const auto strings = Strings(bytes, kMostListEntries);
        for (std::size_t i = 0; strings && i < strings->size(); ++i)
            MPrinting::gPrintString[i + 1] = (*strings)[i];
        return strings.has_value();
    }
    return true;
}

bool ParseResourceBoolean(std::string_view bytes, std::int32_t number)
{
    if (number != 134)
        return true;
    // The first byte of flag i (from 1) lies at offset 2 × i.
    const std::optional<std::int16_t> count = Int16At(bytes, 0);
    if (!count)
        return false;
    const std::int32_t flags = std::clamp<std::int32_t>(*count, 0, kMostListEntries);
    if (!SpanAt(bytes, 0, 2 * static_cast<std::uint64_t>(flags) + 1))
        return false;
    for (std::int32_t i = 1; i <= flags; ++i)
        MPrinting::gPrint[static_cast<std::size_t>(i)] =
            bytes[2 * static_cast<std::size_t>(i)] == 1;
    return true;
}

bool ParseResourceInteger(std::string_view bytes, std::int32_t number)
{
    switch (number) {
    case 128:
        MNumberFormatting::gPercentageRounding = 5;
        return true;
    case 131:
        gLastPrefsPane = 0;
        return true;
    case 132:
        MGlobalsAndConstants::gCopyFormat = 0;
        return true;
    case 140: {
        const std::optional<std::int32_t> code = Int32At(bytes, 2);
        if (!code || !MDaycount::IsKnownDaycountMethod(*code))
            return false;
        MGlobalsAndConstants::gDayCountConvention = *code;
        return true;
    }
    case 141:
        MGlobalsAndConstants::gRoundingType = 1;
        return true;
    case 142:
        MGlobalsAndConstants::gAdjustDates = 1;
        return true;
    default:
        return true;
    }
}

} // namespace MPreferences
