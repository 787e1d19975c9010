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
    "EditLeaseDate_LostFocus",
    "EditLeaseDate_MouseEnter",
    "EditLeaseDate_GotFocus",
    "EditLeaseDate_Open",
    "EditLeaseDate_TextChange",
    "EditLeaseFirstPmtDate_MouseEnter",
    "EditLeaseFirstPmtDate_LostFocus",
    "EditLeaseFirstPmtDate_GotFocus",
    "EditLeaseFirstPmtDate_Open",
    "EditLeaseFirstPmtDate_TextChange",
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
    "TimerCalculateInput_Action",
    "CanvasTextWidth_Paint",
    "PopupCPY_Open",
    "PopupCPY_Change",
    "PopupPPY_Open",
    "PopupPPY_MouseEnter",
    "PopupPPY_Change",
    "ProgressCalculating_Open",
    "PopupFirstDate_MouseDown",
    "PopupFirstDate_ContextualMenuAction",
    "PopupFirstDate_MouseUp",
    "QWButtonOptions_Open",
    "QWButtonOptions_Action",
    "QWButtonOptions_MouseEnter",
    "QWButtonAdvance_Open",
    "QWButtonAdvance_MouseEnter",
    "QWButtonAdvance_Action",
    "QWButtonStepUp_Open",
    "QWButtonStepUp_MouseEnter",
    "QWButtonStepUp_Action",
    "QWButtonSeasonal_Open",
    "QWButtonSeasonal_MouseEnter",
    "QWButtonSeasonal_Action",
    "QWButtonStepDown_Open",
    "QWButtonStepDown_MouseEnter",
    "QWButtonStepDown_Action",
    "QWButtonResidual_Open",
    "QWButtonResidual_MouseEnter",
    "QWButtonResidual_Action",
    "EditLeaseAmount_GotFocus",
    "EditLeaseAmount_MouseEnter",
    "EditLeaseAmount_LostFocus",
    "EditLeaseAmount_TextChange",
    "EditLeaseAmount_Open",
    "EditLeasePoints_GotFocus",
    "EditLeasePoints_MouseEnter",
    "EditLeasePoints_LostFocus",
    "EditLeasePoints_TextChange",
    "EditLeasePoints_Open",
    "EditLeasePmts_GotFocus",
    "EditLeasePmts_MouseEnter",
    "EditLeasePmts_LostFocus",
    "EditLeasePmts_TextChange",
    "EditLeasePmts_Open",
    "EditLeaseRate_GotFocus",
    "EditLeaseRate_MouseEnter",
    "EditLeaseRate_LostFocus",
    "EditLeaseRate_TextChange",
    "EditLeaseRate_Open",
    "CheckUSRule_Action",
    "Event_Deactivate",
    "Event_EnableMenuItems",
    "Event_Activate",
    "Event_CancelClose",
    "EditSelectAll_Action",
    "FileSaveAs_Action",
    "ViewDetails_Action",
    "ViewAmortization_Action",
    "FileClose_Action",
    "FilePrint_Action",
    "ToolsAdvancePayments_Action",
    "ToolsStepUpPayments_Action",
    "ToolsSeasonalPayments_Action",
    "ToolsStepDownPayments_Action",
    "ToolsResidualPayment_Action",
    "ToolsClearPaymentOptions_Action",
    "ToolsResetPaymentOptions_Action",
    "ToolsComputeOptions_Action",
    "EditEnterCurrentDate_Action",
    "EditClear_Action",
    "FileSave_Action",
    "ViewInfoPrint_Action",
    "FileExport_Action",
    "FileSaveAsPallard_Action",
    "ShowMe",
    "Save",
    "SetupPopupCPY",
    "CheckEditLeasePmtsProperties",
    "CheckEditLeaseAmountProperties",
    "EventsChanged",
    "SetCPYIndex",
    "InputFilled",
    "UpdateRead",
    "SaveChanges",
    "AskSaveFile",
    "CalculateLease",
    "ShowSeasonal",
    "InputChanged",
    "ReadBinary",
    "ShowStepUps",
    "CheckTestStringWidth",
    "ShortenString",
    "ShowAdvance",
    "ShowStepDowns",
    "SetEditLeaseAmountProperties",
    "ShowResidual",
    "OptionsResetAll",
    "ClearResults",
    "ShowSheet",
    "ResetInputDate",
    "ResetInputValues",
    "SetEditLeasePmtsProperties",
    "OptionsClearAll",
    "GetDocFileLocked",
    "ShowLeaseOptions",
    "DateProperties",
    "InputDatesFilled",
    "SetDateContents",
    "AskSaveChanges",
    "ReadPlist",
    "UpdateOptionButtons",
    "DoDefermentClick",
    "AskSavePallardBinary",
    "OpenBinary",
    "PrintCountPages",
    "PrintResults",
    "UpdatePercentagesRounding",
    "RefreshFieldsAndListBoxes",
    "PrintTitle",
    "PrintHeaders",
    "PrintCountInfoLines",
    "IsRateColumnShown",
    "SetLeaseValues",
    "GetLeaseValues",
    "OpenPlist",
    "GetLeaseData",
    "SetLeaseData",
    "SetLeasePayments",
    "GetLeasePayments",
    "GetLeasePrinting",
    "SetLeasePrinting",
    "SetLeaseComputeOptions",
    "GetLeaseComputeOptions",
    "UpdateAmountsRounding",
    "CheckTValueCompatibilityCPY",
    "CheckTValueCompatibilityCM",
    "CheckTValueCompatibilityPPY",
    "UpdateCanvasTValueCompatibility",
    "ExportDialog",
    "ExportWord",
    "ExportExcel",
    "ExportText",
    "ExportTextSetup",
    "ExportPallardPlist",
    "SetDefaultValues",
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
