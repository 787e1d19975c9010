/*
 * Holds one program-wide list of localized strings, which is empty of any list until the first
 * load and replaced by each later one.
 */
#include "texts/MLocalizedStrings.h"

#include "core/platform/QWCarbonReplacements.h"
#include "core/plist/plist.h"

#include <memory>

namespace MLocalizedStrings {
namespace {

std::unique_ptr<plist> gLocalizedStrings;

} // namespace

// The module keeps ownership. A later load destroys the list behind this pointer, so fetch it
// again rather than storing it.
const plist* localizedStrings()
{
    return gLocalizedStrings.get();
}

void ReadLocalizedStrings()
{
    ReadLocalizedStrings(QWCarbonReplacements::QWBundleResourceFolder());
}

void ReadLocalizedStrings(const std::filesystem::path& resourcesFolder)
{
    // The new list is built completely before the old one is released.
    gLocalizedStrings = std::make_unique<plist>(resourcesFolder / "LocalizedStrings.plist");
}

} // namespace MLocalizedStrings
