#pragma once
// The texts the payment options' descriptions are built from. Descriptions
// are one or more lines joined by a carriage return, never beginning or
// ending with one.
#include <cstdint>
#include <string>
#include <string_view>

namespace OptionTexts {

inline constexpr std::string_view kLineEnd = "\r";

// The value in the user's number format with its own decimals, as they are
// used: within 0..9 (LeaseDecimals::Held), whatever a document stored.
std::string Decimal(double value, std::int32_t decimals);

// A percentage of the lease amount, e.g. "12.5 % of equipment cost"; the
// blank after the sign is a no-break space.
std::string PercentOfCost(double pct, std::int32_t decimals);

// " payment" for exactly one, " payments" otherwise.
std::string_view PaymentWord(std::int32_t count);

} // namespace OptionTexts
