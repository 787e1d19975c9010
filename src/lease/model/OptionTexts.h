#pragma once
// The texts the payment options' descriptions are built from. Descriptions
// are one or more lines joined by a carriage return, never beginning or
// ending with one.
//
// A description names each code by the words of the row its sheet shows
// for it; a code no row shows (a document may hold any) is named
// CodedLists::kUnknownName, never by its number or by a row standing in
// for it, and its line is kept.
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

// A count a row of the list (OptionLists) shows, in digits; any other
// count is unknown.
std::string Count(std::int32_t list, std::int32_t count);

// The name of the row of the list that carries the code, else unknown.
std::string Name(std::int32_t list, std::int32_t code);

// When the residual falls due: "on normal end date", "one period after
// last", "on last payment date", else unknown.
std::string ResidualTiming(std::int32_t occurs);

} // namespace OptionTexts
