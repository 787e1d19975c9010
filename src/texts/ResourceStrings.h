#pragma once
// Texts the windows take from one place: the About text, the product's
// addresses, and the help tags.
#include <cstdint>
#include <string>
#include <string_view>

namespace ResourceStrings {

// The product's web site and support address, shown in the About text.
inline constexpr std::string_view kWebSite = "https://www.kestrane.example";
inline constexpr std::string_view kSupportEmail = "support@kestrane.example";

// The About window's text, lines ended by carriage returns, none after the
// last line. The argument is not read.
std::string SetupAboutText(std::int32_t unused);

// Every help tag of the windows passes through here, the one place that
// could adapt them; it answers the text unchanged.
inline std::string SetHelpTag(std::string text)
{
    return text;
}

} // namespace ResourceStrings
