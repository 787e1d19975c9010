// The operations of the lease window that are still to be built: the list
// is printed for people to read, and checked against the bodies, so that an
// operation cannot be built without leaving the list or be listed while
// built.
#include "LeaseWindowTestSupport.h"

#include "ui/leasewindow/LeaseWindowDocument.h"
#include "ui/leasewindow/UnbuiltOperations.h"

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <functional>
#include <iostream>
#include <set>

namespace {

struct ScratchPainter
{
    QImage image {16, 16, QImage::Format_ARGB32_Premultiplied};
    QPainter g {&image};
};

// The window events and handlers that are built.
const std::set<std::string> kBuiltHandlers = {
    // clang-format off
    "PopupCPY_MouseEnter", "PopupFirstDate_Open", "CanvasTValueCompatibility_Open",
    "Event_Open",          "Event_Resizing",      "Event_Resized",
    // The results display: the schedule and information lists, the result
    // buttons and the clipboard, the compute options in words.
    "TabPanelLease_Change",
    "ListSchedule_LostFocus",
    "ListSchedule_DragRow",
    "ListSchedule_GotFocus",
    "ListSchedule_CellBackgroundPaint",
    "ListSchedule_Open",
    "ListSchedule_MouseDown",
    "ListInfo_LostFocus",
    "ListInfo_DragRow",
    "ListInfo_CellBackgroundPaint",
    "ListInfo_GotFocus",
    "ListInfo_Open",
    "ListInfo_MouseDown",
    "AsTextField_GotFocus",
    "BevelButtonResult_Open",
    "BevelButtonResult_MouseEnter",
    "BevelButtonResult_Action",
    "ListInfoDates",
    "ClipBoardCopy",
    "ListInfoRates",
    "UpdateResults",
    "ListInfoGeneralOptions",
    "ListInfoPaymentOptions",
    "ListInfoPoints",
    "ListInfoResidual",
    "SelectAllList",
    "ListInfoSetup",
    "ListInfoUpdateAll",
    "ListInfoAPR",
    "UpdateListScheduleAndResults",
    "IsPayment",
    "AdjustColumnsListSchedule",
    "IsEscrowColumnShown",
    "SetupColumnsListSchedule",
    "IsSpecialPayment",
    "IsRegularPayment",
    "DaycountDescription",
    "DaycountDescriptionLabel",
    "ComputeMethodDescription",
    "DisplayText",
    // clang-format on
};

} // namespace

// Calls the window's own operations, as the code that later uses them will.
struct WLeaseProbe
{
    using Call = std::function<void(WLease&)>;

    static std::vector<std::pair<std::string, Call>> Methods()
    {
        return {
            {"ShowMe", [](WLease& w) { w.ShowMe(std::filesystem::path("x.qwkv")); }},
            {"Save", [](WLease& w) { w.Save(std::filesystem::path("x.qwkv")); }},
            {"SetupPopupCPY", [](WLease& w) { w.SetupPopupCPY(0); }},
            {"CheckEditLeasePmtsProperties", [](WLease& w) { w.CheckEditLeasePmtsProperties(); }},
            {"CheckEditLeaseAmountProperties",
             [](WLease& w) { w.CheckEditLeaseAmountProperties(); }},
            {"EventsChanged", [](WLease& w) { w.EventsChanged(); }},
            {"ListInfoDates", [](WLease& w) { w.ListInfoDates(); }},
            {"SetCPYIndex", [](WLease& w) { w.SetCPYIndex(0); }},
            {"InputFilled", [](WLease& w) { w.InputFilled(); }},
            {"ClipBoardCopy", [](WLease& w) { w.ClipBoardCopy(false, 0); }},
            {"UpdateRead", [](WLease& w) { w.UpdateRead(); }},
            {"SaveChanges", [](WLease& w) { w.SaveChanges(false); }},
            {"AskSaveFile", [](WLease& w) { w.AskSaveFile(); }},
            {"ListInfoRates", [](WLease& w) { w.ListInfoRates(); }},
            {"CalculateLease", [](WLease& w) { w.CalculateLease(); }},
            {"ShowSeasonal", [](WLease& w) { w.ShowSeasonal(); }},
            {"UpdateResults", [](WLease& w) { w.UpdateResults(); }},
            {"InputChanged", [](WLease& w) { w.InputChanged(); }},
            {"ReadBinary", [](WLease& w) { w.ReadBinary(); }},
            {"ShowStepUps", [](WLease& w) { w.ShowStepUps(); }},
            {"CheckTestStringWidth", [](WLease& w) { w.CheckTestStringWidth(QString()); }},
            {"ShortenString", [](WLease& w) { w.ShortenString(QString()); }},
            {"ShowAdvance", [](WLease& w) { w.ShowAdvance(); }},
            {"ShowStepDowns", [](WLease& w) { w.ShowStepDowns(); }},
            {"SetEditLeaseAmountProperties", [](WLease& w) { w.SetEditLeaseAmountProperties(); }},
            {"ShowResidual", [](WLease& w) { w.ShowResidual(); }},
            {"OptionsResetAll", [](WLease& w) { w.OptionsResetAll(); }},
            {"ClearResults", [](WLease& w) { w.ClearResults(); }},
            {"ShowSheet", [](WLease& w) { w.ShowSheet(0); }},
            {"ResetInputDate", [](WLease& w) { w.ResetInputDate(); }},
            {"ResetInputValues", [](WLease& w) { w.ResetInputValues(); }},
            {"SetEditLeasePmtsProperties", [](WLease& w) { w.SetEditLeasePmtsProperties(); }},
            {"OptionsClearAll", [](WLease& w) { w.OptionsClearAll(); }},
            {"GetDocFileLocked", [](WLease& w) { w.GetDocFileLocked(); }},
            {"ShowLeaseOptions", [](WLease& w) { w.ShowLeaseOptions(); }},
            {"DateProperties", [](WLease& w) { w.DateProperties(QString()); }},
            {"ListInfoGeneralOptions", [](WLease& w) { w.ListInfoGeneralOptions(); }},
            {"ListInfoPaymentOptions", [](WLease& w) { w.ListInfoPaymentOptions(); }},
            {"ListInfoPoints", [](WLease& w) { w.ListInfoPoints(); }},
            {"InputDatesFilled", [](WLease& w) { w.InputDatesFilled(); }},
            {"ListInfoResidual", [](WLease& w) { w.ListInfoResidual(); }},
            {"SelectAllList", [](WLease& w) { w.SelectAllList(0); }},
            {"SetDateContents", [](WLease& w) { w.SetDateContents(0, QString(), false); }},
            {"AskSaveChanges", [](WLease& w) { w.AskSaveChanges(QString(), false); }},
            {"ListInfoSetup", [](WLease& w) { w.ListInfoSetup(); }},
            {"ReadPlist", [](WLease& w) { w.ReadPlist(std::filesystem::path("x.qwkv")); }},
            {"UpdateOptionButtons", [](WLease& w) { w.UpdateOptionButtons(); }},
            {"DoDefermentClick", [](WLease& w) { w.DoDefermentClick(); }},
            {"ListInfoUpdateAll", [](WLease& w) { w.ListInfoUpdateAll(); }},
            {"AskSavePallardBinary", [](WLease& w) { w.AskSavePallardBinary(); }},
            {"ListInfoAPR", [](WLease& w) { w.ListInfoAPR(); }},
            {"OpenBinary", [](WLease& w) { w.OpenBinary(std::filesystem::path("x.qwkv")); }},
            {"UpdateListScheduleAndResults", [](WLease& w) { w.UpdateListScheduleAndResults(); }},
            {"PrintCountPages",
             [](WLease& w) {
                 ScratchPainter scratch;
                 w.PrintCountPages(scratch.g);
             }},
            {"PrintResults", [](WLease& w) { w.PrintResults(); }},
            {"IsPayment", [](WLease& w) { w.IsPayment(QString()); }},
            {"UpdatePercentagesRounding", [](WLease& w) { w.UpdatePercentagesRounding(); }},
            {"RefreshFieldsAndListBoxes", [](WLease& w) { w.RefreshFieldsAndListBoxes(); }},
            {"PrintTitle",
             [](WLease& w) {
                 ScratchPainter scratch;
                 w.PrintTitle(scratch.g);
             }},
            {"PrintHeaders",
             [](WLease& w) {
                 ScratchPainter scratch;
                 w.PrintHeaders(scratch.g);
             }},
            {"PrintCountInfoLines", [](WLease& w) { w.PrintCountInfoLines(); }},
            {"AdjustColumnsListSchedule", [](WLease& w) { w.AdjustColumnsListSchedule(); }},
            {"IsEscrowColumnShown", [](WLease& w) { w.IsEscrowColumnShown(); }},
            {"IsRateColumnShown", [](WLease& w) { w.IsRateColumnShown(); }},
            {"SetupColumnsListSchedule", [](WLease& w) { w.SetupColumnsListSchedule(); }},
            {"IsSpecialPayment", [](WLease& w) { w.IsSpecialPayment(QString()); }},
            {"IsRegularPayment", [](WLease& w) { w.IsRegularPayment(QString()); }},
            {"SetLeaseValues", [](WLease& w) { w.SetLeaseValues(); }},
            {"GetLeaseValues", [](WLease& w) { w.GetLeaseValues(); }},
            {"OpenPlist", [](WLease& w) { w.OpenPlist(std::filesystem::path("x.qwkv")); }},
            {"DaycountDescription", [](WLease& w) { w.DaycountDescription(); }},
            {"DaycountDescriptionLabel", [](WLease& w) { w.DaycountDescriptionLabel(); }},
            {"ComputeMethodDescription", [](WLease& w) { w.ComputeMethodDescription(0); }},
            {"DisplayText", [](WLease& w) { w.DisplayText(0, 0, 0, 0); }},
            {"GetLeaseData", [](WLease& w) { w.GetLeaseData(QString(), 0); }},
            {"SetLeaseData", [](WLease& w) { w.SetLeaseData(QString(), 0); }},
            {"SetLeasePayments", [](WLease& w) { w.SetLeasePayments(QString()); }},
            {"GetLeasePayments", [](WLease& w) { w.GetLeasePayments(QString()); }},
            {"GetLeasePrinting", [](WLease& w) { w.GetLeasePrinting(); }},
            {"SetLeasePrinting", [](WLease& w) { w.SetLeasePrinting(); }},
            {"SetLeaseComputeOptions", [](WLease& w) { w.SetLeaseComputeOptions(); }},
            {"GetLeaseComputeOptions", [](WLease& w) { w.GetLeaseComputeOptions(); }},
            {"UpdateAmountsRounding", [](WLease& w) { w.UpdateAmountsRounding(); }},
            {"CheckTValueCompatibilityCPY", [](WLease& w) { w.CheckTValueCompatibilityCPY(0); }},
            {"CheckTValueCompatibilityCM", [](WLease& w) { w.CheckTValueCompatibilityCM(); }},
            {"CheckTValueCompatibilityPPY", [](WLease& w) { w.CheckTValueCompatibilityPPY(0); }},
            {"UpdateCanvasTValueCompatibility",
             [](WLease& w) { w.UpdateCanvasTValueCompatibility(); }},
            {"ExportDialog", [](WLease& w) { w.ExportDialog(); }},
            {"ExportWord", [](WLease& w) { w.ExportWord(std::filesystem::path("x.qwkv")); }},
            {"ExportExcel", [](WLease& w) { w.ExportExcel(std::filesystem::path("x.qwkv")); }},
            {"ExportText", [](WLease& w) { w.ExportText(std::filesystem::path("x.qwkv")); }},
            {"ExportTextSetup", [](WLease& w) { w.ExportTextSetup(); }},
            {"ExportPallardPlist",
             [](WLease& w) { w.ExportPallardPlist(std::filesystem::path("x.qwkv")); }},
            {"SetDefaultValues", [](WLease& w) { w.SetDefaultValues(); }},
        };
    }

    static std::vector<std::pair<std::string, Call>> WindowEvents()
    {
        return {
            {"Event_Deactivate", [](WLease& w) { w.Event_Deactivate(); }},
            {"Event_EnableMenuItems", [](WLease& w) { w.Event_EnableMenuItems(); }},
            {"Event_Activate", [](WLease& w) { w.Event_Activate(); }},
            {"Event_CancelClose", [](WLease& w) { w.Event_CancelClose(false); }},
        };
    }
};

TEST(LeaseWindowUnbuilt, TheListNamesEveryUnbuiltOperationAndNoOther)
{
    std::cout << "Lease window operations not built yet (" << UnbuiltOperations::Names().size()
              << "):\n";
    for (std::string_view name : UnbuiltOperations::Names())
        std::cout << "  " << name << "\n";

    // A menu bar with the items the window binds, so that the menu handlers
    // can be chosen.
    QMenuBar* bar = LeaseWindowTestSupport::MenuBarWith(QStringLiteral("All"),
                                                        LeaseWindowTestSupport::BoundMenuItems());
    const QMenu* menu = bar->findChild<QMenu*>(QStringLiteral("All"));
    WLease window(bar);

    // Everything the window can run: its bound handlers, its menu handlers,
    // its window events and its own methods.
    std::vector<std::pair<std::string, std::function<void()>>> operations;
    for (const EventBindings::Binding& binding : window.Bindings().All())
        operations.emplace_back(binding.handler.toStdString(), binding.raise);
    ASSERT_EQ(window.MenuBindings().size(), 20u);
    for (const WLease::MenuBinding& binding : window.MenuBindings()) {
        QAction* item = menu->findChild<QAction*>(binding.item);
        operations.emplace_back(binding.handler.toStdString(), [item] { item->trigger(); });
    }
    for (const auto& [name, call] : WLeaseProbe::WindowEvents())
        operations.emplace_back(name, [&window, call = call] { call(window); });
    for (const auto& [name, call] : WLeaseProbe::Methods())
        operations.emplace_back(name, [&window, call = call] { call(window); });

    std::set<std::string> unbuilt;
    for (const auto& [name, call] : operations) {
        SCOPED_TRACE(name);
        const std::size_t before = UnbuiltOperations::TimesReached(name);
        call();
        const bool reported = UnbuiltOperations::TimesReached(name) > before;
        EXPECT_EQ(reported, UnbuiltOperations::IsListed(name));
        EXPECT_NE(reported, kBuiltHandlers.count(name) > 0);
        if (reported)
            unbuilt.insert(name);
    }
    // Every listed name was found unbuilt among the operations.
    const std::set<std::string> listed(UnbuiltOperations::Names().begin(),
                                       UnbuiltOperations::Names().end());
    EXPECT_EQ(unbuilt, listed);
    EXPECT_EQ(listed.size(), UnbuiltOperations::Names().size());
}

TEST(LeaseWindowUnbuilt, BuiltOperationsReportNothing)
{
    WLease window;
    UnbuiltOperations::ResetCounts();
    window.windowDocument().SetDirty(true);
    window.SetTheme(1);
    window.CancelQuit();
    EXPECT_FALSE(window.GetDocFile().has_value());
    for (std::string_view name : UnbuiltOperations::Names())
        EXPECT_EQ(UnbuiltOperations::TimesReached(name), 0u) << name;
}
