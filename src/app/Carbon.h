#pragma once
// Carbon: the version of the running system, worked out once per run.
//
// The program's own branches for older systems are not taken here: every
// system Kestrane runs on has what they wait for (the help book and its
// anchors), so IsTiger answers true whatever the version.
#include <cstdint>
#include <string>
#include <string_view>

namespace Carbon {

// "6.1.0": the first three numbers of the running kernel's release (fewer
// when it has fewer); empty when the system does not say or the first
// number is 0.
std::string GetSystemVersionFromGestalt();
// The same, asked once and kept.
std::string SystemVersionAsString();
// 10000 x the first part + 100 x the second + the third: "10.4" is 100400;
// a part that is not a number counts 0, the empty text gives 0.
std::int32_t VersionAsInteger(std::string_view text);
std::int32_t SystemVersionAsInt();
// True: the branches for systems from 10.4 on are the ones taken.
bool IsTiger();

} // namespace Carbon
