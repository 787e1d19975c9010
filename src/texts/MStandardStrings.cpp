/*
 * Supplies the shared captions and the line end as fresh strings.
 */
#include "texts/MStandardStrings.h"

namespace MStandardStrings {

std::string sOK()
{
    return "OK";
}

std::string sCancel()
{
    return "Cancel";
}

std::string sCR()
{
    return std::string(1, static_cast<char>(13));
}

} // namespace MStandardStrings
