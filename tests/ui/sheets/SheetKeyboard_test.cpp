// The sheets with the keyboard: a pop-up changed with keys keeps the focus,
// so that the next key goes on choosing instead of landing in a value, while
// a choice made with the mouse still puts the focus in the value; and every
// sheet opens with the focus on a control that takes input, so that Return
// presses OK.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "ui/controls/EditNumberField.h"
#include "ui/sheets/WAdvance.h"
#include "ui/sheets/WLeaseOptions.h"
#include "ui/sheets/WResidual.h"
#include "ui/sheets/WSeasonal.h"
#include "ui/sheets/WSteps.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

using SheetTestSupport::FakeWindow;
using SheetTestSupport::SetStep;
using SheetTestSupport::ShowWithScript;

namespace {

class SheetKeyboard : public SheetTestSupport::ActiveSheetTest
{
protected:
    // Keys typed into a pop-up: the focus stays in it and no value changes.
    template <class Sheet>
    static void ExpectKeysStayIn(Sheet& s, CFPopupPeriods* popup, const QString& typed,
                                 std::initializer_list<Qt::Key> keys = {})
    {
        popup->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), popup);
        const std::vector<QString> before = SheetTestSupport::ValueFieldTexts(s);
        const int row = popup->currentIndex();
        QTest::keyClicks(popup, typed);
        for (const Qt::Key key : keys)
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_NE(popup->currentIndex(), row);
        EXPECT_EQ(QApplication::focusWidget(), popup);
        EXPECT_EQ(SheetTestSupport::ValueFieldTexts(s), before);
    }
};

} // namespace

// The user's case: one step of 5 in row 1; Shift+Tab to the step count and
// "12" typed.
TEST_F(SheetKeyboard, TheStepCountTypedKeepsTheFocusAndLeavesTheValues)
{
    CFStep& steps = window.lease().options.stepup;
    steps.steps = 1;
    SetStep(steps, 1, CFStep::kPercentage, 1, 5);
    Run<WSteps>([this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); },
                [](WSteps& s) {
                    ASSERT_EQ(QApplication::focusWidget(), s.EditStepup(1));
                    const QString value = s.EditStepup(1)->text();
                    QTest::keyClick(s.EditStepup(1), Qt::Key_Backtab, Qt::ShiftModifier);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                                    Qt::ShiftModifier);
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                                    Qt::ShiftModifier);
                    ASSERT_EQ(QApplication::focusWidget(), s.PopupStepup());
                    QTest::keyClicks(s.PopupStepup(), QStringLiteral("12"));
                    EXPECT_EQ(QApplication::focusWidget(), s.PopupStepup());
                    EXPECT_EQ(s.PopupStepup()->currentText(), QStringLiteral("12"));
                    EXPECT_EQ(s.EditStepup(1)->text(), value);
                    EXPECT_FALSE(s.EditStepup(12)->isHidden());
                });
}

// Every pop-up of the sheets that moves the focus on a mouse choice keeps it
// on a key: the arrows, and typing.
TEST_F(SheetKeyboard, APopupChangedWithKeysKeepsTheFocus)
{
    // The step sheet without steps: Down twice from "no".
    Run<WSteps>([this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); },
                [](WSteps& s) {
                    ExpectKeysStayIn(s, s.PopupStepup(), QString(), {Qt::Key_Down, Qt::Key_Down});
                    EXPECT_EQ(s.PopupStepup()->currentIndex(), 2);
                    // A row's type, from percentage to fixed amount and back.
                    ExpectKeysStayIn(s, s.PopupStepType(1), QString(), {Qt::Key_Down});
                    ExpectKeysStayIn(s, s.PopupStepType(2), QString(), {Qt::Key_End});
                });
    Run<WAdvance>([this](WAdvance& s) { s.ShowMe(window, window.lease().options.advance); },
                  [](WAdvance& s) {
                      // To "percentage of cost", the last row, and a digit after it.
                      ExpectKeysStayIn(s, s.PopupPaymentsAdvance(), QString(), {Qt::Key_End});
                      ASSERT_EQ(s.PopupPaymentsAdvance()->ValueSet(), CFAdvance::kPercentOfCost);
                      ASSERT_FALSE(s.EditCostPct()->isHidden());
                      const QString value = s.EditCostPct()->text();
                      QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
                      EXPECT_EQ(s.EditCostPct()->text(), value);
                  });
    Run<WResidual>([this](WResidual& s) { s.ShowMe(window, window.lease().options.residual); },
                   [](WResidual& s) {
                       ExpectKeysStayIn(s, s.PopupResidual(), QString(), {Qt::Key_Down});
                       ASSERT_FALSE(s.EditResidual()->isHidden());
                   });
    CFSeasonal& months = window.lease().options.seasonal;
    months.month[1] = true;
    Run<WSeasonal>([this](WSeasonal& s) { s.ShowMe(window, window.lease().options.seasonal); },
                   [](WSeasonal& s) {
                       ExpectKeysStayIn(s, s.PopupSeasonalType(0), QString(), {Qt::Key_Down});
                   });
}

// A choice that came from no key (the mouse's, which the pop-up's own test
// tells apart) still puts the focus in the first value, as the sheets
// always did.
TEST_F(SheetKeyboard, AChoiceWithoutAKeyStillGoesToTheValue)
{
    Run<WSteps>([this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); },
                [](WSteps& s) {
                    CFPopupPeriods* count = s.PopupStepup();
                    count->setFocus();
                    count->setCurrentIndex(2);
                    ASSERT_FALSE(count->ChangedByKey());
                    EXPECT_EQ(QApplication::focusWidget(), s.EditStepup(1));
                    s.PopupStepType(2)->setFocus();
                    s.PopupStepType(2)->setCurrentIndex(1);
                    EXPECT_EQ(QApplication::focusWidget(), s.EditStepup(2));
                });
}

// Each sheet opens with the focus on its first control that takes input,
// never on a button, and Return presses OK there.
TEST_F(SheetKeyboard, ReturnPressesOKAsEverySheetOpens)
{
    // Each sheet as it opens: the control that has the focus, and the
    // option OK reports.
    window.lease().options.stepup.steps = 0;
    const auto pressReturn = [](QDialog& s, QWidget* expected) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        QWidget* focused = QApplication::focusWidget();
        EXPECT_EQ(focused, expected);
        EXPECT_EQ(qobject_cast<QPushButton*>(focused), nullptr);
        QTest::keyClick(focused != nullptr ? focused : &s, Qt::Key_Return);
        EXPECT_FALSE(s.isVisible());
    };
    const auto expectOK = [this](const char* what, std::int32_t option) {
        SCOPED_TRACE(what);
        ASSERT_FALSE(window.updatedOptions.empty());
        EXPECT_EQ(window.updatedOptions.back(), option);
        window.updatedOptions.clear();
    };
    EXPECT_TRUE(ShowWithScript<WSteps>(
        new WSteps, [&](WSteps& s) { pressReturn(s, s.PopupStepup()); },
        [this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); }));
    expectOK("steps, none", 1);
    window.lease().options.stepup.steps = 1;
    SetStep(window.lease().options.stepup, 1, CFStep::kPercentage, 1, 5);
    EXPECT_TRUE(ShowWithScript<WSteps>(
        new WSteps, [&](WSteps& s) { pressReturn(s, s.EditStepup(1)); },
        [this](WSteps& s) { s.ShowMe(window, window.lease().options.stepup, 0); }));
    expectOK("steps, one", 1);
    EXPECT_TRUE(ShowWithScript<WAdvance>(
        new WAdvance, [&](WAdvance& s) { pressReturn(s, s.PopupPaymentsAdvance()); },
        [this](WAdvance& s) { s.ShowMe(window, window.lease().options.advance); }));
    expectOK("advance, none", 0);
    EXPECT_TRUE(ShowWithScript<WResidual>(
        new WResidual, [&](WResidual& s) { pressReturn(s, s.PopupResidual()); },
        [this](WResidual& s) { s.ShowMe(window, window.lease().options.residual); }));
    expectOK("residual, none", 4);
    EXPECT_TRUE(ShowWithScript<WSeasonal>(
        new WSeasonal, [&](WSeasonal& s) { pressReturn(s, s.CheckMonth(0)); },
        [this](WSeasonal& s) { s.ShowMe(window, window.lease().options.seasonal); }));
    expectOK("seasonal, none", 2);
    // The compute options: OK always enabled; the focus on the method.
    EXPECT_TRUE(ShowWithScript<WLeaseOptions>(
        new WLeaseOptions, [&](WLeaseOptions& s) { pressReturn(s, s.PopupComputeMethod()); },
        [this](WLeaseOptions& s) { s.ShowMe(window); }));
}
