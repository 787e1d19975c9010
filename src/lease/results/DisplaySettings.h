#pragma once
// The user's settings that the texts of a lease's results depend on beyond
// the lease record (which gives the decimals and the compute options).
// Numbers take the user's separators from MNumberFormatting; the window
// hands the date order in, read at the edge from MDates::gSystemFormat.
#include <string>

struct DisplaySettings
{
    // The short-date order and separator, one of the six order texts.
    std::string dateFormat = "[dd/mm/yyyy]";
};
