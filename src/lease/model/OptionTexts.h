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

// The words after a percentage of the lease amount's sign.
inline constexpr std::string_view kOfEquipmentCost = " of equipment cost";

// A percentage of the lease amount, e.g. "12.5 % of equipment cost", with
// plain blanks, so that the texts and exports it goes into read and search
// as written.
std::string PercentOfCost(double pct, std::int32_t decimals);

// The text with the blank after the sign of each percentage of the lease
// amount made a no-break space (U+00A0): the printed page closes up a blank
// after a percent sign, and "10 %of equipment cost" would lose its word
// break. Only the printed page takes it.
std::string KeepPercentOfCostBlank(std::string text);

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
