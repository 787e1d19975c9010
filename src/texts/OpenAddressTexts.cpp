/*
 * Words the messages for a browser or mail program that could not be started, quoting the address
 * as given so the user can act on it by hand.
 */
#include "texts/OpenAddressTexts.h"

namespace OpenAddressTexts {

std::string NoBrowser(const std::string& address)
{
    return "The address \"" + address +
        "\" could not be opened: no web browser could be started. To go there, open the "
        "address in a web browser yourself.";
}

std::string NoMailProgram(const std::string& mailAddress)
{
    return "No mail program could be started to write to \"" + mailAddress +
        "\". To write, send a mail to that address yourself.";
}

} // namespace OpenAddressTexts
