#pragma once
// The preference file: the settings and the Open Recent list between runs.
//
// "KestranePreferences.plist" in the application's settings folder is read once
// at start-up ("DefaultPreferences.plist" from the resources stands in when
// it is missing) and saved at once; the loaded tree stays in memory and is
// written back from the settings when the preferences window closes and at
// quit. Keys the program does not know stay in the tree and are saved back.
// Another running copy of the program writes the same file: before each
// write the file is read again, and under every key this run did not change
// since it last read or wrote the file, what the other copy wrote is kept
// (PreferenceMerge), and the settings take it.
//
// Nothing in the file is trusted: every slot (PreferenceSlots) takes its
// element's value only when the preferences window can show it, and any
// other element (a code no row carries, decimals beyond the rows, a
// fraction, a text, a container, a number that is not finite, a time the
// calendar cannot show) gives the setting the value the window shows in its
// place, so that new leases take what the window shows. The element itself
// is written back as it was read until the setting changes, so that a file
// made by hand or by a newer version keeps what it held. A missing key takes
// the setting's default, which is stored in the tree. A section's lookup
// answers the first dictionary under its key, also when a plain value stands
// before it (both are written back); a section that holds no dictionary at
// all is replaced by an empty one. A file that exists but cannot be read whole is
// never written over: it is kept aside under its name and ".unreadable", and
// the run starts from the defaults; the message names the cause (empty, a
// folder, a named pipe, a device, too large, where its list is not well
// formed). A file the user may not read is the user's to mend: it stays
// where it is, the message says why, and the run uses the defaults without
// ever writing over it. A binary preference file is written
// back as binary, unless the binary form cannot hold what it holds (one key
// twice): then it is written as XML, which the reader takes as well, so that
// no setting is lost. A failed write is reported once, and again only after a
// write has succeeded in between.
//
// At a start that finds no preference file, the first version's preference
// file ("Kestrane Preferences", a Mac resource fork) is imported when it is
// there.
#include "core/plist/plist.h"
#include "prefs/PreferencesReporter.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class ResourceFork;

namespace MPreferences {

inline constexpr std::string_view kPreferencesFileName = "KestranePreferences.plist";
inline constexpr std::string_view kDefaultPreferencesFileName = "DefaultPreferences.plist";
inline constexpr std::string_view kLegacyPreferencesFileName = "Kestrane Preferences";
// The version every written preference file carries.
inline constexpr std::string_view kPrefsVersion = "2.0.0";
// Added to the name of a preference file that could not be read, to keep it.
inline constexpr std::string_view kUnreadableSuffix = ".unreadable";

// Where the files are.
struct PreferenceFolders
{
    std::filesystem::path dataFolder; // made when missing
    std::filesystem::path resourcesFolder;
    // Where the first version's preference file may be; empty for nowhere.
    std::filesystem::path legacyFolder;
};

// The preference file as loaded, for the whole run.
extern std::unique_ptr<plist> prefsPlist;
// The "PrefsVersion" the file held (or the first version's file).
extern std::string gPrefsVersion;
// The pane the preferences window showed last: 0 General, 1 Print,
// 2 Software Update.
extern std::int32_t gLastPrefsPane;
// Whether the preferences window is open.
extern bool gPreferencesWindowVisible;
// Whether the failed write that last happened has been reported; cleared by
// a write that succeeds.
extern bool gWriteFailureReported;

// The start-up load: makes the settings folder, loads the preference file (or the
// default file), imports the first version's file when no preference file
// was there, saves the file once that is done, and assigns every setting.
void ReadPreferences(const PreferenceFolders& folders);
// When a write happens: while the program runs on, or as it quits, when a
// message says nothing of the time until it quits and the save is tried once
// more after the message is answered.
enum class WriteMoment { Running, Quitting };
// Copies the settings into the tree and saves it. False, with errorString(),
// when the file could not be written (the settings stay in force). The
// message of a failure gives the remedy of its cause: a full disk, a folder
// or file that may not be written, something else in the file's place.
bool WritePreferences(WriteMoment moment = WriteMoment::Running);
// Why the last write failed; empty after one that succeeded.
const std::string& errorString();

// Tree to settings, each as the preferences window shows it, a missing
// value's default stored in the tree; then the recent list, when the tree
// has one (its first array).
void SavePlistToPrefs();
// Settings to tree, in memory only. A setting that still holds the value
// SavePlistToPrefs gave it leaves its key as the file held it (another type
// or spelling, or a value the setting stands in for, included); the others
// are written with their own type.
void SavePrefsToPlist();
// Forgets the values SavePlistToPrefs gave, for a tree read anew: until it
// runs again every setting is written.
void ForgetValuesRead();
// Writes the recent list into `root` as SavePrefsToPlist writes it.
void WriteRecentList(plistDict& root);

// "1.5.1" as 151: the dots removed, a text of one or two characters filled
// up to three with zeros, then its leading number (0 when it has none).
std::int32_t VersionStringToNumber(std::string_view text);

// ---- The first version's preference file ----------------------------------

// Imports the settings the file's version holds. Reports through the
// reporter what it could not read, and never stops the start-up.
void ReadResourceforkPrefs(const std::filesystem::path& legacyFile);
// Hands the bytes of one resource to its parser; a missing or empty resource
// changes nothing.
void ReadResource(const ResourceFork& fork, std::string_view type, std::int16_t number);
// Each applies the effect of the resource `number` of its type; false, with
// nothing changed, when the bytes do not hold what the resource must.
bool ParseResourceString(std::string_view bytes, std::int32_t number);
bool ParseResourceBoolean(std::string_view bytes, std::int32_t number);
bool ParseResourceInteger(std::string_view bytes, std::int32_t number);

// ---- Reports ------------------------------------------------------------------

// The reporter (none: nothing is shown); answers the one it replaces. The
// caller keeps ownership.
PreferencesReporter* SetReporter(PreferencesReporter* reporter);
PreferencesReporter* Reporter();

} // namespace MPreferences
