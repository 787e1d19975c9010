#pragma once
// Writing a lease value into a document node so that what was read is
// written back as read: when the entry the node held before (`before`, the
// same node when the key is updated in place, or the copy of a dictionary
// that is being rebuilt) still reads as the value the lease holds, that
// entry is kept with its type and text ("2.50", "<real>3</real>", "1e10",
// "nan", a text or a container in a code's place). Only a value the lease no
// longer holds as read is written in the writer's own form.
#include "core/plist/plistDict.h"

#include <cstdint>
#include <string_view>

namespace KeptAsRead {

// A code, written as a whole number. kNotACode is written only where the
// entry before is not there to say what it stood for.
void Code(plistDict& node, std::string_view key, std::int32_t code, plistDict& before);
// The same, writing `written` where the entry before is not kept: the form
// the writer gives a code it holds otherwise (a residual's count as 0 or 1).
void Code(plistDict& node, std::string_view key, std::int32_t code, std::int32_t written,
          plistDict& before);

// A number with its valid flag. A valid number is written as a real; one
// that is not valid is written as nothing (the key is removed), unless the
// entry before reads as not valid too (no finite number, a text, a
// container), which is kept: a value not valid stays so after a reopen.
void Number(plistDict& node, std::string_view key, double value, bool valid, plistDict& before);

// A percentage of the lease data (the rate, the points), which its field
// shows, and the window stores, rounded to the lease's percentage decimals:
// as Number, but the entry before is also kept while the lease holds the
// value read as its field shows it, so that 11.123456789 or 1e-320 stays
// as read until the user types another value.
void Percentage(plistDict& node, std::string_view key, double value, bool valid,
                std::int32_t decimals, plistDict& before);

// A count with its valid flag: as Number, written as a whole number.
void Count(plistDict& node, std::string_view key, double value, bool valid, plistDict& before);

// A value the record holds as a double that is used as a whole number (the
// decimals): a whole number is written as an integer, anything else as a
// real, so that 2.5 stays 2.5.
void Whole(plistDict& node, std::string_view key, double value, plistDict& before);

// A boolean: the entry before is kept while the reader's getter reads it as
// `value` (an <integer>1</integer> in a print flag reads as false).
void Boolean(plistDict& node, std::string_view key, bool value, plistDict& before);

// A text: the entry before is kept while the reader's getter reads it as
// `text`.
void Text(plistDict& node, std::string_view key, std::string_view text, plistDict& before);

// A day number written as a document date: the entry before is kept while
// the dates' reader takes it as that day (a day or month carried over, a
// year of any width, a text that is no date and reads as day 0).
void Date(plistDict& node, std::string_view key, std::int32_t day, plistDict& before);

// The entry before, whatever it holds, when there is one: every entry, when
// the file held the key twice.
void Keep(plistDict& node, std::string_view key, plistDict& before);

// The "Value" of an option row whose type (under `typeKey`) gives it no use
// (interest only, a type no row shows): the entry before is kept while the
// row's type is still the one it was read with.
void UnusedValue(plistDict& node, std::string_view typeKey, std::int32_t type, plistDict& before);

// The nested node under `key` of a node before, or the empty Missing() node
// when it holds none there.
plistDict& Nested(plistDict& before, std::string_view key);

} // namespace KeptAsRead
