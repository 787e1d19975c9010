// The lease window with the keyboard alone: Tab reaches every control where
// it stands on screen, the entry fields in their own order, and Space or
// Return opens each control that is no field: the frequency pop-ups, the
// compute-options button, the five option buttons and the deferment arrow,
// whose menu then works with the arrow keys and Return.
#include "OptionSheetScripts.h"

#include "support/BeepCounter.h"
#include "support/RecordingAlertPresenter.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/MAlerts.h"
#include "ui/controls/PopupArrow.h"
#include "ui/controls/QWButtonClass.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>

namespace {

using OptionSheetScripts::WhenShown;

class LeaseWindowKeyboardWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = OptionSheetScripts::TypedLeaseWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    static QString Focused() { return QApplication::focusWidget()->objectName(); }

    // Tab from the rate once round: the names of the controls visited,
    // ending with the rate.
    std::vector<QString> TabRound()
    {
        window->EditLeaseRate()->setFocus(Qt::TabFocusReason);
        std::vector<QString> visited;
        for (int k = 0; k < 80; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(Focused());
            if (QApplication::focusWidget() == window->EditLeaseRate())
                break;
        }
        return visited;
    }

    // Tabs from the rate until `control` has the focus.
    void TabTo(QWidget* control)
    {
        // Back from a sheet, the window is the active one again.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->EditLeaseRate()->setFocus(Qt::TabFocusReason);
        for (int k = 0; k < 80 && QApplication::focusWidget() != control; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), control);
    }

    // Notes in `seen` that a sheet of that class came up on the window.
    template <class Sheet> std::function<void(bool&)> ExpectSheet()
    {
        return [this](bool& seen) {
            WhenShown<Sheet>(*window, [&seen](Sheet&) { seen = true; });
        };
    }

    ScreenFormats formats;
    RecordingAlertPresenter alerts;
    MAlerts::ScopedPresenter seam {alerts};
    std::unique_ptr<WLease> window;
};

} // namespace

TEST_F(LeaseWindowKeyboardWalk, TabReachesEveryControlWhereItStands)
{
    const std::vector<QString> round = TabRound();
    // The input block: the left column, then the right one below the option
    // buttons, each control beside the field it belongs to; then the four
    // results below it, before the schedule.
    const std::vector<QString> block = {
        "PopupCPY",         "EditLeaseAmount",  "EditLeasePoints",       "QWButtonAdvance",
        "QWButtonStepUp",   "QWButtonSeasonal", "QWButtonStepDown",      "QWButtonResidual",
        "EditLeaseDate",    "PopupPPY",         "EditLeaseFirstPmtDate", "PopupFirstDate",
        "EditLeasePmts",    "BevelButtonResult0",    "BevelButtonResult1",  "BevelButtonResult2",
        "BevelButtonResult3", "ListSchedule"};
    ASSERT_GE(round.size(), block.size() + 2);
    EXPECT_EQ(std::vector<QString>(round.begin(), round.begin() + block.size()), block);
    // Round to the compute-options button, last before the rate.
    EXPECT_EQ(round[round.size() - 2], QStringLiteral("QWButtonOptions"));
    EXPECT_EQ(round.back(), QStringLiteral("EditLeaseRate"));
    // Shift+Tab goes the same way back.
    QTest::keyClick(window->EditLeaseRate(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), QStringLiteral("QWButtonOptions"));
    // The entry fields keep their order among them.
    std::vector<QString> fields;
    for (const QString& name : round) {
        if (name.startsWith(QLatin1String("EditLease")))
            fields.push_back(name);
    }
    EXPECT_EQ(fields, (std::vector<QString> {"EditLeaseAmount", "EditLeasePoints", "EditLeaseDate",
                                             "EditLeaseFirstPmtDate", "EditLeasePmts",
                                             "EditLeaseRate"}));
}

TEST_F(LeaseWindowKeyboardWalk, SpaceAndReturnOpenTheFrequencyPopups)
{
    for (CFPopupPeriods* popup : {window->PopupCPY(), window->PopupPPY()}) {
        SCOPED_TRACE(popup->objectName().toStdString());
        TabTo(popup);
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            QTest::keyClick(popup, key);
            ASSERT_TRUE(popup->view()->isVisible());
            QTest::keyClick(popup->view(), Qt::Key_Escape);
            EXPECT_FALSE(popup->view()->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), popup);
        }
        // Opened with Return, a row is chosen with the arrows and Return.
        const std::int32_t before = popup->ValueSet();
        QTest::keyClick(popup, Qt::Key_Return);
        QTest::keyClick(popup->view(), Qt::Key_Up);
        QTest::keyClick(popup->view(), Qt::Key_Return);
        EXPECT_NE(popup->ValueSet(), before);
        EXPECT_EQ(QApplication::focusWidget(), popup);
    }
}

TEST_F(LeaseWindowKeyboardWalk, SpaceAndReturnOpenTheOptionButtonsSheets)
{
    struct Button
    {
        QWButtonClass* button;
        std::function<void(bool&)> expectSheet;
    };
    bool shown = false;
    const std::vector<Button> buttons = {
        {window->QWButtonOptions(), ExpectSheet<WLeaseOptions>()},
        {window->QWButtonAdvance(), ExpectSheet<WAdvance>()},
        {window->QWButtonStepUp(), ExpectSheet<WSteps>()},
        {window->QWButtonSeasonal(), ExpectSheet<WSeasonal>()},
        {window->QWButtonStepDown(), ExpectSheet<WSteps>()},
        {window->QWButtonResidual(), ExpectSheet<WResidual>()},
    };
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            TabTo(b.button);
            shown = false;
            b.expectSheet(shown);
            QTest::keyClick(b.button, key);
            // The sheet opens and leaves the window's loop to its script.
            OptionSheetScripts::UntilSheetClosed(*window);
            EXPECT_TRUE(shown);
            EXPECT_FALSE(window->sheetshown());
        }
    }
}

TEST_F(LeaseWindowKeyboardWalk, TheDefermentArrowsMenuWorksWithTheArrowKeys)
{
    TabTo(window->PopupFirstDate());
    const QString leaseDate = window->EditLeaseDate()->text();
    ASSERT_EQ(window->EditLeaseFirstPmtDate()->text(), leaseDate);
    // The menu: "lease date", a separator, "1 month", "2 months", "3 months".
    bool opened = false;
    QTimer::singleShot(0, qApp, [&opened] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        opened = true;
        for (int k = 0; k < 3; ++k)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(window->PopupFirstDate(), Qt::Key_Space);
    ASSERT_TRUE(opened);
    // Two months after the lease date, and the focus in the field.
    EXPECT_NE(window->EditLeaseFirstPmtDate()->text(), leaseDate);
    EXPECT_EQ(window->lease().value[LeaseSlot::kDeferment], 2);
    EXPECT_EQ(window->focusWidget(), window->EditLeaseFirstPmtDate());
}

TEST_F(LeaseWindowKeyboardWalk, TypedCharactersOnAnOptionButtonOpenNoSheet)
{
    // A date typed after Tab from the points, as into a field: every
    // character beeps, no sheet comes, and the focus stays on the button.
    BeepCounter beeps;
    for (QWButtonClass* button :
         {window->QWButtonOptions(), window->QWButtonAdvance(), window->QWButtonStepUp(),
          window->QWButtonSeasonal(), window->QWButtonStepDown(), window->QWButtonResidual()}) {
        SCOPED_TRACE(button->objectName().toStdString());
        TabTo(button);
        beeps.reset();
        const QString typed = QStringLiteral("01/02.2027-2aZ+");
        QTest::keyClicks(button, typed);
        QTest::keyClick(button, Qt::Key_2, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->sheetshown());
        EXPECT_EQ(window->findChild<QDialog*>(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), button);
        EXPECT_EQ(beeps.count(), typed.size() + 1);
    }
}
