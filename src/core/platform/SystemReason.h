#pragma once
// The reason the system gives for a failed call, in its own words ("Permission
// denied", "Read-only file system", "No space left on device"), and the one
// way a message names a failure's reason, the system's or the writer's own:
// after the message and a colon.
#include <string>

namespace SystemReason {

// The system's text for an error number; empty for 0, which names no reason.
std::string Text(int errorNumber);

// `message` followed by ": " and the system's text for the error number, or
// `message` alone when the number names no reason.
std::string Appended(std::string message, int errorNumber);
// `message` followed by ": " and `reason`, or `message` alone when there is
// no reason.
std::string Appended(std::string message, const std::string& reason);

} // namespace SystemReason
