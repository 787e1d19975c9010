/*
 * Turns the running kernel's release text into a version, as text and as one integer that can be
 * compared. The release comes from uname, its leading dot-separated numbers are cut out, and those
 * are then weighted and added up. Both system results are kept in function-local statics, so a
 * first query that fails stays empty text and 0 for the whole run.
 */
#include "app/Carbon.h"

#include <sys/utsname.h>

#include <charconv>
#include <limits>

namespace Carbon {
namespace {

// The leading digits of a text as a number; 0 when it starts with none.
std::int32_t LeadingNumber(std::string_view text)
{
    // Testing for a digit first keeps out a minus sign, which from_chars would accept.
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return 0;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    // Digits too large for 32 bits count as 0 too.
    return error == std::errc() ? value : 0;
}

// The version part of a release text such as "6.1.0-18-amd64": up to three
// dot-separated numbers.
std::string VersionPart(std::string_view release)
{
    std::string version;
    int parts = 0;
    std::size_t at = 0;
    while (parts < 3 && at < release.size() && release[at] >= '0' && release[at] <= '9') {
        std::size_t end = at;
        while (end < release.size() && release[end] >= '0' && release[end] <= '9')
            ++end;
        // The dot is written only once another number follows, so "6.1.-rc" gives "6.1" with no
        // dot at the end.
        if (parts > 0)
            version += '.';
        version.append(release.substr(at, end - at));
        ++parts;
        if (end >= release.size() || release[end] != '.')
            break;
        at = end + 1;
    }
    return version;
}

} // namespace

std::string GetSystemVersionFromGestalt()
{
    struct utsname system
    {
    };
    if (::uname(&system) != 0)
        return {};
    const std::string version = VersionPart(system.release);
    if (version.empty() || LeadingNumber(version) == 0)
        return {};
    return version;
}

std::string SystemVersionAsString()
{
    static const std::string version = GetSystemVersionFromGestalt();
    return version;
}

std::int32_t VersionAsInteger(std::string_view text)
{
    // The sum is held in 64 bits because a first part such as 300000 makes 3000000000, which is
    // capped below at 2147483647; "6.1.0" gives 60100.
    std::int64_t value = 0;
    const std::int64_t weights[3] = {10000, 100, 1};
    for (int part = 0; part < 3 && !text.empty(); ++part) {
        const std::size_t dot = text.find('.');
        value += weights[part] * LeadingNumber(text.substr(0, dot));
        if (dot == std::string_view::npos)
            break;
        text.remove_prefix(dot + 1);
    }
    constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value > kMax ? kMax : value);
}

std::int32_t SystemVersionAsInt()
{
    static const std::int32_t version = VersionAsInteger(SystemVersionAsString());
    return version;
}

bool IsTiger()
{
    return true;
}

} // namespace Carbon
