/*
 * Defines the update check's shared state, starting out switched on, never checked and without a
 * newer version.
 */
#include "prefs/MacPADConstants.h"

namespace MacPADConstants {

bool gCheckForUpdates = true;
std::int32_t gCheckForUpdatesCode = kNeverChecked;
double gCheckForUpdatesDateTime = 0;
std::string gCheckForUpdatesNewVersion;
std::string gCheckForUpdatesNewVersionURL;
std::string gCheckForUpdatesNewVersionSize;

} // namespace MacPADConstants
