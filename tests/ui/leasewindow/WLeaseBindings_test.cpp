// The lease window's event bindings: which event of which control reaches
// which handler, that the controls' own events really get there, and the
// binding of the menu handlers by item name.
#include "LeaseWindowTestSupport.h"
#include "OptionSheetScripts.h"

#include "support/RecordingAlertPresenter.h"
#include "support/RecordingChoicePresenter.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/ControlTimer.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/controls/TabPanel.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>

#include <sstream>

using LeaseWindowTestSupport::HandlerWatch;

namespace {

// The binding table of the window's design, in the order of binding:
// control (with its index for a set member), then its events.
const char* const kBindingTable = R"(EditLeaseDate: LostFocus MouseEnter GotFocus Open TextChange
EditLeaseFirstPmtDate: MouseEnter LostFocus GotFocus Open TextChange
TabPanelLease: Change
ListSchedule: LostFocus DragRow GotFocus CellBackgroundPaint Open MouseDown
ListInfo: LostFocus DragRow CellBackgroundPaint GotFocus Open MouseDown
CheckPrintDetails: Action
CheckPrintPreparedBy: Action
CheckPrintPreparedFor: Action
CheckPrintNote: Action
EditPrintTitle: LostFocus GotFocus TextChange
EditPrintDate: GotFocus LostFocus Open TextChange
EditPrintBy: GotFocus LostFocus TextChange
EditPrintFor: LostFocus GotFocus TextChange
EditPrintNote: TextChange Open GotFocus LostFocus
CheckPrintAmortization: Action
CheckPrintRate: Action
CheckPrintTitle: Action
CheckPrintDate: Action
TimerCalculateInput: Action
CanvasTextWidth: Paint
PopupCPY: Open MouseEnter Change
PopupPPY: Open MouseEnter Change
ProgressCalculating: Open
PopupFirstDate: MouseDown Open ContextualMenuAction MouseUp
AsTextField: GotFocus
BevelButtonResult(0): Open MouseEnter Action
BevelButtonResult(1): Open MouseEnter Action
BevelButtonResult(2): Open MouseEnter Action
BevelButtonResult(3): Open MouseEnter Action
QWButtonOptions: Open Action MouseEnter
QWButtonAdvance: Open MouseEnter Action
QWButtonStepUp: Open MouseEnter Action
QWButtonSeasonal: Open MouseEnter Action
QWButtonStepDown: Open MouseEnter Action
QWButtonResidual: Open MouseEnter Action
EditLeaseAmount: GotFocus MouseEnter LostFocus TextChange Open
EditLeasePoints: GotFocus MouseEnter LostFocus TextChange Open
EditLeasePmts: GotFocus MouseEnter LostFocus TextChange Open
EditLeaseRate: GotFocus MouseEnter LostFocus TextChange Open
CanvasTValueCompatibility: Open
CheckUSRule: Action)";

std::vector<std::string> ExpectedBindings()
{
    std::vector<std::string> bindings;
    std::istringstream table(kBindingTable);
    std::string line;
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string control, event;
        fields >> control;
        control.pop_back(); // the colon
        while (fields >> event)
            bindings.push_back(control + " " + event);
    }
    return bindings;
}

std::string ControlOf(const EventBindings::Binding& binding)
{
    std::string control = binding.controlName.toStdString();
    if (binding.index != ControlRegistry::kNoIndex)
        control += "(" + std::to_string(binding.index) + ")";
    return control;
}

} // namespace

TEST(LeaseWindowBindings, The114BindingsOfTheDesignReach105Handlers)
{
    WLease window;
    const EventBindings& bindings = window.Bindings();
    EXPECT_EQ(bindings.Count(), 114u);
    EXPECT_EQ(bindings.DistinctHandlers(), 105u);

    std::vector<std::string> bound;
    for (const EventBindings::Binding& binding : bindings.All()) {
        bound.push_back(ControlOf(binding) + " " + binding.event.toStdString());
        // Named after the control (the set for a member) and the event.
        EXPECT_EQ(binding.handler, binding.controlName + "_" + binding.event);
    }
    EXPECT_EQ(bound, ExpectedBindings());
}

TEST(LeaseWindowBindings, RaisingABindingRunsItsHandlerWithItsControl)
{
    // Handlers that ask the user are answered: alerts with their action,
    // file dialogs, menus and option sheets as cancelled.
    RecordingAlertPresenter alerts;
    const MAlerts::ScopedPresenter alertSeam(alerts);
    RecordingChoicePresenter choices;
    const Choices::ScopedPresenter choiceSeam(choices);
    const OptionSheetScripts::ModalCanceller sheets;
    WLease window;
    HandlerWatch watch;
    for (const EventBindings::Binding& binding : window.Bindings().All()) {
        SCOPED_TRACE(binding.handler.toStdString());
        watch.Clear();
        binding.raise();
        // The handler runs first; a built one may set off the events of
        // other controls after it (a date re-validating the other date).
        ASSERT_GE(watch.calls.size(), 1u);
        EXPECT_EQ(watch.calls[0].handler, binding.handler.toStdString());
        EXPECT_EQ(watch.calls[0].control, binding.control.data());
        for (std::size_t k = 1; k < watch.calls.size(); ++k)
            EXPECT_NE(watch.calls[k].handler, binding.handler.toStdString());
    }
}

TEST(LeaseWindowBindings, EveryControlOpensOnceBeforeTheWindowShows)
{
    std::vector<std::string> opened;
    bool shownWhileOpening = false;
    EventBindings::SetObserver([&](const QObject* control, const QString& handler) {
        if (!handler.endsWith(QLatin1String("_Open")))
            return;
        opened.push_back(handler.toStdString());
        if (const auto* widget = qobject_cast<const QWidget*>(control))
            shownWhileOpening = shownWhileOpening || widget->window()->isVisible();
    });
    WLease window;
    EventBindings::SetObserver({});

    std::vector<std::string> expected;
    for (const EventBindings::Binding& binding : window.Bindings().All()) {
        if (binding.event == "Open")
            expected.push_back(binding.handler.toStdString());
    }
    EXPECT_EQ(expected.size(), 25u);
    EXPECT_EQ(opened, expected);
    EXPECT_FALSE(shownWhileOpening);
    EXPECT_TRUE(window.isVisible());
}

TEST(LeaseWindowBindings, ControlEventsReachTheirHandlers)
{
    WLease window;
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.EditLeasePmts()->setFocus(Qt::TabFocusReason);
    HandlerWatch watch;

    // Focus, typing and focus leaving a number field.
    window.EditLeaseRate()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(window.EditLeaseRate(), "5");
    window.EditLeaseAmount()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(watch.Saw("EditLeaseRate_GotFocus"));
    EXPECT_TRUE(watch.Saw("EditLeaseRate_TextChange"));
    EXPECT_TRUE(watch.Saw("EditLeaseRate_LostFocus"));
    EXPECT_TRUE(watch.Saw("EditLeaseAmount_GotFocus"));

    // A check box, the tab panel, a result button by its index, a picture button.
    window.TabPanelLease()->SetValue(2);
    EXPECT_TRUE(watch.Saw("TabPanelLease_Change"));
    QTest::mouseClick(window.CheckPrintTitle(), Qt::LeftButton);
    EXPECT_TRUE(watch.Saw("CheckPrintTitle_Action"));

    watch.Clear();
    TBBevelButtonResult* total = window.BevelButtonResult(2);
    QTest::mousePress(total, Qt::LeftButton, {}, {20, 10});
    QTest::mouseMove(total, {21, 11});
    QTest::mouseRelease(total, Qt::LeftButton, {}, {21, 11});
    ASSERT_TRUE(watch.Saw("BevelButtonResult_Action"));
    EXPECT_EQ(window.Registry().IndexOf(watch.calls.back().control), 2);

    // The sheet the picture button opens is cancelled.
    const OptionSheetScripts::ModalCanceller sheets;
    QTest::mouseClick(window.QWButtonSeasonal(), Qt::LeftButton, {}, {10, 10});
    EXPECT_TRUE(watch.Saw("QWButtonSeasonal_Action"));

    // The timer, once switched on.
    ControlTimer* timer = window.TimerCalculateInput();
    timer->SetPeriod(0);
    timer->SetMode(ControlTimer::kModeSingle);
    for (int wait = 0; wait < 50 && !watch.Saw("TimerCalculateInput_Action"); ++wait)
        QTest::qWait(5);
    EXPECT_TRUE(watch.Saw("TimerCalculateInput_Action"));
    EXPECT_EQ(timer->Mode(), ControlTimer::kModeOff);
}

TEST(LeaseWindowBindings, MenuHandlersAreBoundByItemName)
{
    // A menu bar with every item the window binds, one it does not, and a
    // menu that the accessors find by its name.
    std::vector<const char*> items = LeaseWindowTestSupport::BoundMenuItems();
    items.push_back("FileQuit");
    QMenuBar* bar = LeaseWindowTestSupport::MenuBarWith(QStringLiteral("FileMenu"), items);
    const QMenu* file = bar->findChild<QMenu*>(QStringLiteral("FileMenu"));
    WLease window(bar);
    const std::size_t bound = LeaseWindowTestSupport::BoundMenuItems().size();
    ASSERT_EQ(window.MenuBindings().size(), bound);
    for (std::size_t k = 0; k < bound; ++k) {
        EXPECT_EQ(window.MenuBindings()[k].item, items[k]);
        EXPECT_EQ(window.MenuBindings()[k].handler, QString::fromLatin1(items[k]) + "_Action");
    }
    EXPECT_EQ(window.FileMenu(), file->menuAction());
    EXPECT_EQ(window.FileQuit()->objectName(), "FileQuit");
    EXPECT_EQ(window.HelpMenu(), nullptr);

    // Save asks for a file, which the test declines.
    RecordingChoicePresenter choices;
    const Choices::ScopedPresenter choiceSeam(choices);
    HandlerWatch watch;
    window.FileSave()->trigger();
    window.FileQuit()->trigger(); // not the window's
    EXPECT_EQ(watch.Handlers(), std::vector<std::string> {"FileSave_Action"});
}

TEST(LeaseWindowBindings, AWindowWithoutMenusBindsNoMenuHandler)
{
    WLease window;
    EXPECT_TRUE(window.MenuBindings().empty());
    EXPECT_EQ(window.FileSave(), nullptr);
}
