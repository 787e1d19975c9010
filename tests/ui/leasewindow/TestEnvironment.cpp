// The lease window tests run in the look Kestrane sets at start-up.
#include "LeaseWindowTestSupport.h"

namespace {

[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new LeaseWindowTestSupport::DesktopLookEnvironment);

} // namespace
