/*
 * Holds a fixed list of names and counts, for each name, the calls of Reached. The counts last for
 * the whole process and are shared by its callers, so a reading covers everything since the start
 * or the last ResetCounts.
 */
#include "ui/leasewindow/UnbuiltOperations.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <string>

namespace UnbuiltOperations {
namespace {

// In the order WLease declares them: control handlers, window events, menu
// handlers, public, own and private methods.
constexpr std::string_view kNames[] = {
    "CanvasTextWidth_Paint",
    "EventsChanged",
    "CheckTestStringWidth",
    "ShortenString",
    "PrintCountPages",
    "PrintTitle",
    "PrintHeaders",
    "PrintCountInfoLines",
    "IsRateColumnShown",
    "GetLeaseData",
    "SetLeaseData",
    "SetLeasePayments",
    "GetLeasePayments",
    "GetLeasePrinting",
    "SetLeasePrinting",
    "ExportWord",
    "ExportExcel",
    "ExportText",
    "ExportTextSetup",
    "ExportPallardPlist",
};

std::map<std::string, std::size_t, std::less<>>& Counts()
{
    // The transparent std::less<> lets find take a string_view without building a std::string.
    static std::map<std::string, std::size_t, std::less<>> counts;
    return counts;
}

} // namespace

std::span<const std::string_view> Names()
{
    return kNames;
}

bool IsListed(std::string_view name)
{
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

void Reached(std::string_view name)
{
    // With NDEBUG defined this check is gone, and an unlisted name is counted like the others.
    assert(IsListed(name) && "an unbuilt operation that the list does not name");
    auto& counts = Counts();
    auto found = counts.find(name);
    if (found == counts.end())
        counts.emplace(std::string(name), 1);
    else
        ++found->second;
}

std::size_t TimesReached(std::string_view name)
{
    const auto& counts = Counts();
    const auto found = counts.find(name);
    // A name not yet reported gives 0, and find, unlike operator[], adds no entry for it.
    return found == counts.end() ? 0 : found->second;
}

void ResetCounts()
{
    Counts().clear();
}

} // namespace UnbuiltOperations
