#pragma once
// The state of the update check: whether it runs at start-up, and what the
// last check found. Kept in the preference file under "Updates"; the update
// check writes its outcome here and the next write of the preferences keeps
// it.
#include <cstdint>
#include <string>

namespace MacPADConstants {

// The outcome of a version check.
inline constexpr std::int32_t kUpToDate = 0;
inline constexpr std::int32_t kNoAddressOrVersion = 1; // nothing to ask or compare with
inline constexpr std::int32_t kClientError = 2;        // the HTTP client failed
inline constexpr std::int32_t kNoVersionFile = 3;      // status 404, or no XML in the answer
inline constexpr std::int32_t kNoVersionInAnswer = 4;
inline constexpr std::int32_t kNewerVersion = 5;
inline constexpr std::int32_t kNeverChecked = 9; // no check ever produces it

// Check for a newer version silently at every start-up.
extern bool gCheckForUpdates;
// The outcome of the last attempt.
extern std::int32_t gCheckForUpdatesCode;
// When the last attempt ended, in seconds since 1 January 1904, 00:00 local
// time; 0 when none has.
extern double gCheckForUpdatesDateTime;
// The newer version the last successful check found, its first download
// address and its download size as the version file states it. A check that
// finds no newer version empties the version; a failed check leaves all three.
extern std::string gCheckForUpdatesNewVersion;
extern std::string gCheckForUpdatesNewVersionURL;
extern std::string gCheckForUpdatesNewVersionSize;

} // namespace MacPADConstants
