#pragma once
// Texts of the legacy binary lease document are in the Mac Roman character
// set; inside the system every text is UTF-8.
#include <string>
#include <string_view>

namespace MacRoman {

// The UTF-8 form of a Mac Roman text. Bytes below 128 are ASCII and stay as
// they are (the carriage return of a note included); each byte from 128 on
// becomes its character of the Mac Roman table.
std::string ToUtf8(std::string_view text);

} // namespace MacRoman
