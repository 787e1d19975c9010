#pragma once
// Carries the dates of a binary property list past libplist, whose calls hand
// a date over and take one in as whole seconds of 32 bits: a date before
// 13 December 1932 or after 19 January 2069 would change, and a fraction of
// a second would be cut. libplist keeps the eight bytes of a date as they
// are, so each date goes through it as the number of its place in a list of
// the dates' own seconds, and is put back from that list on either side.
#include "core/plist/PlistBinaryShape.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace PlistBinaryDates {

// The most dates a list may carry: a place is handed over in 32 bits.
constexpr std::size_t kMaxDates = 0x7FFFFFFF;

// `bytes` with the eight bytes of the n-th of `dates` (as the shape walk
// found them, at most kMaxDates) holding n, for libplist to read in its
// place. The walk let through only a list in which no other object reads a
// date's eight bytes, so that no other object changes.
std::string WithPlaces(std::string_view bytes,
                       const std::vector<PlistBinaryShape::Tree::Date>& dates);

// The seconds of the date libplist read as `place` seconds.
std::optional<double> SecondsAt(const std::vector<PlistBinaryShape::Tree::Date>& dates,
                                std::int32_t place);

// Puts into `bytes`, a binary list libplist made from a tree whose n-th date
// it was handed as n seconds, the seconds `seconds[n]` of each date. False
// when the list does not hold each place once.
bool PutSeconds(std::string& bytes, const std::vector<double>& seconds);

} // namespace PlistBinaryDates
