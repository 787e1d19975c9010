#pragma once
// The format version a lease document carries ("DocVersion"), compared with
// the one this program writes: only a document of a newer version may be one
// this program does not understand, which is what a refusal then says.
#include <string_view>

namespace DocumentVersion {

// Whether `read` names a newer version than `ours`. Versions are numbers
// separated by periods, then an optional stage of a letter and a number
// ("2.0.0b1"): the numbers compare by value (a missing one is 0), and a
// version with a stage comes before the same numbers without one. A text
// that starts with no digit names no version, and is not newer.
bool IsNewer(std::string_view read, std::string_view ours);

} // namespace DocumentVersion
