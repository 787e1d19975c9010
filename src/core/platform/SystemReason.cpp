/*
 * Turns an error number into text and joins it to a message; both Appended forms end in the one
 * taking text, which alone decides whether a colon is written.
 */
#include "core/platform/SystemReason.h"

#include <system_error>
#include <utility>

namespace SystemReason {

std::string Text(int errorNumber)
{
    if (errorNumber == 0)
        return {};
    return std::generic_category().message(errorNumber);
}

std::string Appended(std::string message, int errorNumber)
{
    return Appended(std::move(message), Text(errorNumber));
}

std::string Appended(std::string message, const std::string& reason)
{
    if (!reason.empty())
        message += ": " + reason;
    return message;
}

} // namespace SystemReason
