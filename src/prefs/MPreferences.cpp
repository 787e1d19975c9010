// The start-up load and the writes of the preference file, and the reports of
// what went wrong with it.
#include "prefs/MPreferences.h"

#include "core/dates/LeadingNumber.h"
#include "prefs/PreferenceSlots.h"

#include <optional>

namespace MPreferences {

std::unique_ptr<plist> prefsPlist;
std::string gPrefsVersion;
std::int32_t gLastPrefsPane = 0;
bool gPreferencesWindowVisible = false;
bool gWriteFailureReported = false;

namespace {

namespace fs = std::filesystem;

PreferencesReporter* gReporter = nullptr;
std::string gErrorString;

// How many kept-aside copies may pile up before the next one is not kept.
constexpr int kMostKeptAside = 100;

// Whether the loaded list is the whole file: it was read without error (a
// list that is not well formed is an error) and, in XML, its root was
// closed, since the reader takes what stands before a cut as the whole
// list.
bool IsWhole(const plist& loaded)
{
    return !loaded.error && loaded.EndsProperly();
}

// What a message says of a file that is not whole, when more can be said
// than that it could not be read: where its list is not well formed, or
// that it is cut short.
std::string WhyNotWhole(const plist& loaded)
{
    if (loaded.malformed)
        return ": " + loaded.errorMessage;
    if (!loaded.error && !loaded.EndsProperly())
        return ": the file ends before its last line";
    return {};
}

// The paths of the slots read as anything but a text, in which a character
// left out as the file was read would make another value.
const std::vector<std::string>& PathsOfValues()
{
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> values;
        for (const PreferenceSlots::Slot& slot : PreferenceSlots::kSlots) {
            if (slot.kind != PreferenceSlots::Kind::Text)
                values.push_back(slot.PathText());
        }
        return values;
    }();
    return paths;
}

// Renames an unreadable preference file to a name no file has; the new
// path, or nothing when it could not be moved.
std::optional<fs::path> KeepAside(const fs::path& file)
{
    for (int n = 1; n <= kMostKeptAside; ++n) {
        fs::path kept = file;
        kept += std::string(kUnreadableSuffix) + (n > 1 ? "-" + std::to_string(n) : "");
        std::error_code ec;
        if (fs::exists(fs::symlink_status(kept, ec)))
            continue;
        fs::rename(file, kept, ec);
        return ec ? std::nullopt : std::optional<fs::path>(kept);
    }
    return std::nullopt;
}

void ShowMessage(const std::string& text)
{
    if (gReporter)
        gReporter->ShowMessage(text);
}

// Saves the tree; a failure is reported unless the one before was, and not
// since cleared by a success. A tree without a save path belongs to a run
// that leaves an unreadable file alone, which was said at start-up.
bool SaveTree()
{
    if (prefsPlist->savePath.empty())
        return false;
    // A preference file read as a binary list is written back as one, but
    // for a tree the binary form cannot hold (a key it held twice): that is
    // written as XML, which the reader takes as well, so that every save
    // keeps every setting instead of failing at every quit.
    if (prefsPlist->isBinary && !prefsPlist->BinaryFormHolds())
        prefsPlist->isBinary = false;
    if (prefsPlist->Save()) {
        gErrorString.clear();
        gWriteFailureReported = false;
        return true;
    }
    gErrorString = prefsPlist->errorMessage;
    if (!gWriteFailureReported) {
        gWriteFailureReported = true;
        // The way out goes with the reason: the settings are written again
        // at the next of those moments, and a folder made writable meanwhile
        // takes them.
        ShowMessage("The preferences could not be saved.\r" + gErrorString +
                    "\rThe changed settings stay in force until Kestrane quits. To keep "
                    "them, make the folder \"" +
                    prefsPlist->savePath.parent_path().string() +
                    "\" writable: they are saved again when the Preferences window closes "
                    "and as Kestrane quits.");
    }
    return false;
}

} // namespace

void ReadPreferences(const PreferenceFolders& folders)
{
    std::error_code ec;
    fs::create_directories(folders.dataFolder, ec);
    const fs::path file = folders.dataFolder / kPreferencesFileName;
    const fs::path fallback = folders.resourcesFolder / kDefaultPreferencesFileName;
    const bool existed = fs::exists(fs::symlink_status(file, ec));

    ForgetValuesRead();
    prefsPlist = std::make_unique<plist>(file, fallback);
    prefsPlist->RefuseLeftOutIn(PathsOfValues());
    if (existed && !IsWhole(*prefsPlist)) {
        const std::string why = WhyNotWhole(*prefsPlist);
        if (const std::optional<fs::path> kept = KeepAside(file)) {
            ShowMessage("The preferences could not be read" + why + ". They were kept as \"" +
                        kept->filename().string() + "\", and the default settings are used.");
            prefsPlist = std::make_unique<plist>(file, fallback);
        } else {
            // The run goes on from the defaults and never writes over the
            // file; that no write can succeed is said now, once.
            prefsPlist = std::make_unique<plist>(fallback);
            prefsPlist->savePath.clear();
            gErrorString = "The preferences could not be read" + why +
                ". They are left as they are; changes to the settings are not saved.";
            ShowMessage(gErrorString);
        }
    }
    // The first version's preferences are imported on a first start, before
    // the file is written: a file written first would hold the defaults
    // alone if the run ended during the import, and being there, it would
    // stop every later start from importing.
    const fs::path legacy = folders.legacyFolder / kLegacyPreferencesFileName;
    if (!existed && !folders.legacyFolder.empty() && fs::is_regular_file(legacy, ec)) {
        ReadResourceforkPrefs(legacy);
        SavePrefsToPlist();
    }
    // On a first start this makes the file a copy of the default file, or of
    // the imported settings.
    SaveTree();
    SavePlistToPrefs();
}

bool WritePreferences()
{
    if (!prefsPlist) {
        gErrorString = "The preferences were not read, so there is nothing to save";
        return false;
    }
    SavePrefsToPlist();
    return SaveTree();
}

const std::string& errorString()
{
    return gErrorString;
}

std::int32_t VersionStringToNumber(std::string_view text)
{
    std::string digits;
    for (const char c : text) {
        if (c != '.')
            digits += c;
    }
    if (digits.size() == 1)
        digits += "00";
    else if (digits.size() == 2)
        digits += "0";
    return LeadingNumber::ReadWhole(digits);
}

PreferencesReporter* SetReporter(PreferencesReporter* reporter)
{
    PreferencesReporter* previous = gReporter;
    gReporter = reporter;
    return previous;
}

PreferencesReporter* Reporter()
{
    return gReporter;
}

} // namespace MPreferences
