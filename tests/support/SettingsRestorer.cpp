// Puts every settings global back after each test of the program it is built
// into, so the order the tests run in never matters.
#include "support/GuardRestorer.h"
#include "support/SettingsGuard.h"

namespace {

const bool kInstalled = InstallGuardRestorer<SettingsGuard>();

} // namespace
