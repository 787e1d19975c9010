/*
 * Writes a count of days as years, months and days, on a year of 360 days and months of 30.
 */
#include "lease/model/LeaseModel.h"

namespace {

// "1 year", "2 years"; empty for 0.
std::string Counted(std::int32_t count, const char* singular)
{
    if (count == 0)
        return {};
    std::string text = std::to_string(count) + " " + singular;
    if (count > 1)
        text += "s";
    return text;
}

} // namespace

std::string LeaseModel::CalculateDuration(std::int32_t days)
{
    if (days < 0)
        return {};
    // All three parts are empty for 0, which would leave no text.
    if (days == 0)
        return "zero days";

    std::string text;
    // 400 days give 1 year with 40 left, so "1 year, 1 month, 10 days".
    const std::string parts[] = {Counted(days / 360, "year"), Counted(days % 360 / 30, "month"),
                                 Counted(days % 360 % 30, "day")};
    for (const std::string& counted : parts) {
        if (counted.empty())
            continue;
        if (!text.empty())
            text += ", ";
        text += counted;
    }
    return text;
}
