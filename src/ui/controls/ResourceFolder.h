#pragma once
// Where the application's resources live: the "Resources" folder beside the
// folder of the executable, or the folder named by KESTRANE_RESOURCES.
#include <QString>

namespace ResourceFolder {

// KESTRANE_RESOURCES when it is set and not empty, else
// "<folder of the executable>/../Resources". Whether the folder exists is left
// to the caller, which tests the entries it takes from it.
QString Path();

} // namespace ResourceFolder
