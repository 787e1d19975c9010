// The start-up load and the writes of the preference file, and the reports of
// what went wrong with it.
#include "prefs/MPreferences.h"

#include "core/dates/LeadingNumber.h"
#include "core/platform/FileKind.h"
#include "prefs/PreferenceMerge.h"
#include "prefs/PreferenceSlots.h"

#include <cctype>
#include <cerrno>
#include <optional>
#include <unistd.h>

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

// Whether the file is there but this user may not read it: the user's to
// mend, never set aside.
bool MayNotBeRead(const fs::path& file)
{
    return ::access(file.c_str(), R_OK) != 0 && errno == EACCES;
}

// Why the file could not be read whole, after ": ", so that the message
// names the cause every time: what stands there when it is no file, that
// it may not be read, where its list is not well formed, that it is cut
// short, too large or empty, else the reader's own reason.
std::string WhyNotWhole(const fs::path& file, const plist& loaded)
{
    const FileKind::Kind kind = FileKind::Of(file);
    if (kind != FileKind::Kind::RegularFile && kind != FileKind::Kind::Nothing)
        return ": \"" + file.filename().string() + "\" is " + FileKind::Noun(kind) + ", not a file";
    if (MayNotBeRead(file))
        return ": you do not have permission to read \"" + file.string() + "\"";
    if (loaded.malformed)
        return ": " + loaded.errorMessage;
    if (!loaded.error && !loaded.EndsProperly())
        return ": the file ends before its last line";
    if (loaded.tooLarge)
        return ": the file is larger than a preference file can be";
    std::error_code ec;
    if (fs::file_size(file, ec) == 0 && !ec)
        return ": the file is empty";
    if (loaded.errorMessage == "Not a plist file")
        return ": the file is not a property list";
    // The reader's reason, without the place of a file that is about to
    // move, in the sentence's lower case.
    std::string reason = loaded.errorMessage;
    const std::string where = " in " + fs::absolute(file, ec).string();
    if (reason.size() > where.size() && reason.ends_with(where))
        reason.erase(reason.size() - where.size());
    if (!reason.empty())
        reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return ": " + reason;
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

// The nearest of the folder and the folders above it that is there, when it
// is no folder: a file standing where the folder must be.
std::optional<fs::path> NoFolderInTheWay(const fs::path& folder)
{
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        const FileKind::Kind kind = FileKind::Of(at);
        if (kind == FileKind::Kind::Folder)
            return std::nullopt;
        if (kind != FileKind::Kind::Nothing)
            return at;
        if (at == at.parent_path())
            break;
    }
    return std::nullopt;
}

void ShowMessage(const std::string& text)
{
    if (gReporter)
        gReporter->ShowMessage(text);
}

// What the user can do so that the next save succeeds, by the cause of the
// failure; empty when there is nothing to say beyond the reason.
std::string Remedy(const plist& tree)
{
    const fs::path& file = tree.savePath;
    const std::string folder = "\"" + file.parent_path().string() + "\"";
    const int errorNumber = tree.saveErrorNumber;
    if (errorNumber == ENOSPC || errorNumber == EDQUOT)
        return "free some space on the disk that holds the folder " + folder;
    if (!tree.folderRefusal.empty())
        return "make the folder " + folder + " writable";
    if (errorNumber == ENOENT || errorNumber == ENOTDIR) {
        // A file where the folder, or one above it, must be is named: the
        // folder cannot be made again until it is out of the way.
        if (const std::optional<fs::path> inTheWay = NoFolderInTheWay(file.parent_path())) {
            const FileKind::Kind kind = FileKind::Of(*inTheWay);
            const std::string noun =
                kind == FileKind::Kind::RegularFile ? "a file" : FileKind::Noun(kind);
            return "remove or rename \"" + inTheWay->string() + "\" (" + noun +
                "), then make the folder " + folder;
        }
        return "make the folder " + folder + " again";
    }
    const FileKind::Kind kind = FileKind::Of(file);
    if (kind != FileKind::Kind::RegularFile && kind != FileKind::Kind::Nothing)
        return "remove or rename \"" + file.string() + "\" (" + FileKind::Noun(kind) + ")";
    if (errorNumber == EACCES || errorNumber == EPERM || errorNumber == EROFS)
        return "make the file \"" + file.string() + "\" writable";
    return {};
}

// The message of a failed save: the reason, then what becomes of the
// changed settings and the remedy of the cause. While the program runs on,
// they stay in force until it quits and are saved again later; as it
// quits, they are saved once more after the message is answered.
std::string SaveFailedMessage(const plist& tree, WriteMoment moment)
{
    const std::string remedy = Remedy(tree);
    std::string message = "The preferences could not be saved.\r" + tree.errorMessage + "\r";
    if (moment == WriteMoment::Quitting)
        return message +
            (remedy.empty() ? "Kestrane tries once more to save the changed settings as this "
                              "message closes."
                            : "To keep the changed settings, " + remedy +
                     " before you close this message: Kestrane saves them once more as it "
                     "quits.");
    message += "The changed settings stay in force until Kestrane quits. ";
    const std::string again =
        "saved again when the Preferences window closes and as Kestrane quits.";
    return message +
        (remedy.empty() ? "They are " + again : "To keep them, " + remedy + ": they are " + again);
}

// The file as this run last read or wrote it, from which what another
// running copy changed since is told; none before the first read.
std::optional<plistDict>& TreeAsKnown()
{
    static std::optional<plistDict> tree;
    return tree;
}

// Remembers the tree as the file holds it, the recent list as this run
// writes the list it read: the list is written anew at every save, so that
// only a list this run changed differs from it then.
void RememberTree()
{
    plistDict& tree = TreeAsKnown().emplace();
    tree.CopyFrom(prefsPlist->root());
    WriteRecentList(tree);
}

// Takes into the tree what another running copy of the program wrote to the
// file since this run last read or wrote it (PreferenceMerge), when the file
// reads whole; true when anything was taken.
bool TakeOtherCopysChanges()
{
    const fs::path& file = prefsPlist->savePath;
    if (!TreeAsKnown() || FileKind::Of(file) != FileKind::Kind::RegularFile)
        return false;
    plist theirs(file);
    theirs.RefuseLeftOutIn(PathsOfValues());
    return IsWhole(theirs) &&
        PreferenceMerge::TakeTheirChanges(prefsPlist->root(), *TreeAsKnown(), theirs.root());
}

// Saves the tree, keeping what another running copy changed in the file
// under the keys this run did not change; the settings then take what was
// kept. A failure is reported unless the one before was, and not since
// cleared by a success. A tree without a save path belongs to a run that
// leaves an unreadable file alone, which was said at start-up.
bool SaveTree(WriteMoment moment = WriteMoment::Running)
{
    if (prefsPlist->savePath.empty())
        return false;
    const bool theirsTaken = TakeOtherCopysChanges();
    // A preference file read as a binary list is written back as one (a key
    // it held twice with the entry that answers it, as every binary writer
    // does), but for a tree the binary form cannot hold (a value of a type
    // it does not know, a date or data text that does not read, two keys
    // that are one once cleaned): that is written as XML, which the reader
    // takes as well, so that every save keeps every setting instead of
    // failing at every quit.
    if (prefsPlist->isBinary && !prefsPlist->BinaryFormHolds())
        prefsPlist->isBinary = false;
    if (prefsPlist->Save()) {
        gErrorString.clear();
        gWriteFailureReported = false;
        if (theirsTaken)
            SavePlistToPrefs();
        RememberTree();
        return true;
    }
    gErrorString = prefsPlist->errorMessage;
    if (!gWriteFailureReported) {
        gWriteFailureReported = true;
        ShowMessage(SaveFailedMessage(*prefsPlist, moment));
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
    TreeAsKnown().reset();
    prefsPlist = std::make_unique<plist>(file, fallback);
    prefsPlist->RefuseLeftOutIn(PathsOfValues());
    if (existed && !IsWhole(*prefsPlist)) {
        const std::string why = WhyNotWhole(file, *prefsPlist);
        if (MayNotBeRead(file)) {
            // Its permissions are the user's word: the file stays where it
            // is, and this run, on the defaults, never writes over it.
            prefsPlist = std::make_unique<plist>(fallback);
            prefsPlist->savePath.clear();
            gErrorString = "The preferences could not be read" + why +
                ". The file is left as it is and the default settings are used; changes to "
                "the settings are not saved.";
            ShowMessage(gErrorString);
        } else if (const std::optional<fs::path> kept = KeepAside(file)) {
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
    // The defaults stored for missing keys are no change of this run's.
    RememberTree();
}

bool WritePreferences(WriteMoment moment)
{
    if (!prefsPlist) {
        gErrorString = "The preferences were not read, so there is nothing to save";
        return false;
    }
    SavePrefsToPlist();
    return SaveTree(moment);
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
