// The operations of the lease window that are still to be built: the list
// is printed for people to read, and checked against the bodies, so that an
// operation cannot be built without leaving the list or be listed while
// built.
#include "LeaseWindowTestSupport.h"
#include "OptionSheetScripts.h"

#include "RecordingReportCommands.h"
#include "support/RecordingAlertPresenter.h"
#include "support/RecordingChoicePresenter.h"
#include "ui/controls/MAlerts.h"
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

// A painter on a small image of its own, for the operations that take a QPainter. What they draw
// is thrown away, as the test asks only whether the call was reported as unbuilt.
struct ScratchPainter
{
    // The image must stay declared before the painter: members are made in this order and
    // destroyed in reverse, so the painter starts on an existing image and ends before that image
    // goes.
    QImage image {16, 16, QImage::Format_ARGB32_Premultiplied};
    QPainter g {&image};
};

// The window events and handlers that are built.
const std::set<std::string> kBuiltHandlers = {
    "PopupCPY_MouseEnter",
    "PopupFirstDate_Open",
    "CanvasTValueCompatibility_Open",
    "Event_Open",
    "Event_Resizing",
    "Event_Resized",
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
    "TimerCalculateInput_Action",
    "ProgressCalculating_Open",
    "PopupFirstDate_MouseDown",
    "PopupFirstDate_ContextualMenuAction",
    "PopupFirstDate_MouseUp",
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
    "Event_CancelClose",
    "EditEnterCurrentDate_Action",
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
    // The menus and the "Info && Print" page; Print, Export and Save As
    // Pallard reach the report's commands.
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
    "AskSavePallardBinary",
    "PrintResults",
    "ExportDialog",
    // The frequencies, the option sheets and buttons, the Options menu and
    // the activation.
    "PopupCPY_Open",
    "PopupCPY_Change",
    "PopupPPY_Open",
    "PopupPPY_MouseEnter",
    "PopupPPY_Change",
    "CheckUSRule_Action",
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
    "Event_Deactivate",
    "Event_Activate",
    "ToolsAdvancePayments_Action",
    "ToolsStepUpPayments_Action",
    "ToolsSeasonalPayments_Action",
    "ToolsStepDownPayments_Action",
    "ToolsResidualPayment_Action",
    "ToolsClearPaymentOptions_Action",
    "ToolsResetPaymentOptions_Action",
    "ToolsComputeOptions_Action",
    "SetupPopupCPY",
    "SetCPYIndex",
    "ShowSeasonal",
    "ShowStepUps",
    "ShowAdvance",
    "ShowStepDowns",
    "ShowResidual",
    "OptionsResetAll",
    "ShowSheet",
    "OptionsClearAll",
    "ShowLeaseOptions",
    "UpdateOptionButtons",
    "SetLeaseComputeOptions",
    "GetLeaseComputeOptions",
    "CheckTValueCompatibilityCPY",
    "CheckTValueCompatibilityCM",
    "CheckTValueCompatibilityPPY",
    "UpdateCanvasTValueCompatibility",
};

} // namespace

// Calls the window's own operations, as the code that later uses them will.
struct WLeaseProbe
{
    using Call = std::function<void(WLease&)>;

    // Pairs the name of each method with a call of it. The name is the key that the test looks up
    // in UnbuiltOperations and in kBuiltHandlers, so it has to be spelled exactly as it is there;
    // a method added to the window is run by the test only once it has an entry here.
    static std::vector<std::pair<std::string, Call>> Methods()
    {
        // The arguments are plain fillers: zeros, empty strings, a scratch painter or a bare file
        // name. Results are dropped, because the test looks at the counters and not at what a
        // method returns. The entries run in the order written, all on the same window, so each
        // must cope with the state that the ones before it have left.
        return {
            {"SetupPopupCPY", [](WLease& w) { w.SetupPopupCPY(0); }},
            {"EventsChanged", [](WLease& w) { w.EventsChanged(); }},
            {"ListInfoDates", [](WLease& w) { w.ListInfoDates(); }},
            {"SetCPYIndex", [](WLease& w) { w.SetCPYIndex(0); }},
            {"ClipBoardCopy", [](WLease& w) { w.ClipBoardCopy(false, 0); }},
            {"ListInfoRates", [](WLease& w) { w.ListInfoRates(); }},
            {"ShowSeasonal", [](WLease& w) { w.ShowSeasonal(); }},
            {"UpdateResults", [](WLease& w) { w.UpdateResults(); }},
            {"ShowStepUps", [](WLease& w) { w.ShowStepUps(); }},
            {"CheckTestStringWidth", [](WLease& w) { w.CheckTestStringWidth(QString()); }},
            {"ShortenString", [](WLease& w) { w.ShortenString(QString()); }},
            {"ShowAdvance", [](WLease& w) { w.ShowAdvance(); }},
            {"ShowStepDowns", [](WLease& w) { w.ShowStepDowns(); }},
            {"ShowResidual", [](WLease& w) { w.ShowResidual(); }},
            {"OptionsResetAll", [](WLease& w) { w.OptionsResetAll(); }},
            {"ShowSheet", [](WLease& w) { w.ShowSheet(0); }},
            {"OptionsClearAll", [](WLease& w) { w.OptionsClearAll(); }},
            {"ShowLeaseOptions", [](WLease& w) { w.ShowLeaseOptions(); }},
            {"ListInfoGeneralOptions", [](WLease& w) { w.ListInfoGeneralOptions(); }},
            {"ListInfoPaymentOptions", [](WLease& w) { w.ListInfoPaymentOptions(); }},
            {"ListInfoPoints", [](WLease& w) { w.ListInfoPoints(); }},
            {"ListInfoResidual", [](WLease& w) { w.ListInfoResidual(); }},
            {"SelectAllList", [](WLease& w) { w.SelectAllList(0); }},
            {"ListInfoSetup", [](WLease& w) { w.ListInfoSetup(); }},
            {"UpdateOptionButtons", [](WLease& w) { w.UpdateOptionButtons(); }},
            {"ListInfoUpdateAll", [](WLease& w) { w.ListInfoUpdateAll(); }},
            {"AskSavePallardBinary", [](WLease& w) { w.AskSavePallardBinary(); }},
            {"ListInfoAPR", [](WLease& w) { w.ListInfoAPR(); }},
            {"UpdateListScheduleAndResults", [](WLease& w) { w.UpdateListScheduleAndResults(); }},
            {"PrintCountPages",
             [](WLease& w) {
                 // Made inside the call, so each run has a fresh image, and painter and image are
                 // gone when the call returns.
                 ScratchPainter scratch;
                 w.PrintCountPages(scratch.g);
             }},
            {"PrintResults", [](WLease& w) { w.PrintResults(); }},
            {"IsPayment", [](WLease& w) { w.IsPayment(QString()); }},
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
        };
    }

    // The window events that the test calls directly, in the same form as Methods, so that both
    // tables can be turned into operations in the same way. What Event_CancelClose answers is
    // dropped, and the window stays in use for the methods that follow.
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

// Gathers everything the window can run from four sources, runs it once and watches the counter
// kept under each name. A call that raises its counter is unbuilt and must be listed; a call that
// does not must stand in kBuiltHandlers. IsRateColumnShown, for example, is missing from
// kBuiltHandlers, so its call has to be reported, while IsEscrowColumnShown is there and has to
// stay silent. Whoever builds an operation therefore takes its name off the list and adds it to
// kBuiltHandlers in the same change.
TEST(LeaseWindowUnbuilt, TheListNamesEveryUnbuiltOperationAndNoOther)
{
    // Printed before the first check, so the list appears even when the test fails further down.
    std::cout << "Lease window operations not built yet (" << UnbuiltOperations::Names().size()
              << "):\n";
    for (std::string_view name : UnbuiltOperations::Names())
        std::cout << "  " << name << "\n";

    // The built operations that ask the user are answered: every alert
    // with its action, every file dialog and menu as cancelled.
    RecordingAlertPresenter alerts;
    // Each presenter is declared before the scope object that refers to it, and all of them before
    // the window. They are destroyed in reverse, so the window goes first and no scope is left
    // with a presenter that is gone. They must be in place before any operation runs, since a real
    // alert or dialog would wait for a user.
    const MAlerts::ScopedPresenter alertSeam(alerts);
    RecordingChoicePresenter choices;
    const Choices::ScopedPresenter choiceSeam(choices);
    RecordingReportCommands reports;
    // Handlers that reach the report's commands end in this recorder, so the test can run printing
    // and exporting like any other operation.
    const ReportCommands::ScopedCommands reportSeam(reports);
    // Every option sheet the operations open is cancelled.
    const OptionSheetScripts::ModalCanceller sheets;

    // A menu bar with the items the window binds, so that the menu handlers
    // can be chosen.
    QMenuBar* bar = LeaseWindowTestSupport::MenuBarWith(QStringLiteral("All"),
                                                        LeaseWindowTestSupport::BoundMenuItems());
    // The menu is found by its object name, the same "All" that MenuBarWith was given above.
    const QMenu* menu = bar->findChild<QMenu*>(QStringLiteral("All"));
    WLease window(bar);

    // Everything the window can run: its bound handlers, its menu handlers,
    // its window events and its own methods.
    std::vector<std::pair<std::string, std::function<void()>>> operations;
    // A handler bound to several controls comes in once for each binding and is checked each time;
    // the set of unbuilt names below folds the repeats.
    for (const EventBindings::Binding& binding : window.Bindings().All())
        operations.emplace_back(binding.handler.toStdString(), binding.raise);
    // The number is fixed so that a menu binding that is added or lost shows up here. The test
    // stops at a mismatch, because with a binding missing its handler would go unrun. Change the
    // number together with the window's menu bindings.
    ASSERT_EQ(window.MenuBindings().size(), 20u);
    for (const WLease::MenuBinding& binding : window.MenuBindings()) {
        // The lookup goes by object name, so the bar must hold an item for each binding; findChild
        // returns null for a name it does not find. The closure keeps the pointer, and the item
        // has to live until the loop below has triggered it.
        QAction* item = menu->findChild<QAction*>(binding.item);
        operations.emplace_back(binding.handler.toStdString(), [item] { item->trigger(); });
    }
    // The table is a temporary that lives only as long as this loop, so the closure takes its own
    // copy of the call. The init-capture is also needed because C++17 does not let a lambda
    // capture a structured binding by its plain name. The window is taken by reference: it is
    // declared before the operations and outlives them.
    for (const auto& [name, call] : WLeaseProbe::WindowEvents())
        operations.emplace_back(name, [&window, call = call] { call(window); });
    // The methods come last, so they run on a window that has already been through all its
    // handlers and events.
    for (const auto& [name, call] : WLeaseProbe::Methods())
        operations.emplace_back(name, [&window, call = call] { call(window); });

    std::set<std::string> unbuilt;
    for (const auto& [name, call] : operations) {
        SCOPED_TRACE(name);
        // The counter is read again before each call, since an earlier operation may already have
        // reached this one. Only a rise during its own call counts: with 2 before and 2 after, the
        // operation is not reported, although its total is above zero.
        const std::size_t before = UnbuiltOperations::TimesReached(name);
        call();
        const bool reported = UnbuiltOperations::TimesReached(name) > before;
        // Fails both ways: for an operation that reports itself without being listed, and for one
        // that is listed but no longer reports.
        EXPECT_EQ(reported, UnbuiltOperations::IsListed(name));
        // An operation has to be on exactly one side. One that neither reports nor stands in
        // kBuiltHandlers gives false on both sides and fails, so a new handler cannot slip in
        // unclassified.
        EXPECT_NE(reported, kBuiltHandlers.count(name) > 0);
        if (reported)
            unbuilt.insert(name);
    }
    // Every listed name was found unbuilt among the operations.
    const std::set<std::string> listed(UnbuiltOperations::Names().begin(),
                                       UnbuiltOperations::Names().end());
    // The loop judges only operations that were run. A listed name that no binding, menu, event or
    // method carries would pass it unseen, and is caught here as a difference between the sets.
    EXPECT_EQ(unbuilt, listed);
    // A set drops repeats, so equal sizes mean that no name is listed twice.
    EXPECT_EQ(listed.size(), UnbuiltOperations::Names().size());
}

// Covers operations that the tables of WLeaseProbe do not hold, and looks at every listed name
// afterwards, so that an unbuilt operation reached indirectly through one of them is noticed as
// well.
TEST(LeaseWindowUnbuilt, BuiltOperationsReportNothing)
{
    WLease window;
    // The counters are shared by the whole process and may hold counts from another test or from
    // making this window. They are cleared after the window is made and just before the calls, so
    // whatever is found below comes from these calls.
    UnbuiltOperations::ResetCounts();
    // Marked as changed first, so that the calls after it run on a document with unsaved changes.
    window.windowDocument().SetDirty(true);
    window.SetTheme(1);
    window.CancelQuit();
    // The window was made without a file, and changing the document or the theme must not give it
    // one.
    EXPECT_FALSE(window.GetDocFile().has_value());
    // Walks the whole list rather than the names of the calls above, which would not show what
    // those calls reach in turn. The name is added to the message because the counts alone would
    // not tell which operation was reached.
    for (std::string_view name : UnbuiltOperations::Names())
        EXPECT_EQ(UnbuiltOperations::TimesReached(name), 0u) << name;
}
