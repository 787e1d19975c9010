#pragma once
// A row of the tests that have one step of a write refused as a full disk, a
// read-only file system or a lost quota refuses it: the step, the system's
// error number, and what the failure then says.
#include "core/platform/WriteCalls.h"

#include <string>

namespace TestFiles {

struct RefusedStep
{
    WriteCalls::Step step;
    int errorNumber;
    std::string says;
};

} // namespace TestFiles
