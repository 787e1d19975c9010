/*
 * Assembles the About text from a fixed description and the two address constants, so a changed
 * address needs no edit here.
 */
#include "texts/ResourceStrings.h"

#include "texts/MStandardStrings.h"

namespace ResourceStrings {

std::string SetupAboutText(std::int32_t /*unused*/)
{
    // Paragraphs are separated by two of these, the address lines by one.
    const std::string cr = MStandardStrings::sCR();
    const std::string description =
        "Kestrane enables you to quickly set up and calculate complex leases using an intuitive "
        "and flexible interface." +
        cr + cr +
        "Its many options let you structure a lease in such a way that almost any situation can "
        "be covered.";
    return description + cr + cr + "Web site: " + std::string(kWebSite) + cr +
        "Support: " + std::string(kSupportEmail);
}

} // namespace ResourceStrings
