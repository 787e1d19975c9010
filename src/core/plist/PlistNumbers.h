#pragma once
// Number texts of property-list values. Documents hold numbers with "." as
// decimal separator and no grouping, whatever the user's number format, and
// with enough digits to read back the very same value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace PlistNumbers {

// The shortest text that reads back as exactly `value`: plain decimals for
// everyday magnitudes, an exponent ("1e+300") beyond them. "nan", "inf" and
// "-inf" for values that are no number.
std::string RoundTripText(double value);

// A whole number in plain digits, with "-" before a negative one; a value
// with a fraction falls back to RoundTripText.
std::string IntegerText(double value);

// `value` rounded to `decimals` decimals (held within 0 to 15), trailing zeros
// kept; whole-number part and decimals together stay within 15 digits, and a
// value whose whole part has more falls back to RoundTripText. A value that
// rounds to zero carries no minus sign.
std::string DecimalsText(double value, std::int32_t decimals);

// The decimal number at the start of a text, "." as decimal point, with an
// optional sign and exponent; white space before it (space, tab, carriage
// return, line feed) is skipped. 0 when the text starts with no number or
// the number lies beyond a double's range.
double LeadingNumber(std::string_view text);

// The number a value text spells, read as LeadingNumber reads it but with
// what is not finite kept: a magnitude beyond a double's range is an
// infinity, and a text whose first word, after white space and one sign,
// begins with "nan" or "inf" in any letter case is NaN or an infinity, as
// the C library's strtod reads it: "nan", "NaN", "-nan", "nan(1)", "nanq",
// "inf", "+Inf", "-infinity". The getters read all of these as 0, as the
// property list stores them as texts; a reader that must tell them from 0
// asks here.
double SpelledNumber(std::string_view text);

// The one reading of a number element that every reader of a document or of
// the preference file takes, so that a value is a number in one file exactly
// when it is one in every other. The element is an integer, a real or a
// string (a number written as text), and its whole text, white space around
// it aside, is a decimal number: one optional sign, digits with "." as
// decimal point, an optional exponent; in an integer, one optional sign and
// digits only. The number is the one it spells when a double holds it,
// subnormal magnitudes included (1e-320, 4.9e-324). Nothing for anything
// else: another type, an empty text, a text that is no number or holds more
// than one, an integer with a fraction or an exponent ("36.7", "1e2"), a
// second sign ("+-0", "-+1", "++1"), "nan" and "inf" in any spelling, and a
// magnitude beyond a double's range either way (1e400, 1e-400), which no
// double holds and which reading as infinity or 0 would make a value the
// file does not hold.
std::optional<double> NumberElement(std::string_view type, std::string_view text);

// A number as a 32-bit integer: the fraction dropped, values beyond the range
// held at its ends, 0 for a value that is no number.
std::int32_t ToInt32(double value);

} // namespace PlistNumbers
