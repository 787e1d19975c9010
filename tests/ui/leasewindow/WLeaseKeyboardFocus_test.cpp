// The lease window with the keyboard alone, beyond its fields: the focus
// comes back to the control that opened a sheet once the sheet closes with
// OK or Escape (an option button, or the field the Options menu was opened
// from), and to the control that had it after every round trip through the
// menu bar; and every result, and a selection of schedule rows, is copied
// without the mouse: Tab reaches the four result buttons, Space, Return and
// Edit > Copy copy the focused one as a click does, and Ctrl+C in the
// schedule copies the selected rows as dragging them does.
#include "OptionSheetScripts.h"

#include "core/cashflow/SettingsGlobals.h"
#include "support/MenuRoundTrips.h"
#include "support/RecordingAlertPresenter.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/TabPanel.h"
#include "ui/controls/TBBevelButtonResult.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"
#include "ui/shell/Menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

namespace {

using OptionSheetScripts::UntilSheetClosed;
using OptionSheetScripts::WhenShown;

// A text the clipboard holds before a copy, which no copy gives.
const QString kNothingCopied = QStringLiteral("nothing copied");

class LeaseWindowKeyboardFocus : public ::testing::Test
{
public:
    void SetUp() override
    {
        Menu::ReleaseShared();
        window = OptionSheetScripts::TypedLeaseWindow(Menu::Shared().NewMenuBar());
        Activate();
    }
    void TearDown() override
    {
        window.reset();
        Menu::ReleaseShared();
    }

    void Activate()
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The sheet the window shows next is answered with `key` (Return for
    // OK, Escape), from the control that has its focus.
    template <class Sheet> void AnswerNextSheet(Qt::Key key, bool& shown)
    {
        WhenShown<Sheet>(*window, [key, &shown](Sheet& s) {
            shown = true;
            s.activateWindow();
            if (!QTest::qWaitForWindowActive(&s))
                return;
            QTest::keyClick(QApplication::focusWidget(), key);
        });
    }

    // After the sheet: the window's focus is on `control`, also once the
    // window is the active one again.
    void ExpectFocusBackOn(QWidget* control)
    {
        UntilSheetClosed(*window);
        EXPECT_EQ(window->focusWidget(), control);
        Activate();
        EXPECT_EQ(QApplication::focusWidget(), control);
    }

    static QString Copied() { return QGuiApplication::clipboard()->text(); }

    ScreenFormats formats;
    RecordingAlertPresenter alerts;
    MAlerts::ScopedPresenter seam {alerts};
    std::unique_ptr<WLease> window;
};

struct SheetOpener
{
    const char* name;
    QWidget* (*button)(WLease&);
    char menuLetter; // the item's letter in the Options menu
    std::function<void(LeaseWindowKeyboardFocus*, Qt::Key, bool&)> answer;
};

} // namespace

TEST_F(LeaseWindowKeyboardFocus, ASheetClosedGivesTheFocusBackToWhatOpenedIt)
{
    using F = LeaseWindowKeyboardFocus;
    const auto answer = [](auto* sheetType) {
        using Sheet = std::remove_pointer_t<decltype(sheetType)>;
        return [](F* test, Qt::Key key, bool& shown) {
            test->template AnswerNextSheet<Sheet>(key, shown);
        };
    };
    const std::vector<SheetOpener> openers = {
        {"compute options", [](WLease& w) -> QWidget* { return w.QWButtonOptions(); }, 'c',
         answer(static_cast<WLeaseOptions*>(nullptr))},
        {"advance", [](WLease& w) -> QWidget* { return w.QWButtonAdvance(); }, 'a',
         answer(static_cast<WAdvance*>(nullptr))},
        {"step up", [](WLease& w) -> QWidget* { return w.QWButtonStepUp(); }, 'u',
         answer(static_cast<WSteps*>(nullptr))},
        {"seasonal", [](WLease& w) -> QWidget* { return w.QWButtonSeasonal(); }, 's',
         answer(static_cast<WSeasonal*>(nullptr))},
        {"step down", [](WLease& w) -> QWidget* { return w.QWButtonStepDown(); }, 'd',
         answer(static_cast<WSteps*>(nullptr))},
        {"residual", [](WLease& w) -> QWidget* { return w.QWButtonResidual(); }, 'r',
         answer(static_cast<WResidual*>(nullptr))},
    };
    for (const SheetOpener& opener : openers) {
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            SCOPED_TRACE(std::string(opener.name) + (key == Qt::Key_Return ? " OK" : " Escape"));
            // From its button, pressed with Space.
            QWidget* button = opener.button(*window);
            button->setFocus(Qt::TabFocusReason);
            bool shown = false;
            opener.answer(this, key, shown);
            QTest::keyClick(button, Qt::Key_Space);
            ExpectFocusBackOn(button);
            EXPECT_TRUE(shown);
            // From a field, through the Options menu.
            QWidget* field = window->EditLeaseAmount();
            field->setFocus(Qt::TabFocusReason);
            shown = false;
            opener.answer(this, key, shown);
            QTest::keyClick(field, Qt::Key_O, Qt::AltModifier);
            ASSERT_NE(QApplication::activePopupWidget(), nullptr);
            QTest::keyClick(QApplication::activePopupWidget(),
                            static_cast<Qt::Key>(Qt::Key_A + (opener.menuLetter - 'a')));
            ExpectFocusBackOn(field);
            EXPECT_TRUE(shown);
        }
    }
}

TEST_F(LeaseWindowKeyboardFocus, EveryMenuRoundTripGivesTheFocusBack)
{
    QMenuBar* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    for (QWidget* control : std::initializer_list<QWidget*> {
             window->EditLeaseAmount(), window->PopupPPY(), window->QWButtonAdvance(),
             window->BevelButtonResult(2), window->ListSchedule()})
        MenuRoundTrips::ExpectFocusBackAfterEachTrip(*window, *bar, control);
}

// Escape out of a menu leaves the bar walked with the keys, holding the
// keyboard: its chosen title is lit, so the user sees where the next key
// goes. A second Escape gives the field back, caret where it was.
TEST_F(LeaseWindowKeyboardFocus, ABarWalkedWithTheKeysShowsItsChosenTitle)
{
    QMenuBar* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QRect file = bar->actionGeometry(bar->actions().front());
    const QImage unlit = bar->grab(file).toImage();
    QWidget* field = window->EditLeaseAmount();
    field->setFocus(Qt::TabFocusReason);
    QTest::keyClick(field, Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    ASSERT_EQ(QApplication::focusWidget(), bar);
    ASSERT_EQ(bar->activeAction(), bar->actions().front());
    EXPECT_NE(bar->grab(file).toImage(), unlit);

    QTest::keyClick(bar, Qt::Key_Escape);
    MenuRoundTrips::ActivateIfNeeded(*window);
    EXPECT_TRUE(QTest::qWaitFor([field] { return QApplication::focusWidget() == field; }));
    EXPECT_EQ(bar->grab(file).toImage(), unlit);
}

TEST_F(LeaseWindowKeyboardFocus, EveryResultAndSelectedRowsAreCopiedFromTheKeyboard)
{
    MGlobalsAndConstants::gCopyFormat = 0; // the result text alone
    window->EditLeasePmts()->setFocus(Qt::TabFocusReason);
    // Space, Return and Enter copy as a click does, and so does Edit > Copy
    // (Ctrl+C), enabled while a result has the focus.
    const std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> copyKeys = {
        {Qt::Key_Space, Qt::NoModifier},
        {Qt::Key_Return, Qt::NoModifier},
        {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_C, Qt::ControlModifier}};
    for (std::int32_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        TBBevelButtonResult* result = window->BevelButtonResult(k);
        ASSERT_EQ(QApplication::focusWidget(), result);
        ASSERT_FALSE(result->Result().isEmpty());
        EXPECT_TRUE(window->EditCopy()->isEnabled());
        QGuiApplication::clipboard()->setText(kNothingCopied);
        QTest::keyClick(result, copyKeys[static_cast<std::size_t>(k)].first,
                        copyKeys[static_cast<std::size_t>(k)].second);
        EXPECT_EQ(Copied(), result->Result());
        EXPECT_EQ(QApplication::focusWidget(), result);
        // The menu's own item does the same.
        QGuiApplication::clipboard()->setText(kNothingCopied);
        window->EditCopy()->trigger();
        EXPECT_EQ(Copied(), result->Result());
    }

    // On to the schedule: three rows selected with the arrows.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ListBox* schedule = window->ListSchedule();
    ASSERT_EQ(QApplication::focusWidget(), schedule);
    EXPECT_FALSE(window->EditCopy()->isEnabled()); // no row selected yet
    QTest::keyClick(schedule, Qt::Key_Down);
    QTest::keyClick(schedule, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(schedule, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(schedule->SelectedRows().size(), 3u);
    EXPECT_TRUE(window->EditCopy()->isEnabled());
    ListDragItem dragged;
    ASSERT_TRUE(schedule->DragRow(dragged, 0));
    ASSERT_EQ(dragged.text.count(QLatin1Char('\n')), 3);
    QGuiApplication::clipboard()->setText(kNothingCopied);
    QTest::keyClick(schedule, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Copied(), dragged.text);
    EXPECT_EQ(QApplication::focusWidget(), schedule);
}

// Rows copied with Ctrl+C paste as lines: each ends with a line feed, as
// Linux text does (a carriage return alone pastes as one line in a terminal
// or an editor), and keeps the columns a drag gives: the schedule's first
// seven, the details' four, joined by tabs.
TEST_F(LeaseWindowKeyboardFocus, CopiedRowsPasteAsLinesWithTheirColumns)
{
    const struct
    {
        const char* name;
        int page;
        ListBox* list;
        int columns;
    } lists[] = {
        {"schedule", 0, window->ListSchedule(), 7},
        {"details", 1, window->ListInfo(), 4},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.name);
        window->TabPanelLease()->SetValue(l.page);
        l.list->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), l.list);
        // Three rows from the second on.
        QTest::keyClick(l.list, Qt::Key_Home);
        QTest::keyClick(l.list, Qt::Key_Down);
        QTest::keyClick(l.list, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(l.list, Qt::Key_Down, Qt::ShiftModifier);
        ASSERT_EQ(l.list->SelectedRows(), (std::vector<int> {1, 2, 3}));
        QGuiApplication::clipboard()->setText(kNothingCopied);
        QTest::keyClick(l.list, Qt::Key_C, Qt::ControlModifier);
        const QString copied = Copied();

        EXPECT_FALSE(copied.contains(QLatin1Char('\r')));
        ASSERT_TRUE(copied.endsWith(QLatin1Char('\n')));
        const QStringList lines = copied.chopped(1).split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3);
        for (int k = 0; k < 3; ++k) {
            QStringList expected;
            for (int c = 0; c < l.columns; ++c)
                expected.push_back(l.list->model()->index(1 + k, c).data().toString());
            EXPECT_EQ(lines[k].split(QLatin1Char('\t')), expected) << k;
        }
        // Dragging them gives the same text.
        ListDragItem dragged;
        ASSERT_TRUE(l.list->DragRow(dragged, 1));
        EXPECT_EQ(dragged.text, copied);
    }
}

// A result that is not there is not copied by a key either, and Copy is
// disabled on its button.
TEST_F(LeaseWindowKeyboardFocus, AnEmptyResultCopiesNothing)
{
    LeaseInputTest::TypeInto(window->EditLeaseRate(), QString());
    LeaseInputTest::LeaveField();
    TBBevelButtonResult* result = window->BevelButtonResult(0);
    ASSERT_TRUE(result->Result().isEmpty());
    result->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(window->EditCopy()->isEnabled());
    QGuiApplication::clipboard()->setText(kNothingCopied);
    QTest::keyClick(result, Qt::Key_Space);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Copied(), kNothingCopied);
}

// Opened from the keyboard, the Edit menu takes the bar's focus, and still
// offers and copies the result the focus came from.
TEST_F(LeaseWindowKeyboardFocus, EditCopyFromTheKeyboardCopiesTheFocusedResult)
{
    MGlobalsAndConstants::gCopyFormat = 0;
    TBBevelButtonResult* result = window->BevelButtonResult(3);
    result->setFocus(Qt::TabFocusReason);
    QGuiApplication::clipboard()->setText(kNothingCopied);
    QTest::keyClick(result, Qt::Key_E, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(window->EditCopy()->isEnabled());
    QTest::keyClick(menu, Qt::Key_C); // Copy's letter
    EXPECT_EQ(Copied(), result->Result());
    EXPECT_TRUE(QTest::qWaitFor([result] { return QApplication::focusWidget() == result; }));
}
