// Leaving a sheet's menu bar gives the focus back to the sheet's control
// that had it, in every sheet and from every kind of control: a value
// field, a pop-up, a check box. The user's case first: July ticked, 150
// typed, then Alt+F, Escape, Alt+O, Escape, Escape; typing goes on in the
// field.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "support/MenuRoundTrips.h"
#include "ui/controls/EditNumberField.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"
#include "ui/shell/Menu.h"

#include <QCheckBox>
#include <QMenuBar>

using MenuRoundTrips::ExpectFocusBackAfterEachTrip;
using MenuRoundTrips::Press;
using SheetTestSupport::FakeWindow;
using SheetTestSupport::SetStep;
using SheetTestSupport::ShowWithScript;

namespace {

class SheetMenuFocus : public SheetTestSupport::ActiveSheetTest
{
protected:
    // The list holds plain widget pointers, so fields, pop-ups and check boxes can be mixed in one
    // call. The trips run in the order given, on the same open sheet.
    static void Trips(OptionSheet& s, std::initializer_list<QWidget*> controls)
    {
        for (QWidget* control : controls)
            ExpectFocusBackAfterEachTrip(s, *s.MenuBar(), control);
    }
};

} // namespace

TEST_F(SheetMenuFocus, TheSeasonalValueTypedKeepsTheFocusThroughTwoMenus)
{
    Run<WSeasonal>([this](WSeasonal& s) { s.ShowMe(window, window.lease().options.seasonal); },
                   [](WSeasonal& s) {
                       // The sheet's controls count months from 0, while the lease's seasonal
                       // record counts them from 1: July is 6 here and 7 there.
                       constexpr std::int32_t kJuly = 6;
                       s.CheckMonth(kJuly)->setFocus();
                       // Space toggles the box, so July has to be unticked when the sheet opens;
                       // the next check would catch the opposite.
                       QTest::keyClick(s.CheckMonth(kJuly), Qt::Key_Space);
                       ASSERT_TRUE(s.CheckMonth(kJuly)->isChecked());
                       // The keyboard stays on the box; Tab goes on to the
                       // month's type, then its value.
                       ASSERT_EQ(QApplication::focusWidget(), s.CheckMonth(kJuly));
                       QTest::keyClick(s.CheckMonth(kJuly), Qt::Key_Tab);
                       // The key goes to whatever has the focus after the first Tab, so the tab
                       // order itself is tested and not assumed.
                       QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                       EditNumberField* value = s.EditSeasonal(kJuly);
                       ASSERT_EQ(QApplication::focusWidget(), value);
                       QTest::keyClicks(value, QStringLiteral("150"));
                       // In a Qt menu bar, Escape closes the open menu but leaves the bar active,
                       // and a further Escape leaves the bar. Alt+O therefore comes while the bar
                       // is still active, and the last menu needs two.
                       for (const auto& [key, modifiers] :
                            std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> {
                                {Qt::Key_F, Qt::AltModifier},
                                {Qt::Key_Escape, Qt::NoModifier},
                                {Qt::Key_O, Qt::AltModifier},
                                {Qt::Key_Escape, Qt::NoModifier},
                                {Qt::Key_Escape, Qt::NoModifier}})
                           Press(s, key, modifiers);
                       // Qt reports no focus widget while none of the application's windows is
                       // active, so the sheet must be active before the focus is waited for.
                       MenuRoundTrips::ActivateIfNeeded(s);
                       EXPECT_TRUE(QTest::qWaitFor(
                           [value] { return QApplication::focusWidget() == value; }));
                       // Typing goes on where it was.
                       QTest::keyClick(value, Qt::Key_End);
                       // This key is sent to the focus widget and not to the field by name, so it
                       // reaches the text only if the focus really came back.
                       QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
                       // The two checks leave open what stands between the old digits and the new
                       // one: 1505 passes, and so would 150.005.
                       EXPECT_TRUE(value->text().startsWith(QStringLiteral("150")));
                       EXPECT_TRUE(value->text().endsWith(QStringLiteral("5")));
                       Trips(s, {value, s.PopupSeasonalType(kJuly), s.CheckMonth(0)});
                   });
}

// The seasonal sheet is left out here because the test above ends with the same trips on it.
TEST_F(SheetMenuFocus, EverySheetGivesTheFocusBackAfterItsMenus)
{
    Run<WLeaseOptions>([this](WLeaseOptions& s) { s.ShowMe(window); },
                       [](WLeaseOptions& s) {
                           Trips(s, {s.PopupComputeMethod(), s.PopupRoundingMethod()});
                       });
    Run<WAdvance>([this](WAdvance& s) { s.ShowMe(window, window.lease().options.advance); },
                  [](WAdvance& s) { Trips(s, {s.PopupPaymentsAdvance()}); });
    // One step is filled in before the sheet opens, so that row 1 has a value field and a payments
    // pop-up to start from.
    CFStep& steps = window.lease().options.stepup;
    steps.steps = 1;
    SetStep(steps, 1, CFStep::kPercentage, 2, 5);
    Run<WSteps>([this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); },
                [](WSteps& s) {
                    // Step rows count from 1, unlike the seasonal sheet's months.
                    Trips(s, {s.EditStepup(1), s.PopupNumberSteps(1), s.PopupStepup()});
                });
    // No residual is set in the lease, so the trips start from the pop-up alone and not from the
    // value field.
    Run<WResidual>([this](WResidual& s) { s.ShowMe(window, window.lease().options.residual); },
                   [](WResidual& s) { Trips(s, {s.PopupResidual()}); });
}
