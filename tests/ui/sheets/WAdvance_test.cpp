// The advance-payments sheet on a stand-in lease window: its two layouts,
// the percentage and its limit, the focus trap, the decimal separator, and
// what OK, Cancel and Escape write.
#include "SheetTestSupport.h"

#include "support/LeaseTestSupport.h"
#include "support/ShownToolTip.h"
#include "ui/controls/CFPopupPeriods.h"
#include "ui/controls/EditNumberField.h"
#include "ui/controls/PagePanel.h"
#include "ui/sheets/WAdvance.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using SheetTestSupport::FakeWindow;
using SheetTestSupport::ShowWithScript;

namespace {

// Each test sets up the lease, runs one script on an open sheet, then reads the lease and the
// window's counters. GoogleTest builds a new fixture for every test, so stored options and
// counters start afresh, except between several runs inside one test.
class AdvanceSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FillRegularLease(window.lease());
        // Two decimals is what the rounding tests rest on: 12.3456 becomes 12.35 or 12.34, and the
        // help tag writes its range as 0.00 to 25.00.
        window.lease().value[LeaseSlot::kPercentageDecimals] = 2;
    }

    // Opens a new sheet on the fixture's window and hands it to the script. What OK wrote is
    // checked after this returns, and the result is passed on for tests that expect the sheet to
    // have run.
    bool Run(std::function<void(WAdvance&)> script)
    {
        return ShowWithScript<WAdvance>(new WAdvance, std::move(script), [this](WAdvance& s) {
            s.ShowMe(window, window.lease().options.advance);
        });
    }

    // A reference into the window's own lease, not a copy: a test writes through it before Run to
    // choose what the sheet opens with, and reads through it afterwards to see what was stored.
    CFAdvance& advance() { return window.lease().options.advance; }

    // Asks whether the control would show if the sheet did, so the answer depends on the layout
    // chosen and not on whether the sheet itself is on the screen.
    static bool Shown(const WAdvance& sheet, const QWidget* control)
    {
        return control->isVisibleTo(&sheet);
    }

    // Declared before the window, so the point and comma are in force before the window is built
    // and until after it is destroyed.
    NumberSeparatorsGuard separators {".", ","};
    FakeWindow window;
};

} // namespace

TEST_F(AdvanceSheet, APercentageOfCostOpensWithItsRowAndTheFocusInIt)
{
    // Clears what the regular lease stored, so that the sheet opens from exactly the four values
    // set here.
    advance() = {};
    advance().paymenttype = CFAdvance::kPercentOfCost;
    advance().pct = 10;
    advance().pctprecision = 1;
    advance().pctvalid = true;
    Run([](WAdvance& s) {
        EXPECT_EQ(s.PopupPaymentsAdvance()->currentText(), QStringLiteral("percentage of cost"));
        EXPECT_EQ(s.EditCostPct()->text(), QStringLiteral("10.0"));
        // The percentage row adds 28 to the height, 158 against 130, and the buttons move down by
        // the same 28, from 90 to 118. They stay 40 above the bottom edge in both layouts.
        EXPECT_EQ(s.AreaSize().height(), 158);
        EXPECT_EQ(s.PlaceInArea(s.ButtonCancel()).y(), 118);
        EXPECT_EQ(s.PlaceInArea(s.ButtonSave()).y(), 118);
        EXPECT_EQ(s.PageAdvance()->Value(), 1);
        EXPECT_TRUE(Shown(s, s.EditCostPct()));
        EXPECT_TRUE(Shown(s, s.LabelAdvance(1)));
        EXPECT_TRUE(Shown(s, s.LabelAdvance(2)));
        EXPECT_EQ(s.focusWidget(), s.EditCostPct());
        // The caret stands behind the last character: "10.0" has four.
        EXPECT_EQ(s.EditCostPct()->cursorPosition(), 4);
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        EXPECT_EQ(s.maxadvancepct, 25);
    });
}

TEST_F(AdvanceSheet, PaymentsOnlyOpenWithoutThePercentageRow)
{
    advance().paymenttype = 2;
    Run([](WAdvance& s) {
        EXPECT_EQ(s.PopupPaymentsAdvance()->currentText(), QStringLiteral("2"));
        EXPECT_EQ(s.AreaSize().height(), 130);
        EXPECT_EQ(s.PlaceInArea(s.ButtonSave()).y(), 90);
        EXPECT_FALSE(Shown(s, s.EditCostPct()));
        EXPECT_FALSE(Shown(s, s.LabelAdvance(1)));
        EXPECT_FALSE(Shown(s, s.FocusTrap()));
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        // The buttons keep to the right edge.
        const QRect save = s.PlaceInArea(s.ButtonSave());
        EXPECT_EQ(save.x(), 320 - save.width() - 20);
        // QRect::right() is the last column inside the rectangle, so 1 is added to get the true
        // edge. A button at 100 with a width of 80 has right() 179 and ends at 180; the gap of 12
        // is counted from there.
        EXPECT_EQ(s.PlaceInArea(s.ButtonCancel()).right() + 1, save.x() - 12);
    });
}

TEST_F(AdvanceSheet, OKNeedsAValidPercentageOnlyWhileThePercentageIsChosen)
{
    Run([](WAdvance& s) {
        s.PopupPaymentsAdvance()->SetValue(CFAdvance::kPercentOfCost);
        EXPECT_EQ(s.AreaSize().height(), 158);
        EXPECT_TRUE(s.EditCostPct()->text().isEmpty());
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        QTest::keyClick(s.EditCostPct(), Qt::Key_0);
        EXPECT_TRUE(s.ButtonSave()->isEnabled()); // the minimum is inclusive
        // Empty is not the same as zero: the 0 just typed was accepted, but with it removed there
        // is no percentage to store and OK goes off again.
        QTest::keyClick(s.EditCostPct(), Qt::Key_Backspace);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        // The field is still empty here. Choosing a number of payments takes the percentage out of
        // the decision, so OK comes back without anything being typed.
        s.PopupPaymentsAdvance()->SetValue(3);
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        EXPECT_EQ(s.AreaSize().height(), 130);
    });
}

// A lease of 10,000 at 8 %, 48 payments, whose fixed step-up of 8,765.44
// leaves 12.3456 % of the cost: the limit is rounded down to 12.34, for
// 12.35 % would leave the step-up no room in the lease amount.
TEST_F(AdvanceSheet, TypedPercentagesAreRoundedAndHeldToTheLimit)
{
    window.lease().value[LeaseSlot::kRate] = 8;
    window.lease().value[LeaseSlot::kPayments] = 48;
    CFStep& steps = window.lease().options.stepup;
    steps.steps = 1;
    steps.type[1] = CFStep::kFixedAmount;
    // 10,000 less 8,765.44 leaves 1,234.56, which is 12.3456 % of the cost. Rounding to the
    // nearest would give 12.35, so this amount tells rounding down from ordinary rounding.
    steps.amt[1] = 8765.44;
    steps.amtvalid[1] = true;
    advance().paymenttype = CFAdvance::kPercentOfCost;
    Run([](WAdvance& s) {
        EXPECT_DOUBLE_EQ(s.maxadvancepct, 12.34);
        QTest::keyClicks(s.EditCostPct(), QStringLiteral("12.35"));
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        EXPECT_FALSE(s.pctvalid);
        EXPECT_DOUBLE_EQ(s.pct, 12.3); // "12.3" was the last valid text
        // Without this the second number would be typed on behind the rejected "12.35".
        s.EditCostPct()->clear();
        QTest::keyClicks(s.EditCostPct(), QStringLiteral("12.34"));
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        s.ButtonSave()->click();
    });
    EXPECT_DOUBLE_EQ(advance().pct, 12.34);
    // With the advance at its limit the options must still fit into the lease amount of 10,000,
    // and the calculation below must leave a payment above zero.
    EXPECT_LE(window.model.MinimumLeaseAmount(), 10'000);
    window.model.CalculateLease();
    ASSERT_TRUE(window.model.PaymentValid());
    EXPECT_GT(window.model.cf.variable(), 0);
}

TEST_F(AdvanceSheet, MoreDecimalsThanTheLeaseKeepsAreRoundedAway)
{
    advance().paymenttype = CFAdvance::kPercentOfCost;
    Run([](WAdvance& s) {
        QTest::keyClicks(s.EditCostPct(), QStringLiteral("12.3456"));
        EXPECT_TRUE(s.pctvalid);
        // A typed value is rounded to the nearest, unlike the limit, which is rounded down. The
        // text itself is not shortened: the caret at 7 below stands behind all of "12.3456", while
        // the sheet holds 12.35.
        EXPECT_DOUBLE_EQ(s.pct, 12.35);
        EXPECT_EQ(s.pctprecision, 2);
        // The caret is back at the end after every key.
        EXPECT_EQ(s.EditCostPct()->cursorPosition(), 7);
        s.ButtonSave()->click();
    });
    EXPECT_DOUBLE_EQ(advance().pct, 12.35);
    EXPECT_EQ(advance().pctprecision, 2);
    EXPECT_TRUE(advance().pctvalid);
    EXPECT_EQ(advance().paymenttype, CFAdvance::kPercentOfCost);
}

TEST_F(AdvanceSheet, AStoredPercentageAboveTheLimitOpensInvalid)
{
    window.lease().options.residual.payments = 1;
    window.lease().options.residual.type = CFResidual::kPercentOfCost;
    // A residual of 90 % leaves 10 % for the advance, so the stored 20 is too much even though it
    // is marked valid. The sheet judges it anew on opening and shows it unchanged instead of
    // cutting it to 10.
    window.lease().options.residual.pct = 90;
    advance().paymenttype = CFAdvance::kPercentOfCost;
    advance().pct = 20;
    advance().pctprecision = 0;
    advance().pctvalid = true;
    Run([](WAdvance& s) {
        EXPECT_DOUBLE_EQ(s.maxadvancepct, 10);
        EXPECT_EQ(s.EditCostPct()->text(), QStringLiteral("20"));
        EXPECT_FALSE(s.EditCostPct()->IsValid);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
    });
}

TEST_F(AdvanceSheet, TheOtherOptionsTakingMoreThanEverythingLeaveNoPercentage)
{
    window.lease().options.residual.payments = 1;
    window.lease().options.residual.type = CFResidual::kFixedAmount;
    window.lease().options.residual.amt = 20000; // twice the lease amount
    advance().paymenttype = CFAdvance::kPercentOfCost;
    Run([](WAdvance& s) {
        // With the limit below zero the range is empty: even 0, the minimum accepted elsewhere, is
        // refused, so no text can enable OK while the percentage is chosen.
        EXPECT_LT(s.maxadvancepct, 0);
        QTest::keyClick(s.EditCostPct(), Qt::Key_1);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        QTest::keyClick(s.EditCostPct(), Qt::Key_Backspace);
        QTest::keyClick(s.EditCostPct(), Qt::Key_0);
        EXPECT_FALSE(s.EditCostPct()->IsValid);
        EXPECT_FALSE(s.ButtonSave()->isEnabled());
        // A number of payments can still be confirmed.
        s.PopupPaymentsAdvance()->SetValue(2);
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
    });
}

TEST_F(AdvanceSheet, TabGoesOnFromThePercentageToTheButtonsAndRoundToTheChoice)
{
    advance().paymenttype = CFAdvance::kPercentOfCost;
    advance().pct = 5;
    advance().pctvalid = true;
    Run([](WAdvance& s) {
        s.activateWindow();
        // Keyboard focus needs an active window. A failed ASSERT inside a script leaves the script
        // alone, so checks written after Run are still carried out.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.EditCostPct()->setFocus();
        for (QWidget* next : std::vector<QWidget*> {s.ButtonCancel(), s.ButtonSave(),
                                                    s.PopupPaymentsAdvance(), s.EditCostPct()}) {
            // The key goes to whatever holds the focus now, so each step starts where the last one
            // ended. Four presses close the round on the percentage field.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next);
        }
    });
}

TEST_F(AdvanceSheet, TheHelpTagGivesTheRangeWithThePercentageDecimals)
{
    advance().paymenttype = CFAdvance::kPercentOfCost;
    Run([](WAdvance& s) {
        // Sent by hand, so the test does not depend on where the real mouse pointer is.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(s.EditCostPct(), &enter);
        EXPECT_EQ(s.EditCostPct()->toolTip(), QStringLiteral("Enter a value from 0.00 to 25.00"));
    });
}

TEST_F(AdvanceSheet, EscapeWithTheHelpTagShowingTakesOnlyTheTagAway)
{
    // Percentage of cost, 5 typed, Shift+F1: the tag shows clear of OK and
    // Cancel; Escape takes the tag away and leaves the sheet with what was
    // typed, which OK then writes.
    Run([](WAdvance& s) {
        s.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&s));
        s.PopupPaymentsAdvance()->SetValue(CFAdvance::kPercentOfCost);
        s.EditCostPct()->setFocus();
        QTest::keyClicks(s.EditCostPct(), QStringLiteral("5"));
        QTest::keyPress(s.EditCostPct(), Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyRelease(s.EditCostPct(), Qt::Key_F1, Qt::ShiftModifier);
        const QLabel* tag = ShownToolTip::Shown();
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->text(), QStringLiteral("Enter a value from 0.00 to 25.00"));
        for (const QWidget* button : {s.ButtonSave(), s.ButtonCancel()}) {
            // The tag is a window of its own with its geometry in screen coordinates, so the
            // button's place is mapped to the screen before the two are compared.
            const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_FALSE(tag->frameGeometry().intersects(place)) << button->objectName().toStdString();
        }
        QTest::keyClick(s.EditCostPct(), Qt::Key_Escape);
        EXPECT_EQ(ShownToolTip::Shown(), nullptr);
        EXPECT_TRUE(s.isVisible());
        QTest::keyClick(s.EditCostPct(), Qt::Key_Return);
    });
    EXPECT_EQ(advance().paymenttype, CFAdvance::kPercentOfCost);
    EXPECT_DOUBLE_EQ(advance().pct, 5);
}

TEST_F(AdvanceSheet, OKWritesAllFourFieldsAndRecalculatesOnce)
{
    advance().pct = 7.5;
    advance().pctprecision = 1;
    advance().pctvalid = true;
    EXPECT_TRUE(Run([](WAdvance& s) {
        s.PopupPaymentsAdvance()->SetValue(1);
        // Return in the pop-up presses OK.
        QTest::keyClick(s.PopupPaymentsAdvance(), Qt::Key_Return);
    }));
    EXPECT_EQ(advance().paymenttype, 1);
    EXPECT_DOUBLE_EQ(advance().pct, 7.5); // kept although no percentage is chosen
    EXPECT_TRUE(advance().pctvalid);
    // One entry means the options were reported once; the payments check and the recalculation
    // below also ran once, and the amount check not at all.
    EXPECT_EQ(window.updatedOptions, std::vector<std::int32_t>({0}));
    EXPECT_EQ(window.paymentsChecks, 1);
    EXPECT_EQ(window.amountChecks, 0);
    EXPECT_EQ(window.recalculations, 1);
    EXPECT_FALSE(window.sheetshown());
}

TEST_F(AdvanceSheet, OKWithoutAChangeStillAsksForTheRecalculation)
{
    Run([](WAdvance& s) { s.ButtonSave()->click(); });
    EXPECT_EQ(window.updatedOptions.size(), 1u);
    EXPECT_EQ(window.recalculations, 1);
}

TEST_F(AdvanceSheet, CancelEscapeAndCloseWriteNothing)
{
    advance().paymenttype = 3;
    // All three ways run on the same window, so its counters add up: nothing written in any round,
    // and one activation for each, 3 in the end.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        EXPECT_TRUE(Run([way](WAdvance& s) {
            // Both the choice and the percentage are changed before leaving, so either would show
            // up in the lease if it were written.
            s.PopupPaymentsAdvance()->SetValue(CFAdvance::kPercentOfCost);
            QTest::keyClicks(s.EditCostPct(), QStringLiteral("5"));
            if (way == 0)
                s.ButtonCancel()->click();
            else if (way == 1) // Escape in the field goes to the sheet
                QTest::keyClick(s.EditCostPct(), Qt::Key_Escape);
            else
                s.close();
        }));
        EXPECT_EQ(advance().paymenttype, 3);
        EXPECT_FALSE(advance().pctvalid);
    }
    EXPECT_TRUE(window.updatedOptions.empty());
    EXPECT_EQ(window.recalculations, 0);
    EXPECT_EQ(window.activations, 3);
}

TEST_F(AdvanceSheet, ReturnInTheFieldPressesOKOnlyWhenItIsEnabled)
{
    advance().paymenttype = CFAdvance::kPercentOfCost;
    EXPECT_TRUE(Run([](WAdvance& s) {
        QTest::keyClick(s.EditCostPct(), Qt::Key_Return); // empty: OK disabled
        EXPECT_TRUE(s.isVisible());
        QTest::keyClicks(s.EditCostPct(), QStringLiteral("4.5"));
        // Enter on the keypad must work like Return.
        QTest::keyClick(s.EditCostPct(), Qt::Key_Enter, Qt::KeypadModifier);
    }));
    EXPECT_DOUBLE_EQ(advance().pct, 4.5);
    EXPECT_EQ(window.recalculations, 1);
}

TEST_F(AdvanceSheet, ANewDecimalSeparatorRewritesThePercentage)
{
    advance().paymenttype = CFAdvance::kPercentOfCost;
    advance().pct = 10.25;
    advance().pctprecision = 2;
    advance().pctvalid = true;
    Run([](WAdvance& s) {
        // The order matters: deactivating notes the separator in use, the guard then changes it,
        // and activating finds the difference and rewrites "10.25" as "10,25".
        s.Event_Deactivate();
        EXPECT_EQ(s.lastdecsep, ".");
        // Lives to the end of the script, so OK is pressed with the comma still in force and must
        // read "10,25" as 10.25.
        NumberSeparatorsGuard comma(",", ".");
        s.Event_Activate();
        EXPECT_EQ(s.EditCostPct()->text(), QStringLiteral("10,25"));
        EXPECT_EQ(s.EditCostPct()->cursorPosition(), 5);
        EXPECT_TRUE(s.ButtonSave()->isEnabled());
        s.ButtonSave()->click();
    });
    EXPECT_DOUBLE_EQ(advance().pct, 10.25);
}

TEST_F(AdvanceSheet, ACodeWithoutARowOpensAsNoneAndOKKeepsIt)
{
    // No row of the pop-up stands for 7, so "none" is shown in its place. As nothing is picked, OK
    // must write back 7 and not the code of the row on show.
    advance().paymenttype = 7;
    Run([](WAdvance& s) {
        EXPECT_EQ(s.PopupPaymentsAdvance()->currentText(), QStringLiteral("none"));
        EXPECT_EQ(s.AreaSize().height(), 130);
        s.ButtonSave()->click();
    });
    EXPECT_EQ(advance().paymenttype, 7);
}
