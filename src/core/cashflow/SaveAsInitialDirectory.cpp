/*
 * Defines the remembered folder, which starts disengaged, not as an empty path.
 */
#include "core/cashflow/SaveAsInitialDirectory.h"

namespace MGlobalsAndConstants {

std::optional<std::filesystem::path> gSaveAsInitialDirectory;

} // namespace MGlobalsAndConstants
