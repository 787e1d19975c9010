// Puts every global of the preferences back after each test of the program
// it is built into, so the order the tests run in never matters.
#include "support/GuardRestorer.h"
#include "support/PreferencesGuard.h"

namespace {

const bool kInstalled = InstallGuardRestorer<PreferencesGuard>();

} // namespace
