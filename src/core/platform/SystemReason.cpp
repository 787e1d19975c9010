#include "core/platform/SystemReason.h"

#include <system_error>

namespace SystemReason {

std::string Text(int errorNumber)
{
    if (errorNumber == 0)
        return {};
    return std::generic_category().message(errorNumber);
}

std::string Appended(std::string message, int errorNumber)
{
    const std::string reason = Text(errorNumber);
    if (!reason.empty())
        message += ": " + reason;
    return message;
}

} // namespace SystemReason
