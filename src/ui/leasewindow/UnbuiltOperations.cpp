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
    "CheckPrintDetails_Action",
    "CheckPrintPreparedBy_Action",
    "CheckPrintPreparedFor_Action",
    "CheckPrintNote_Action",
    "EditPrintTitle_LostFocus",
    "EditPrintTitle_GotFocus",
    "EditPrintTitle_TextChange",
    "EditPrintDate_GotFocus",
    "EditPrintDate_LostFocus",
    "EditPrintDate_Open",
    "EditPrintDate_TextChange",
    "EditPrintBy_GotFocus",
    "EditPrintBy_LostFocus",
    "EditPrintBy_TextChange",
    "EditPrintFor_LostFocus",
    "EditPrintFor_GotFocus",
    "EditPrintFor_TextChange",
    "EditPrintNote_TextChange",
    "EditPrintNote_Open",
    "EditPrintNote_GotFocus",
    "EditPrintNote_LostFocus",
    "CheckPrintAmortization_Action",
    "CheckPrintRate_Action",
    "CheckPrintTitle_Action",
    "CheckPrintDate_Action",
    "CanvasTextWidth_Paint",
    "Event_EnableMenuItems",
    "EditSelectAll_Action",
    "FileSaveAs_Action",
    "ViewDetails_Action",
    "ViewAmortization_Action",
    "FileClose_Action",
    "FilePrint_Action",
    "EditClear_Action",
    "FileSave_Action",
    "ViewInfoPrint_Action",
    "FileExport_Action",
    "FileSaveAsPallard_Action",
    "EventsChanged",
    "CheckTestStringWidth",
    "ShortenString",
    "AskSavePallardBinary",
    "PrintCountPages",
    "PrintResults",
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
    "ExportDialog",
    "ExportWord",
    "ExportExcel",
    "ExportText",
    "ExportTextSetup",
    "ExportPallardPlist",
};

std::map<std::string, std::size_t, std::less<>>& Counts()
{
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
    return found == counts.end() ? 0 : found->second;
}

void ResetCounts()
{
    Counts().clear();
}

} // namespace UnbuiltOperations
