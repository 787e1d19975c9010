/*
 * Hands each creator or type code to one observer shared by the whole process and touches no file;
 * while no observer is set, the calls do nothing.
 */
#include "core/platform/MacFileCodes.h"

#include <utility>

namespace MacFileCodes {
namespace {

Observer& CurrentObserver()
{
    // Local to the function, so it is constructed on first use, even by a static initialiser
    // elsewhere.
    static Observer observer;
    return observer;
}

void Report(std::string_view what, const std::filesystem::path& file, std::string_view code)
{
    if (const Observer& observer = CurrentObserver())
        observer(what, file, code);
}

} // namespace

void SetMacCreator(const std::filesystem::path& file, std::string_view code)
{
    Report("creator", file, code);
}

void SetMacType(const std::filesystem::path& file, std::string_view code)
{
    Report("type", file, code);
}

Observer SetObserver(Observer observer)
{
    return std::exchange(CurrentObserver(), std::move(observer));
}

} // namespace MacFileCodes
